/*
 * Declares the trade pop-up for a single market order. ProductData supplies the labels, the limit
 * and the id that is sent, while countInput supplies the amount, and each change of it runs
 * ShowPreview.
 */
#pragma once

#include "core/widgets/InputComponent.h"
#include "core/widgets/PopUpPanel.h"
#include "model/MarketProductData.h"

inline namespace UI {

struct BuyProductPanelData : PanelDataBase {
    // Its isSell describes the order, not the player: true means that the player buys.
    MarketProductData ProductData;
};

/// Trades against one order: the player buys from a sell order, and sells into a buy order.
class BuyProductPanel final : public PopUpPanel<BuyProductPanelData> {
public:
    static constexpr std::string_view Name = "BuyProductPanel";

private:
    void OnOpen() override;
    // Puts ProductCount back to 0, since the model keeps it beyond this panel.
    void OnClose() override;
    void Init(const MarketProductData& order);
    void ShowPreview(int count);
    void Submit();

    Text titleText = Bind("titleText");
    Text productNameText = Bind("productNameText");
    Image productImg = Bind("productImg");
    Image productBgImg = Bind("productBgImg");
    InputComponent& countInput = Bind("countInput");
    Text priceText = Bind("priceText");
    Text priceNumText = Bind("priceNumText");
    Text totalPriceText = Bind("totalPriceText");
    Text totalPriceNumText = Bind("totalPriceNumText");
    Text residueText = Bind("residueText");
    Text residueNumText = Bind("residueNumText");
    ButtonPro& sureBtn = Bind("sureBtn");
};

} // namespace UI
