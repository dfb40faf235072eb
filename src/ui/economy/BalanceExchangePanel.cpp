/*
 * Exchanges spirit stones for copper coins on terms it asks for when it opens. The stones held
 * bound the input; the terms, once they arrive, set the minimum, the rate and the fee, and the
 * preview follows each change of the count. Submit checks the minimum, sends the request and
 * closes without waiting for the answer.
 */
#include "ui/economy/BalanceExchangePanel.h"

#include "command/WalletCommands.h"
#include "core/tools/UIHelper.h"

inline namespace UI {

REGISTER_PANEL(BalanceExchangePanel);

void BalanceExchangePanel::OnOpen() {
    closeBtn->IsSilent = true;
    auto& player = GetModel<UserInfoModel>().UserInfoDate;
    countInput.SetInputRange(0, player->gemstone.ToInt());
    countInput.ResetComponentData();
    SendCommand<MyCommandList::GetGemstoneChangeCommand>();

    GetModel<ConfigModel>().ExchangeFeeConfig.Subscribe(WhileShown(), [this](const auto& terms) { ShowTerms(terms); });
    player.SubscribeWithValue(WhileShown(),
                              [this](const UserInfo& info) { numberText.SetText(Format("{0}", info.gemstone)); });
    countInput.CurValue.Subscribe(WhileShown(), [this](int) { ShowPreview(); });
    sureBtn.OnClick(WhileShown(), [this] { Submit(); });
}

void BalanceExchangePanel::ShowTerms(const ExchangeFeeConfig& terms) {
    _minCount = terms.min.ToInt();
    // The count starts at the smallest one that Submit accepts.
    countInput.CurValue.Set(_minCount);
    ratioText.SetText(Format("1灵石={0}铜币", terms.CoinsPerStone()));
    moneyText.SetText(Format("{0}%", terms.fee));
    // The count may stay the same while the rate changes, so the preview is not left to the
    // count's own subscription.
    ShowPreview();
}

void BalanceExchangePanel::ShowPreview() {
    const auto& terms = GetModel<ConfigModel>().ExchangeFeeConfig;
    iconNumberText.SetText(Format("{0}", terms->CoinsFor(countInput.CurValue.Value())));
}

void BalanceExchangePanel::Submit() {
    const int count = countInput.CurValue.Value();
    if (count < _minCount)
        return UIHelper::Alert(AlertType::Error, Format("兑换数量不能小于{0}", _minCount));
    SendCommand<MyCommandList::SubmitExchangeCommand>(count);
    ShrinkAndClose();
}

} // namespace UI
