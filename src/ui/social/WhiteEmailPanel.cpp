/*
 * Lets the player send spirit stones, with the fee and the smallest step taken from the mail
 * model. Opening clears the form, then subscribes to the fee, the step and the amount, so a change
 * in one of them redraws the terms. Send checks the amount against the step once more before the
 * command goes out.
 */
#include "ui/social/WhiteEmailPanel.h"

#include "command/MailCommands.h"
#include "core/tools/UIHelper.h"
#include "engine/device/Device.h"
#include "model/UserInfoModel.h"

inline namespace UI {

REGISTER_PANEL(WhiteEmailPanel);

void WhiteEmailPanel::OnOpen() {
    count.SetInputRange(0, 10000);
    count.ResetComponentData();
    targetInput.SetText("");
    remarkInput.SetText("");

    auto& mail = GetModel<MailModel>();
    // Pointers let the loop subscribe to the values themselves rather than to copies.
    for (auto* value : {&mail.MailFee, &mail.MailMin, &count.CurValue})
        value->Subscribe(WhileShown(), [this](int) { ShowTerms(); });
    // Draws the terms at once, without waiting for a first change.
    ShowTerms();
    GetModel<UserInfoModel>().UserInfoDate.SubscribeWithValue(WhileShown(), [this](const UserInfo& user) {
        countText.SetMarkup(Format("灵石余额：<color=#008CFFFF><b>{0}</b></color>", user.gemstone));
    });
    pasteBtn.SetClick([this] { Paste(); });
    sendBtn.SetClick([this] { Send(); });
}

void WhiteEmailPanel::ShowTerms() {
    const auto& mail = GetModel<MailModel>();
    const int fee = mail.MailFee.Value();
    const int step = mail.MailMin.Value();
    count.SetInputStepValue(step);
    gasText.SetText(Format("转账手续费({0}%):", fee));
    // Multiplied in 64 bits, so a large amount cannot overflow. An amount of 150 at a fee of 5
    // gives 750, shown as 7.5.
    gasInput.SetText(Format("{0}", static_cast<double>(std::int64_t{count.CurValue.Value()} * fee) * 0.01));
    tip1.SetText(Format("1、最低转赠数量为 {0} 灵石", step));
    tip2.SetText(Format("2、转赠数量必须为 {0} 的倍数", step));
    tip3.SetText(Format("3、转赠需扣除{0}%的灵石作为手续费", fee));
}

void WhiteEmailPanel::Paste() {
    const std::string text = Device::Current().ClipboardText();
    if (text.empty())
        UIHelper::Alert(AlertType::Info, "剪切板内容为空！");
    targetInput.SetText(text);
}

void WhiteEmailPanel::Send() {
    const int amount = count.CurValue.Value();
    const int step = GetModel<MailModel>().MailMin.Value();
    // The step is 0 until the server's configuration has come.
    const bool isMultiple = step == 0 ? amount == 0 : amount % step == 0;
    // With a step of 100, an amount of 300 is sent, while 250 leaves 50 and gives the alert.
    if (isMultiple)
        SendCommand<MyCommandList::DoSendMailCommand>(targetInput.GetText(), amount, remarkInput.GetText());
    else
        UIHelper::Alert(AlertType::Info, Format("转赠数量必须为 {0} 的倍数", step));
    ShrinkAndClose();
}

} // namespace UI
