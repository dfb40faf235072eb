#pragma once

#include "core/tools/MyTools.h"
#include "model/MarketProductData.h"

inline namespace UI {

/// The views that say what an order is for. The board, the player's orders and an order's record all show them.
struct OrderSummary {
    Image frame;
    Image icon;
    Text name;
    Text side;
    Text count;
    Text price;

    void Show(const MarketProductData& order, int shownCount) const {
        MyTools::ShowItem(icon, frame, order.Kind(), order.configId);
        name.SetText(order.name);
        side.SetText(Format("{0}：", order.SideName()));
        count.SetText(Format("{0}", shownCount));
        price.SetText(Format("{0}/个", order.price));
    }
};

} // namespace UI
