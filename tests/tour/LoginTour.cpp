/*
 * Covers the way from the boot scene to the main panel, along with the real-name form and the
 * announcements. BootToLogin ends on a login panel with nothing over it, which is where
 * LogInByTaps begins, and LogInByTaps ends with the home panels open. EnterRealName expects its
 * form to be open already, and TourAnnouncements a screen with the announcement button.
 */
#include "tour/Tours.h"

#include "core/Startup.h"
#include "engine/scene/Stage.h"

namespace {

void Close(Game& game, const std::string& panel) {
    game.Tap(panel + "/closeBtn");
    game.Settle();
    EXPECT_FALSE(game.IsShown(panel));
}

} // namespace

void BootToLogin(Game& game) {
    Scenes::Load(BootScene);
    game.AdvanceUntil([&] { return game.IsShown("LoadingPanel"); });
    // Waits for more than half of the bar, so the photograph shows it partly filled.
    game.AdvanceUntil([&] { return game.Find("progressImg").Property<double>("fill") > 0.5; });
    game.Photograph("LoadingPanel");
    game.AdvanceUntil([&] { return game.IsShown("LoginPanel"); });
    EXPECT_FALSE(game.IsShown("LoadingPanel"));
    game.Settle();
    // An announcement lies over the login panel and would take the next taps.
    Close(game, "AnnouncementRecordPanel");
}

void LogInByTaps(Game& game) {
    for (const auto& [button, title] : {std::pair{"privacyBtn", "隐私政策"}, {"userBtn", "用户协议"}}) {
        game.Tap(button);
        game.Settle();
        EXPECT_EQ(game.TextOf("dealPanel/titleText"), title);
        EXPECT_THAT(game.TextOf("dealPanel/contentText"), HasSubstr("四、"));
        game.Photograph("dealPanel");
        Close(game, "dealPanel");
    }
    // Tapped only when the tick is missing, as the box may already be ticked.
    if (!game.IsShown("chooseImg"))
        game.Tap("chooseBtn");
    game.Photograph("LoginPanel");
    game.Tap("loginBtn");
    game.AdvanceUntil([&] { return game.IsShown("MainPanel"); });
    EXPECT_TRUE(game.IsShown("NavigationPanel"));
    EXPECT_FALSE(game.IsShown("LoginPanel"));
}

void EnterRealName(Game& game, LocalServer& server) {
    game.Type("nameInput", "韩青");
    game.Type("numberIDInput", IdCardNumber);
    game.Type("phoneNumInput", "13800138000");
    game.Type("inviteInput", "100007");
    game.Type("siteInput", "青云山下");
    // This asks for the code, so the number must be typed before it, and the code is read from the
    // server for that same number afterwards.
    game.Tap("getBtn");
    game.Frame();
    game.Type("authCodeInput", server.ReadSmsCode("13800138000"));
    game.Photograph("realNamePanel-filled");
    game.Tap("thinkBtn");
    game.Settle();
}

void TourAnnouncements(Game& game, LocalServer&) {
    game.Tap("announcementBtn");
    game.Settle();
    game.Photograph("AnnouncementListPanel");
    EXPECT_EQ(game.Count("HeadLineBtn"), 10);
    game.ScrollPastEnd("AnnouncementListPanel/Scroll");
    game.Settle();
    // The first page holds ten; scrolling past its end appends the last two.
    EXPECT_EQ(game.Count("HeadLineBtn"), 12);

    game.Tap("HeadLineBtn[1]/HeadLineButn");
    game.Settle();
    EXPECT_EQ(game.TextOf("recordHeadlineText"), "渡劫飞仙玩法开放");
    game.Photograph("AnnouncementRecordPanel");
    Close(game, "AnnouncementRecordPanel");
    Close(game, "AnnouncementListPanel");

    // Nothing leads the default player to these.
    for (const char* name : {"realNamePanel", "AccountNumberPanel", "LoginTipPanel", "UpdatePanel", "UpdateTipPanel"}) {
        EXPECT_TRUE(PanelService::Open(name, PanelLayer::PopUI));
        game.Settle();
        game.Photograph(name);
        // Each one is closed before the next opens, so that every photograph shows a single panel.
        PanelService::CloseAllPopPanel();
    }
}
