/*
 * Shows the home screen in action: a fight until a boss falls, the greetings, a button that is not
 * open yet, and a panel opened by name. It starts from a quiet home with automatic attack off,
 * because the fight begins by tapping that switch. Each part clears its panels before the next one
 * taps.
 */
#include "tour/Tours.h"

#include "core/OmbrelApp.h"
#include "model/ConfigModel.h"
#include "model/UserInfoModel.h"
#include "ui/home/MainPopPanel.h"

namespace {

Decimal CopperOnServer(LocalServer& server) {
    return server.Get("/mp/tMember/info")["data"]["beans"].As<Decimal>();
}

void KillABoss(Game& game, LocalServer& server) {
    const Decimal copper = CopperOnServer(server);
    // The view is kept so that the boss standing there after the fight can be told from this one.
    const View firstBoss = game.Find("boss");
    game.Tap("openAutoAttackBtn");
    game.AdvanceUntil([&] { return game.IsShown("jinBiDrop"); });
    EXPECT_TRUE(game.IsChosen("openAutoAttackBtn"));
    game.Advance(0.15);
    game.Photograph("MainPanel-attack");

    game.AdvanceUntil([&] { return game.AnimationOf("player") == "jineng"; }, 15);
    game.Advance(1.2);
    game.Photograph("MainPanel-skill");
    game.AdvanceUntil([&] { return game.IsShown("skillDropItems"); });
    game.Advance(0.7);
    game.Photograph("MainPanel-drops");
    // The attack is stopped before the amounts are compared; otherwise copper could still come in
    // between reading the label and asking the server.
    game.Tap("openAutoAttackBtn");
    game.Advance(2);
    EXPECT_NE(game.Find("boss"), firstBoss);
    EXPECT_FALSE(game.IsChosen("openAutoAttackBtn"));
    EXPECT_GT(CopperOnServer(server), copper);
    EXPECT_EQ(game.TextOf("copperText"), CopperOnServer(server).ToString());
}

/// They come by themselves, and only once a day.
void RepeatTheGreetings(Game& game) {
    game.Open<MainPopPanel>(PanelLayer::PopUI, {.PopInfo = GetModel<ConfigModel>().MainPopInfoList->at(0)});
    game.Photograph("MainPopPanel");
    game.Tap("MainPopPanel/closeBtn");
    game.Settle();

    // Setting the model is enough to bring up the earnings panel, with no absence needed.
    GetModel<UserInfoModel>().OffLineBeans.Set(Decimal(12800));
    game.Settle();
    game.Photograph("EarningsPanel");
    game.Tap("getBtn");
    EXPECT_THAT(game.TakeToasts(), Contains("领取成功"));
    game.Settle();
}

} // namespace

void TourHome(Game& game, LocalServer& server) {
    game.Photograph("MainPanel");
    game.Photograph("NavigationPanel");
    KillABoss(game, server);
    RepeatTheGreetings(game);

    game.Tap("offLineBtn");
    EXPECT_THAT(game.TakeToasts(), Contains("暂未开放"));
    game.Advance(2.5);

    PanelService::Open("SkillAddWakanPanel", PanelLayer::PopUI);
    game.Frame();
    game.Photograph("SkillAddWakanPanel");
    PanelService::CloseAllPopPanel();
    game.Frame();
}
