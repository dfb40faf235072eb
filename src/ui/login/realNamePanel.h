#pragma once

#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct realNamePanelData : PanelDataBase {};

/// The real-name form. A player who closes it is logged out.
class realNamePanel final : public PopUpPanel<realNamePanelData> {
public:
    static constexpr std::string_view Name = "realNamePanel";

    realNamePanel() : PopUpPanel(Entrance::AtOnce) {}

private:
    void OnInit() override;
    void OnOpen() override;
    void OnCloseClicked() override { GameManage::ReturnToLogin(); }

    void Submit();
    void RequestCode();
    Task RunCountdown(Text text, double seconds);

    InputField nameInput = Bind("nameInput");
    InputField numberIDInput = Bind("numberIDInput");
    InputField phoneNumInput = Bind("phoneNumInput");
    InputField authCodeInput = Bind("authCodeInput");
    InputField inviteInput = Bind("inviteInput");
    InputField siteInput = Bind("siteInput");
    ButtonPro& getBtn = Bind("getBtn");
    Text getTimeText = Bind("getTimeText");
    ButtonPro& thinkBtn = Bind("thinkBtn");
};

} // namespace UI
