/*
 * Forwards login and advert requests to the Android host and turns the host's login result into a
 * DoLoginCommand. The invite code is stored between the two, so the command carries whichever code
 * is held when the result arrives.
 */
#include "core/sdk/SdkBridge.h"

#include "command/AccountCommands.h"
#include "core/tools/UIHelper.h"
#include "model/UserInfoModel.h"

inline namespace SDK {

SdkBridge::SdkBridge() {
    if (GuanFangSDK)
        GuanFangSDK->LoginResult.Subscribe(WhileAlive(), [this](const std::string& str) { OnLoginResult(str); });
}

void SdkBridge::Login(std::optional<std::string> invite) {
    if (!RequireHost())
        return;
    GuanFangSDK->SdkLogin("1");
    inviteCode = std::move(invite);
}

void SdkBridge::JumpToAD() {
    if (RequireHost())
        GuanFangSDK->JumpToAD(std::to_string(GetModel<UserInfoModel>().UserInfoDate->id));
}

void SdkBridge::OnLoginResult(const std::string& str) {
    // These three words mean failure; any other string goes to the command as it is.
    if (str == "cancel" || str == "reject" || str == "otherError") {
        Log::Debug("微信登录失败，code是：{0}", str);
        return;
    }
    Log::Debug("微信登录成功");
    SendCommand<MyCommandList::DoLoginCommand>(str, inviteCode);
}

bool SdkBridge::RequireHost() const {
    if (!GuanFangSDK)
        UIHelper::Alert(AlertType::Error, "SDK获取失败！请检查SDK是否正确集成！");
    return GuanFangSDK != nullptr;
}

} // namespace SDK
