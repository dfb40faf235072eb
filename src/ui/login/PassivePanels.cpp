#include "engine/panel/PanelBase.h"

// Pop-ups that are a template and nothing more. No screen leads to them.
inline namespace UI {

struct LoginTipPanelData : PanelDataBase {};
struct LoginTipPanel final : Panel<LoginTipPanelData> {
    static constexpr std::string_view Name = "LoginTipPanel";
};
REGISTER_PANEL(LoginTipPanel);

struct UpdatePanelData : PanelDataBase {};
struct UpdatePanel final : Panel<UpdatePanelData> {
    static constexpr std::string_view Name = "UpdatePanel";
};
REGISTER_PANEL(UpdatePanel);

struct UpdateTipPanelData : PanelDataBase {};
struct UpdateTipPanel final : Panel<UpdateTipPanelData> {
    static constexpr std::string_view Name = "UpdateTipPanel";
};
REGISTER_PANEL(UpdateTipPanel);

} // namespace UI
