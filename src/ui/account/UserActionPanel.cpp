/*
 * Runs one form for several account actions. Each opening first resets all rows and then sets up
 * those of the requested action, with a save handler that checks for blank inputs before it sends
 * a command. Success comes back as an event, which shows a toast, asks for the profile again and
 * closes the form. The audio action works without saving: its switches act at once. For a phone
 * change, a sent code also starts a count-down on the code button, based on a time kept in
 * Storage.
 */
#include "ui/account/UserActionPanel.h"

#include "command/AccountCommands.h"
#include "command/PlayerCommands.h"
#include "core/Storage.h"
#include "core/UIManager.h"
#include "core/tools/UIHelper.h"
#include "core/tools/WaitCache.h"
#include "engine/app/Log.h"
#include "engine/audio/AudioPlayer.h"
#include "model/GameDataModel.h"
#include "model/VerifyCodeType.h"

#include <algorithm>
#include <chrono>

inline namespace UI {
namespace {

using MyCommandList::ModifyUserInfoCommand;

constexpr int ResendSeconds = 60;

/// Since 1970.
double NowInSeconds() {
    // The double keeps fractions of a second, which the saved time then carries to three decimals.
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// False, with a toast, when there is a problem.
bool Passes(std::string_view problem) {
    if (!problem.empty())
        UIHelper::Alert(AlertType::Info, problem);
    return problem.empty();
}

} // namespace

REGISTER_PANEL(UserActionPanel);

void UserActionPanel::OpenFor(UserActionType actionType) {
    PanelService::Open<UserActionPanel>(PanelLayer::PopUI, {.ActionType = actionType});
}

void UserActionPanel::OnInit() {
    // One handler serves both success events, so a changed phone number ends the same way as any
    // other changed field.
    const auto onSaved = [this] {
        UIHelper::Alert(AlertType::Info, "修改成功！");
        SendCommand<MyCommandList::GetUserInfoCommand>();
        ShrinkAndClose();
    };
    RegisterEvent<MyEventList::ModifyUserInfoEvent>(WhileAlive(), onSaved);
    RegisterEvent<MyEventList::ModifyPhoneEvent>(WhileAlive(), onSaved);
    RegisterEvent<MyEventList::GetVerifyCodeEvent>(WhileAlive(), [this] { OnCodeSent(); });
    saveBtn.OpenDebounce = true;
    getVerifyCodeBtn.OpenDebounce = true;
    getVerifyCodeBtn.SetClick([this] { RequestCode(); });
}

void UserActionPanel::OnOpen() {
    // Reset has to come first: it empties every input and hides every row, so after Init it would
    // wipe the prefilled address and hide the rows just shown.
    Reset();
    Init(Data().ActionType);
}

/// After the first open, so that the limits do not cut what was filled in from the profile.
void UserActionPanel::OnStart() {
    UIHelper::LimitInputLength(nickNameInput, 8);
    UIHelper::LimitInputLength(qqInput, 11);
    UIHelper::LimitInputLength(wxInput, 15);
    UIHelper::LimitInputLength(phoneNumberInput, 11);
    UIHelper::LimitInputLength(consigneePhoneInput, 11);
    // Writes back only when the filter changed something. An unconditional SetText could set off
    // this handler again and again.
    nickNameInput.OnValueChanged(WhileAlive(), [this](const std::string& text) {
        if (const std::string filtered = UIHelper::FilterInput(text); filtered != text)
            nickNameInput.SetText(filtered);
    });
}

void UserActionPanel::Reset() {
    // The nickname, QQ and WeChat inputs serve as their own rows, while the other inputs sit
    // beside a separate row view. That is why this list and the next one differ.
    for (const View& row :
         std::initializer_list<View>{nickNameInput, qqInput, wxInput, phoneNumber, verifyCode, consigneeName,
                                     consigneePhone, consigneeAddress, musicSetting, soundSetting})
        row.SetActive(false);
    for (const InputField& input : {nickNameInput, qqInput, wxInput, phoneNumberInput, getVerifyCodeInput,
                                    consigneeNameInput, consigneePhoneInput, consigneeAddressInput})
        input.SetText("");
    // Both states need restoring, since the audio action hides the button and the WeChat action
    // disables it when saving.
    saveBtn.SetActive(true);
    saveBtn.SetInteractable(true);
}

void UserActionPanel::Init(UserActionType actionType) {
    switch (actionType) {
    case UserActionType::None: return;
    case UserActionType::ChangeNickName:
        ShowRows("修改昵称", {nickNameInput});
        saveBtn.OnClick(WhileShown(), [] { Log::Debug("ChangeNickName click!"); });
        return OnSave({nickNameInput},
                      [this] { SendCommand<ModifyUserInfoCommand>(ProfileField::NickName, nickNameInput.GetText()); });
    case UserActionType::SetQq:
        ShowRows("设置QQ", {qqInput});
        return OnSave({qqInput}, [this] { SendCommand<ModifyUserInfoCommand>(ProfileField::Qq, qqInput.GetText()); });
    case UserActionType::SetWx:
        ShowRows("设置微信", {wxInput});
        return OnSave({wxInput}, [this] {
            saveBtn.SetInteractable(false);
            SendCommand<ModifyUserInfoCommand>(ProfileField::Wx, wxInput.GetText());
        });
    case UserActionType::ChangePhone:
        ShowRows("修改绑定手机号", {phoneNumber, verifyCode});
        return OnSave({phoneNumberInput, getVerifyCodeInput}, [this] {
            SendCommand<MyCommandList::ModifyPhoneCommand>(phoneNumberInput.GetText(), getVerifyCodeInput.GetText());
        });
    case UserActionType::SetAddress: return InitAddress();
    case UserActionType::SetAudio: return InitAudio();
    }
    // Every enumerator returns above, so only a number outside the enum gets here, such as 7 cast
    // to UserActionType. Without a default label, a compiler can warn about a new enumerator that
    // has no case.
    throw std::out_of_range(Format("There is no action type {0}", static_cast<int>(actionType)));
}

void UserActionPanel::ShowRows(std::string_view title, const std::vector<View>& rows) {
    titleText.SetText(title);
    for (const View& row : rows)
        row.SetActive(true);
}

void UserActionPanel::OnSave(std::vector<InputField> inputs, std::function<void()> save) {
    // The inputs and the callback are moved into the handler because the parameters end with this
    // call, long before a click. The handler is tied to the current showing, since the next one
    // may be for another action.
    saveBtn.OnClick(WhileShown(), [inputs = std::move(inputs), save = std::move(save)] {
        if (Passes(CheckEmpty(inputs)))
            save();
    });
}

void UserActionPanel::InitAddress() {
    ShowRows("设置收货地址", {consigneeName, consigneePhone, consigneeAddress});
    // A blank stored value leaves the input as Reset left it, empty, so CheckEmpty still catches
    // it on saving.
    const auto prefill = [](const InputField& input, const std::string& stored) {
        if (!IsBlank(stored))
            input.SetText(stored);
    };
    const UserInfo& user = GetModel<UserInfoModel>().UserInfoDate.Value();
    prefill(consigneeNameInput, user.consignee);
    prefill(consigneePhoneInput, user.consigneePhone);
    prefill(consigneeAddressInput, user.address);
    OnSave({consigneeNameInput, consigneePhoneInput, consigneeAddressInput}, [this] {
        SendCommand<ModifyUserInfoCommand>(consigneeNameInput.GetText(), consigneePhoneInput.GetText(),
                                           consigneeAddressInput.GetText());
    });
}

void UserActionPanel::InitAudio() {
    ShowRows("音效设置", {musicSetting, soundSetting});
    // There is nothing to save here: each switch changes the model and the volume as soon as it is
    // clicked.
    saveBtn.SetActive(false);
    ShowSwitches();
    auto& switches = GetModel<GameDataModel>();
    // Capturing `switches` by reference refers to the model itself and not to the local name, so
    // the model has to outlive the handler.
    musicBtn.OnClick(WhileShown(), [this, &switches] {
        // The model is flipped first and then read back for both volume and picture, so the three
        // agree. With music on, a click stores false, sets the volume to 0 and shows the "off"
        // picture.
        switches.SetIsMusic(!switches.IsMusic());
        AudioPlayer::SetMusicVolume(switches.IsMusic() ? 1 : 0);
        ShowSwitches();
    });
    soundBtn.OnClick(WhileShown(), [this, &switches] {
        switches.SetIsSound(!switches.IsSound());
        AudioPlayer::SetSoundVolume(switches.IsSound() ? 1 : 0);
        ShowSwitches();
    });
}

void UserActionPanel::ShowSwitches() {
    const auto picture = [](bool isOn) { return isOn ? "Image/Common/on" : "Image/Common/off"; };
    musicBtn.BtnImage().SetSprite(picture(GetModel<GameDataModel>().IsMusic()));
    soundBtn.BtnImage().SetSprite(picture(GetModel<GameDataModel>().IsSound()));
}

void UserActionPanel::RequestCode() {
    const std::string phone = phoneNumberInput.GetText();
    if (Passes(GetVerifyCheck(phone)))
        SendCommand<MyCommandList::GetVerifyCodeCommand>(phone, Command::VerifyCodeType::ChangePhone);
}

void UserActionPanel::OnCodeSent() {
    // The time must be stored before the count-down starts, because StartCountDown reads it from
    // Storage.
    GetUtility<Storage>().SaveString(Model::VerifyCodeType::UserAction, Fixed(NowInSeconds(), 3));
    UIHelper::Alert(AlertType::Success, "发送验证码成功");
    // Ends a count-down that may still be running. Otherwise two loops would write to the same
    // button, and the older one would enable it too early.
    _countDown.Stop();
    _countDown = StartTask(StartCountDown());
}

Task UserActionPanel::StartCountDown() {
    // With no stored time, or one that does not parse, the task ends and leaves the button as it
    // is.
    const auto sentAt = ParseDouble(GetUtility<Storage>().GetString(Model::VerifyCodeType::UserAction, ""));
    if (!sentAt)
        co_return;
    // A code sent 12 seconds ago gives passed = 12, so the loop counts from 48 down to 1. If the
    // system clock was set back, the negative difference becomes 0 and the wait stays at 60. After
    // more than 60 seconds the loop is skipped and the button is enabled at once.
    const int passed = std::clamp(ClampToInt(NowInSeconds() - *sentAt), 0, ResendSeconds);
    getVerifyCodeBtn.SetInteractable(false);
    for (int left = ResendSeconds - passed; left > 0; --left) {
        getVerifyCodeBtn.SetText(std::to_string(left));
        co_await WaitCache::WaitForSeconds(1);
    }
    SetButtonNormal();
}

void UserActionPanel::SetButtonNormal() {
    getVerifyCodeBtn.SetText("获取验证码");
    getVerifyCodeBtn.SetInteractable(true);
}

// The returned views point at string literals, which live as long as the program, so callers may
// keep them.
std::string_view UserActionPanel::GetVerifyCheck(std::string_view phone) {
    if (IsBlank(phone))
        return "请填写手机号";
    return UIHelper::IsPhoneNumberValid(phone) ? "" : "请输入有效的手机号。";
}

std::string_view UserActionPanel::CheckEmpty(const std::vector<InputField>& inputs) {
    // The projection hands IsBlank the text of each input. One blank input is enough for the
    // message, and an empty list passes.
    return std::ranges::any_of(inputs, IsBlank, &InputField::GetText) ? "请填写正确信息" : "";
}

} // namespace UI
