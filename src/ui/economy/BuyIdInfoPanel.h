#pragma once

#include "core/widgets/PopUpPanel.h"
#include "model/WalletRecords.h"

inline namespace UI {

struct BuyIdInfoPanelData : PanelDataBase {
    NiceIdData PanelData;
};

/// Shows an ID's price beside the balance, and buys it. Whether the balance is enough is for the server to say.
class BuyIdInfoPanel final : public PopUpPanel<BuyIdInfoPanelData> {
public:
    static constexpr std::string_view Name = "BuyIdInfoPanel";

private:
    void OnInit() override { sureBtn.OpenDebounce = true; }
    void OnOpen() override;
    void ShowPrice(int coin);

    Text idNumberText = Bind("idNumberText");
    Text unitPriceText = Bind("unitPriceText");
    Text totalPriceText = Bind("totalPriceText");
    Text surplusNumberText = Bind("surplusNumberText");
    Image coinImg = Bind("coinImg");
    ButtonPro& sureBtn = Bind("sureBtn");
};

} // namespace UI
