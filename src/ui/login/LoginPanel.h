#pragma once

#include "core/widgets/ButtonPro.h"
#include "engine/panel/PanelBase.h"

#include <optional>

inline namespace UI {

struct LoginPanelData : PanelDataBase {};

/// The login screen.
class LoginPanel final : public Panel<LoginPanelData> {
public:
    static constexpr std::string_view Name = "LoginPanel";
    static constexpr const char* IsChooseKey = "LoginPanel_IsChoose";

    /// Whether the agreement was ticked at the last login.
    static bool LoadIsChooseState();
    static void SaveIsChooseState(bool isChoose);
    /// The digits of the first "{wexo-code-123}" in the text.
    static std::optional<std::string> ExtractInviteCode(std::string_view text);

private:
    void OnInit() override;
    void OnOpen() override;
    void OnShow() override;

    void Login();
    void EnterGame();
    /// Empty for an empty clipboard, and nothing for one without a code. The server is told the difference.
    static std::optional<std::string> GetInviteCode();

    ButtonPro& userBtn = Bind("userBtn");
    ButtonPro& privacyBtn = Bind("privacyBtn");
    ButtonPro& loginBtn = Bind("loginBtn");
    ButtonPro& chooseBtn = Bind("chooseBtn");
    Image chooseImg = Bind("chooseImg");
};

} // namespace UI
