/*
 * Declares the pop-up for the player's own orders, with the market chosen by the opener. Picked
 * tabs go through ShowTab to the order list, which does the querying.
 */
#pragma once

#include "core/widgets/PopUpPanel.h"
#include "core/widgets/TabGroup.h"
#include "items/economy/OrderList.h"
#include "items/economy/ProductOrderInfo.h"

inline namespace UI {

struct MarketOrderPanelData : PanelDataBase {
    int MarketType = WantMarket;
};

/// The player's own orders in one market, by status.
class MarketOrderPanel final : public PopUpPanel<MarketOrderPanelData> {
public:
    static constexpr std::string_view Name = "MarketOrderPanel";

private:
    void OnOpen() override;
    void ShowTab(int tab);

    Text titleText = Bind("titleText");
    ButtonPro& buyingBtn = Bind("buyingBtn");
    // The position matters: ShowTab derives the status from the index, so a tab inserted or moved
    // here changes what is asked for.
    TabGroup statusBtns{*this, {"allBtn", "buyingBtn", "finishedBtn", "canceledBtn"}};
    OrderList<ProductOrderInfo> _orders{*this, Whose::Mine};
};

} // namespace UI
