/*
 * Shows one open order on the board and offers the opposite side of the trade: a sell order shows
 * buyBtn, a want order sellBtn. Either button opens BuyProductPanel with a copy of the order.
 */
#pragma once

#include "core/UIManager.h"
#include "items/economy/OrderSummary.h"
#include "ui/economy/BuyProductPanel.h"

inline namespace UI {

/// One open order on the board.
class ProductInfo final : public Behaviour {
public:
    void Init(const MarketProductData& order) {
        // The board shows what is left to trade, while ProductOrderInfo shows the order's full
        // count.
        _summary.Show(order, order.remaining);
        buyBtn.SetActive(order.isSell);
        sellBtn.SetActive(!order.isSell);
        (order.isSell ? buyBtn : sellBtn).SetClick([order] {
            PanelService::Open<BuyProductPanel>(PanelLayer::PopUI, {.ProductData = order});
        });
    }

private:
    // The views must follow the field order of OrderSummary: frame, icon, name, side, count,
    // price.
    OrderSummary _summary{Bind("bgImg"),    Bind("img"),        Bind("nameText"),
                          Bind("typeText"), Bind("buyNumText"), Bind("stoneNumText")};
    ButtonPro& buyBtn = Bind("buyBtn");
    ButtonPro& sellBtn = Bind("sellBtn");
};

} // namespace UI
