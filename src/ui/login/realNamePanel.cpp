#include "ui/login/realNamePanel.h"

#include "command/AccountCommands.h"
#include "command/PlayerCommands.h"
#include "core/tools/UIHelper.h"
#include "engine/app/Log.h"

inline namespace UI {

REGISTER_PANEL(realNamePanel);

void realNamePanel::OnInit() {
    RegisterEvent<MyEventList::SubmitRealNameCheckSuccessEvent>(WhileAlive(), [this] {
        SendCommand<MyCommandList::GetUserInfoCommand>();
        CloseSelf();
    });
    Log::Debug("thinkBtn绑定点击事件");
    thinkBtn.OnClick(WhileAlive(), [this] { Submit(); });
    getBtn.OnClick(WhileAlive(), [this] { RequestCode(); });
}

void realNamePanel::OnOpen() {
    inviteInput.SetText(GetModel<UserInfoModel>().InviteCode->value_or(""));
}

void realNamePanel::Submit() {
    Log::Debug("thinkBtn click");
    for (const auto& [input, complaint] : {std::pair{nameInput, "姓名不能为空"},
                                           {numberIDInput, "身份证号码不能为空"},
                                           {phoneNumInput, "电话号码不能为空"},
                                           {inviteInput, "邀请码不能为空"},
                                           {siteInput, "收货地址不能为空"}}) {
        if (input.GetText().empty()) {
            UIHelper::Alert(AlertType::Info, complaint);
            return;
        }
    }
    Log::Debug("提交实名认证");
    SendCommand<MyCommandList::SubmitRealNameCheckCommand>(nameInput.GetText(), numberIDInput.GetText(),
                                                           phoneNumInput.GetText(), authCodeInput.GetText(),
                                                           siteInput.GetText(), inviteInput.GetText());
}

void realNamePanel::RequestCode() {
    const std::string phone = phoneNumInput.GetText();
    if (phone.empty())
        return;
    StartTask(RunCountdown(getTimeText, 60));
    SendCommand<MyCommandList::GetVerifyCodeCommand>(phone, VerifyCodeType::Auth);
    getBtn.SetInteractable(false);
}

Task realNamePanel::RunCountdown(Text text, double seconds) {
    while (seconds > 0) {
        text.SetText(Format("{0}", ClampToInt(seconds)));
        co_await NextFrame();
        seconds -= Clock::DeltaTime();
    }
    text.SetText("获取验证码");
    getBtn.SetInteractable(true);
}

} // namespace UI
