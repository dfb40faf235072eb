/*
 * Declares a menu that edits nothing itself: its buttons lead to the form, and its labels show the
 * nickname, QQ and WeChat values. The phone, address and audio entries have no label for a current
 * value.
 */
#pragma once

#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct SystemSettingsPanelData : PanelDataBase {};

/// The menu of what `UserActionPanel` can change.
class SystemSettingsPanel final : public PopUpPanel<SystemSettingsPanelData> {
public:
    static constexpr std::string_view Name = "SystemSettingsPanel";

private:
    void OnInit() override;
    void OnOpen() override;

    Text nameText = Bind("nameText");
    Text qqNumText = Bind("qqNumText");
    Text wxNumText = Bind("wxNumText");
    ButtonPro& nameBtn = Bind("nameBtn");
    ButtonPro& qqBtn = Bind("qqBtn");
    ButtonPro& wxBtn = Bind("wxBtn");
    ButtonPro& phoneBtn = Bind("phoneBtn");
    ButtonPro& infoBtn = Bind("infoBtn");
    ButtonPro& soundBtn = Bind("soundBtn");
};

} // namespace UI
