#pragma once

#include "core/tools/UIHelper.h"
#include "engine/panel/PanelBase.h"

inline namespace Tools {

/// One toast. It pops up, drifts, fades and destroys itself.
class AlertMsg final : public Behaviour {
public:
    void ShowInfo(AlertType type, std::string_view content);

private:
    void DoShowInfo(std::string_view content);
    void ShowPage();

    View cg = GetView();
    Text contentText = Bind("contentText");
    Color successColor = GetView().Property<Color>("successColor");
    Color errorColor = GetView().Property<Color>("errorColor");
    Color warningColor = GetView().Property<Color>("warningColor");
    Job _tween;
};

struct AlertPanelData : PanelDataBase {};

/// Holds the toasts, above every other panel.
class AlertPanel final : public Panel<AlertPanelData> {
public:
    static constexpr std::string_view Name = "AlertPanel";

    void ShowMsg(AlertType type, std::string_view content);

private:
    Template msgTemplate = Bind("msgTemplate");
    View MsgParent = Bind("MsgParent");
};

} // namespace Tools
