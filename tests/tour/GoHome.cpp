#include "tour/Tours.h"

#include "core/net/WebSocketManager.h"
#include "ui/home/MainPanel.h"
#include "ui/home/NavigationPanel.h"

void GoHome(Game& game) {
    game.SignIn();
    PanelService::Open<MainPanel>(PanelLayer::Common);
    PanelService::Open<NavigationPanel>(PanelLayer::Navigation);
    QuietHome(game);
}

void QuietHome(Game& game) {
    // Before the first blow. A pop-up may cover the button already, so the switch is not tapped.
    game.AdvanceUntil([] { return WebSocketManager::Instance().IsConnected(); });
    if (game.IsChosen("openAutoAttackBtn"))
        WebSocketManager::Instance().Send(GameTypeReq::SwitchAutoAttack().ToJson());

    const auto tapAway = [&game](const std::string& closeBtn) {
        return game.IsShown(closeBtn) && game.TryTap(closeBtn);
    };
    do
        game.Advance(0.5);
    while (tapAway("MainPopPanel/closeBtn") || tapAway("EarningsPanel/closeBtn"));
    game.TakeToasts();
}
