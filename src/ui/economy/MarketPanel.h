/*
 * Declares the market board. Tabs and buttons feed a shared order list, and the market in view is
 * kept in a field so that later queries and opened panels agree on it.
 */
#pragma once

#include "core/widgets/TabGroup.h"
#include "engine/panel/PanelBase.h"
#include "items/economy/OrderList.h"
#include "items/economy/ProductInfo.h"

inline namespace UI {

struct MarketPanelData : PanelDataBase {
    int MarketType = WantMarket;
};

/// The board of other players' open orders.
class MarketPanel final : public Panel<MarketPanelData> {
public:
    static constexpr std::string_view Name = "MarketPanel";

private:
    void OnOpen() override;
    void AddButtonHandlers();
    void AddResultHandlers();
    void Init(int marketType);
    void ShowAll();
    void ShowProducts(int productType, int productId, std::string_view title);

    Skeleton jiaoyi = Bind("jiaoyi");
    ButtonPro& allBtn = Bind("allBtn");
    ButtonPro& chooseBtn = Bind("chooseBtn");
    ButtonPro& publishBtn = Bind("publishBtn");
    ButtonPro& orderBtn = Bind("orderBtn");
    Text chooseText = Bind("chooseText");
    // A tab's index is passed to Init as the market type, so the order of these names must match
    // the values of the market constants.
    TabGroup _marketTypeBtns{*this, {"buyBtn", "sellBtn"}};
    // The index is sent as the product type, so the order here is part of the request.
    TabGroup _productTypeBtns{*this, {"materialsBtn", "danBtn", "debrisBtn"}};
    OrderList<ProductInfo> _orders{*this, Whose::Others};
    int _curMarketType = WantMarket;
};

} // namespace UI
