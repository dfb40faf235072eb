/*
 * Declares the exchange pop-up, in which countInput takes the stones and iconNumberText shows the
 * coins they yield.
 */
#pragma once

#include "core/widgets/InputComponent.h"
#include "core/widgets/PopUpPanel.h"
#include "model/WalletRecords.h"

inline namespace UI {

struct BalanceExchangePanelData : PanelDataBase {};

/// Turns spirit stones into copper coins.
class BalanceExchangePanel final : public PopUpPanel<BalanceExchangePanelData> {
public:
    static constexpr std::string_view Name = "BalanceExchangePanel";

private:
    void OnOpen() override;
    void ShowTerms(const ExchangeFeeConfig& terms);
    // Reads the terms from ConfigModel each time, so the panel keeps no copy of them.
    void ShowPreview();
    void Submit();

    InputComponent& countInput = Bind("countInput");
    Text numberText = Bind("numberText");
    Text ratioText = Bind("ratioText");
    Text moneyText = Bind("moneyText");
    Text iconNumberText = Bind("iconNumberText");
    ButtonPro& sureBtn = Bind("sureBtn");
    // Set by ShowTerms and read by Submit, which turns down smaller counts.
    int _minCount = 0;
};

} // namespace UI
