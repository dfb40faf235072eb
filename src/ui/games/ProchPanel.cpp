/*
 * Wires the hub's buttons once, at initialisation, and starts the background animation at each
 * opening. Leaving for the main panel or a game goes through a fade.
 */
#include "ui/games/ProchPanel.h"

#include "core/tools/Screens.h"
#include "core/tools/UIHelper.h"
#include "model/AnimNames.h"
#include "ui/games/FlyUpPanel.h"
#include "ui/games/GodBodyPanel.h"
#include "ui/home/MainPanel.h"

inline namespace UI {

REGISTER_PANEL(ProchPanel);

void ProchPanel::OnInit() {
    closeBtn.SetClick([this] { FadeTo<MainPanel>(*this, PanelLayer::Common); });
    // The scene type travels in the panel's data and on to the record panels, which send it with
    // their queries.
    flyBtn.SetClick([this] { FadeTo<FlyUpPanel>(*this, PanelLayer::PopUI, {.SceneType = RoomGameScene::Island}); });
    godBtn.SetClick([this] { FadeTo<GodBodyPanel>(*this, PanelLayer::PopUI, {.SceneType = RoomGameScene::Realm}); });
    drawBtn.SetClick([] { UIHelper::Alert(AlertType::Info, "敬请期待"); });
}

void ProchPanel::OnOpen() {
    xyxbeijing.Loop(XyxbeijingAnimName::idle);
}

} // namespace UI
