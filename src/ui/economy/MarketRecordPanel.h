/*
 * Declares the pop-up with the details of one order: a summary on top and a paged list of its
 * trades.
 */
#pragma once

#include "core/widgets/PagedList.h"
#include "core/widgets/PopUpPanel.h"
#include "items/economy/OrderSummary.h"

inline namespace UI {

struct MarketRecordPanelData : PanelDataBase {
    // A full copy of the order, so the heading and summary can be filled before any answer
    // arrives.
    MarketProductData ProductData;
};

/// One of the player's orders, and the trades made against it.
class MarketRecordPanel final : public PopUpPanel<MarketRecordPanelData> {
public:
    static constexpr std::string_view Name = "MarketRecordPanel";

private:
    void OnOpen() override;

    Text titleText = Bind("titleText");
    Text recordText = Bind("recordText");
    Text timeText = Bind("timeText");
    // The nodes are passed by position, so their order must follow what OrderSummary expects.
    OrderSummary _summary{Bind("danBgImg"),      Bind("danImg"),      Bind("danNameText"),
                          Bind("buyOrSellText"), Bind("sellNumText"), Bind("stoneNumText")};
    PagedList _list{*this, {.threshold = 0, .scrollToTop = false}};
};

} // namespace UI
