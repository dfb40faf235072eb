/*
 * Declares the row for one of the player's own orders. It shares OrderSummary with the board's row
 * and adds the time, a state picture and the buttons for cancelling and for the trade record.
 */
#pragma once

#include "core/widgets/ButtonPro.h"
#include "items/economy/OrderSummary.h"

inline namespace UI {

/// One of the player's own orders.
class ProductOrderInfo final : public Behaviour {
public:
    void Init(const MarketProductData& order);

private:
    // These are matched to OrderSummary's fields by position, not by name.
    OrderSummary _summary{Bind("danBgImg"), Bind("danImg"),     Bind("danNameText"),
                          Bind("typeText"), Bind("buyNumText"), Bind("stoneNumText")};
    Text timeText = Bind("timeText");
    Image recordImg = Bind("recordImg");
    ButtonPro& cancelBtn = Bind("cancelBtn");
    ButtonPro& recordBtn = Bind("recordBtn");
};

} // namespace UI
