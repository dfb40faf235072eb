/*
 * Connects each button, once in OnInit, to the shared form with its own action type, and on every
 * opening subscribes the three labels to the player's profile. The labels follow the model and are
 * not written by the buttons.
 */
#include "ui/account/SystemSettingsPanel.h"

#include "core/OmbrelApp.h"
#include "model/UserInfoModel.h"
#include "ui/account/UserActionPanel.h"

inline namespace UI {

REGISTER_PANEL(SystemSettingsPanel);

void SystemSettingsPanel::OnInit() {
    const auto opens = [](ButtonPro& button, UserActionType action) {
        // Captures the action by value, because the parameter is gone by the time of a click.
        button.SetClick([action] { UserActionPanel::OpenFor(action); });
    };
    opens(nameBtn, UserActionType::ChangeNickName);
    opens(qqBtn, UserActionType::SetQq);
    opens(wxBtn, UserActionType::SetWx);
    opens(phoneBtn, UserActionType::ChangePhone);
    opens(infoBtn, UserActionType::SetAddress);
    opens(soundBtn, UserActionType::SetAudio);
}

void SystemSettingsPanel::OnOpen() {
    GetModel<UserInfoModel>().UserInfoDate.SubscribeWithValue(WhileShown(), [this](const UserInfo& user) {
        nameText.SetText(user.nickName);
        qqNumText.SetText(user.qq);
        wxNumText.SetText(user.wx);
    });
}

} // namespace UI
