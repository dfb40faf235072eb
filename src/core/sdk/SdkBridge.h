#pragma once

#include "core/tools/SceneSingleton.h"
#include "engine/device/AndroidHost.h"

#include <optional>

inline namespace SDK {

/// The way to WeChat's login and to the advert page, which the Android host carries.
class SdkBridge final : public SceneSingleton<SdkBridge> {
public:
    static constexpr std::string_view TypeName = "SDK.SdkBridge";

    SdkBridge();

    void Login(std::optional<std::string> invite);
    void JumpToAD();

private:
    void OnLoginResult(const std::string& str);
    /// Tells the player when there is none.
    [[nodiscard]] bool RequireHost() const;

    AndroidHost* GuanFangSDK = AndroidHost::Current();
    std::optional<std::string> inviteCode;
};

} // namespace SDK
