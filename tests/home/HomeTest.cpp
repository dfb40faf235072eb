/*
 * Checks the home screen around the fight: level stages, skill slots, posters, offline income,
 * tabs and the running notice. Most tests script an answer for a path, open the screen or send the
 * command that asks for it, and read the views once a frame or more has passed. Tests that need
 * real data or a full login start a LocalServer instead. An answer counts from when it is set, so
 * it has to be in place before the request goes out.
 */
#include "home/Home.h"

#include "command/ContentCommands.h"
#include "command/PlayerCommands.h"
#include "command/SkillCommands.h"
#include "engine/data/StoredSettings.h"
#include "tour/Tours.h"
#include "ui/cultivation/AddEmpiricalValuePanel.h"
#include "ui/cultivation/SkillPanel.h"

namespace {

constexpr const char* PostersPath = "/mp/baseConfig/platformPopInfo";
constexpr const char* IncomePath = "/mp/tMember/offlineIncome";

TEST(Home, ShowsTheStageOfEachLevel) {
    Game game;
    OpenScriptedHome(game);
    EXPECT_EQ(game.audio.music, "main");
    EXPECT_EQ(game.TextOf("vipText"), "VIP3");
    // Probes the edges of the stages. Level 10 is still stage 1 and 11 begins stage 2; levels
    // below the range stay at 1 and those above it at 6. From level 60 on, the experience text
    // gives way to the one for the highest level.
    for (const auto& [level, stage] : {std::pair{-5, 1}, {10, 1}, {11, 2}, {50, 5}, {59, 6}, {60, 6}, {INT_MAX, 6}}) {
        game.wire.Answer(LevelPath, {{"gameLevel", level}, {"gameExp", 5}, {"gameNextExp", 8}});
        SendCommand<MyCommandList::GetUserLevInfoCommand>();
        game.Frame();
        EXPECT_EQ(game.TextOf("levelText"), Format("LV:{0}", level));
        EXPECT_EQ(game.PictureOf("levelImg"), Format("Image/Empirical/Empirical_{0}", stage));
        EXPECT_EQ(ShownIndex(game, "player"), stage - 1);
        EXPECT_EQ(game.AnimationOf("player"), "idle");
        EXPECT_EQ(game.TextOf("exeProperty/numText"), level < 60 ? "5/8" : "已满级");
    }
    game.Tap("mpProperty/actionBtn");
    EXPECT_EQ(PanelService::Get<AddEmpiricalValuePanel>()->Data().type, "2");
}

TEST(Home, SkillSlotsShowWhatKeepsThemFromUse) {
    Game game;
    game.wire.Answer(SkillsPath, Page(R"([
        {"id": 1, "isActivate": "0", "release": 3, "memberLevel": 2, "isCold": "1"},
        {"id": 2, "isActivate": "0", "release": 3, "isCold": "0", "coolingTimes": 5},
        {"id": 3, "isActivate": "0", "release": 0, "isCold": "0", "coolingTimes": 5},
        {"id": 4, "isActivate": "0", "release": 3, "isOpen": "1"},
        {"id": 5, "isActivate": "1"}])"_json,
                                      5));
    OpenScriptedHome(game);
    game.Advance(2.1);
    game.Photograph("MainPanel-slots");
    const auto fill = [&](int slot) { return Image(game.Find(Format("skillMaskImg[{0}]", slot)).Item()).Fill(); };
    // The first slot is ready and clear, and the second is halfway through its 5 s of cooling. The
    // third has no uses left, the fourth has `isOpen` 1 and the fifth `isActivate` 1, and these
    // stay fully covered.
    const std::array fills{0.0, 0.5, 1.0, 1.0, 1.0};
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_NEAR(fill(slot), fills.at(slot), 0.01) << slot;
    EXPECT_THAT(game.Texts("skills[0]"), ElementsAre("3", "Lv.2"));
    // Joined into one string: the third and fourth slots show the same mark, the fifth that it is
    // not learned.
    EXPECT_EQ(game.TextOf("skills[2]") + game.TextOf("skills[3]") + game.TextOf("skills[4]"), "封封未学习");

    SendEvent(MyEventList::DoActiveOrUpSkillEvent{});
    // Half a second of 5 s uncovers a tenth, hence 0.9 below. Had the old cooling gone on, the
    // mask would be under 0.5.
    game.Advance(0.5);
    EXPECT_THAT(game.TakeToasts(), ElementsAre("操作成功！"));
    EXPECT_NEAR(fill(1), 0.9, 0.01) << "a new page starts the cooling anew";
    game.Tap("skills[1]/actionBtn");
    EXPECT_EQ(PanelService::Get<SkillPanel>()->Data().PanelData.id, 2);
}

TEST(Home, GreetsWithEachPosterOnceADay) {
    // Outlives the three runs below, so what one run stores is there for the next.
    const TempFolder data;
    // Starts the game anew, closes posters until none is left, and returns how many different ones
    // came up.
    const auto postersSeen = [&](const std::string& lastDate) {
        LocalServer server;
        Game game({.server = &server, .dataFolder = data.Path()});
        // Has to come before the sign-in and the home screen, which then find this date in the
        // settings.
        if (!lastDate.empty())
            StoredSettings::SetString("LastDate", lastDate);
        // No income means no earnings window over the posters.
        game.wire.Answer(IncomePath, 0);
        game.SignIn();
        PanelService::Open<NavigationPanel>(PanelLayer::Navigation);
        game.Open<MainPanel>(PanelLayer::Common);
        std::set<std::string> posters;
        for (; game.IsShown("MainPopPanel"); game.Advance(0.5)) {
            // A picture seen before means the posters repeat. Stopping there keeps the loop from
            // running forever.
            if (!posters.insert(game.PictureOf("MainPopPanel/img")).second)
                break;
            game.Tap("MainPopPanel/closeBtn");
        }
        return posters.size();
    };
    // The first run shows three posters and the second, on the same day, none. An old stored date
    // brings them back.
    EXPECT_EQ(postersSeen(""), 3);
    EXPECT_EQ(postersSeen(""), 0);
    EXPECT_EQ(postersSeen("2020-01-01"), 3);
}

TEST(Home, APosterThatIsNotListedYetWaitsForALongerList) {
    Game game;
    game.wire.Answer(PostersPath, R"([{"id": 1}])"_json);
    OpenScriptedHome(game);
    game.Tap("MainPopPanel/closeBtn");
    // Time for a second poster to appear, which must not happen while the list holds only one.
    game.Advance(1);
    EXPECT_FALSE(game.IsShown("MainPopPanel"));

    // Now the list reaches past the poster already shown, so opening the screen again brings up
    // the second.
    game.wire.Answer(PostersPath, R"([{"id": 1}, {"id": 2}])"_json);
    game.Open<MainPanel>(PanelLayer::Common);
    EXPECT_TRUE(game.IsShown("MainPopPanel"));
}

TEST(Home, ShowsOfflineIncomeAfterAnyConnection) {
    Game game;
    game.wire.Answer(IncomePath, 0);
    OpenScriptedHome(game);
    EXPECT_FALSE(game.IsShown("EarningsPanel"));

    // Both buttons close the window and ask for the player's info again, but only `getBtn` reports
    // success. The number is how many toasts to expect.
    for (const auto& [amount, button, toasts] : {std::tuple{0.01_m, "getBtn", 1}, {250_m, "closeBtn", 0}}) {
        // Hiding the panel lets go of its socket, so opening it again makes a new connection.
        PanelService::Hide<MainPanel>();
        game.wire.Answer(IncomePath, amount);
        game.Open<MainPanel>(PanelLayer::Common);
        EXPECT_EQ(game.TextOf("beansText"), amount.ToString());
        game.wire.Forget();
        game.Tap(Format("EarningsPanel/{0}", button));
        game.Settle();
        EXPECT_FALSE(game.IsShown("EarningsPanel"));
        EXPECT_EQ(game.TakeToasts(), std::vector<std::string>(toasts, "领取成功"));
        EXPECT_THAT(game.wire.Paths(), ElementsAre(InfoPath));
    }
}

TEST(Home, TheTabOfTheShownScreenDoesNothing) {
    Game game;
    OpenScriptedHome(game);
    // Drops the requests made by opening the screen, so that what remains comes from the tap.
    game.wire.Forget();
    game.Tap("dtBtn");
    game.Settle();
    EXPECT_THAT(game.wire.Paths(), IsEmpty());

    game.Tap("ldBtn");
    game.Settle();
    EXPECT_TRUE(game.IsShown("RefiningDanPanel") && game.IsShown("ldChooseImg"));
    EXPECT_FALSE(game.IsShown("MainPanel") || game.IsShown("dtChooseImg"));
    game.Tap("dtBtn");
    game.Settle();
    EXPECT_TRUE(game.IsShown("MainPanel") && game.IsShown("dtChooseImg"));
    EXPECT_FALSE(game.IsShown("RefiningDanPanel"));
}

TEST(Home, TheMarqueeRunsOnBehindOtherScreensAndANoticeRestartsItOnlyWhenShown) {
    constexpr const char* NoticesPath = "/mp/baseConfig/getNoticePageList";
    Game game;
    game.wire.Answer(NoticesPath, Page(Json::Array(), 0));
    OpenScriptedHome(game);
    const View strip = game.Find("Announcement");
    EXPECT_THAT(game.TextOf("announcementText"), HasSubstr("适度游戏益脑"));
    // 3,200 units in 16 s.
    const double start = Clock::Now() - (1600 - strip.Position().x) / 200;
    // At 200 units a second, a strip found at 1000 has run for 3 s, and after 3 s more it is
    // expected at 400.
    const auto expected = [&] { return 1600 - 200 * (Clock::Now() - start); };
    game.Advance(3);
    EXPECT_NEAR(strip.Position().x, expected(), 1);

    // Without a script the request gets a failure, so coming back brings no notice that could
    // restart the strip.
    game.wire.Unscript(NoticesPath);
    // Leaves for another screen for 3 s, does `meanwhile` there and returns. A failed ASSERT ends
    // only this lambda, not the whole test.
    const auto goAwayAndBack = [&](const std::function<void()>& meanwhile) {
        game.Tap("ldBtn");
        game.Advance(3);
        ASSERT_FALSE(game.IsShown("MainPanel"));
        meanwhile();
        game.Tap("dtBtn");
        game.Settle();
        ASSERT_TRUE(game.IsShown("MainPanel"));
    };
    goAwayAndBack([] {});
    EXPECT_THAT(game.wire.Paths(), Contains(NoticesPath));
    EXPECT_NEAR(strip.Position().x, expected(), 1) << "back after a failed notices request";

    goAwayAndBack([&] {
        // The answer is scripted only for this one command. It is removed again before the way
        // back, which would otherwise fetch a notice with the screen shown.
        game.wire.Answer(NoticesPath, Page(Json::Array(), 0));
        SendCommand<MyCommandList::GetAnnouncementListCommand>(1);
        game.Frame();
        EXPECT_NEAR(strip.Position().x, expected(), 1) << "a notice behind another screen";
        game.wire.Unscript(NoticesPath);
    });
    EXPECT_NEAR(strip.Position().x, expected(), 1);

    game.wire.Answer(NoticesPath, Page(Json::Array(), 0));
    SendCommand<MyCommandList::GetAnnouncementListCommand>(1);
    game.Frame();
    // Four units are 0.02 s of travel, which allows for the frame that has just passed.
    EXPECT_NEAR(strip.Position().x, 1600, 4);
    // One whole crossing of 3,200 units, after which the strip must be back at its start.
    game.Advance(16);
    EXPECT_NEAR(strip.Position().x, 1600, 4) << "once across, and from the right again";
}

TEST(Home, ALogOutDuringTheFadeEndsOnTheLoginScreen) {
    Game game;
    OpenScriptedHome(game);
    game.Tap("chooseGameBtn");
    // Called before any time passes after the tap, so the change of screen is still under way.
    GameManage::ReturnToLogin();
    // Enough time for the interrupted change to finish and open its panel over the login screen,
    // if it were not stopped.
    game.Advance(1);
    EXPECT_TRUE(game.IsShown("LoginPanel"));
    EXPECT_FALSE(game.IsShown("ProchPanel"));
}

TEST(Home, HoldsInOtherWindowsAndWithGreatWealth) {
    // Two window shapes of the same width. Each run gets its own server and game.
    for (const double height : {1334, 1700}) {
        LocalServer server;
        Game game({.server = &server, .windowSize = {750, height}});
        GoHome(game);
        // Amounts long enough to strain the layout, set straight on the panel because no server
        // answer is needed for them.
        PanelService::Get<NavigationPanel>()->SetCoinData(999999999999_m, 9999999999.99_m);
        game.Tap("offLineBtn");
        EXPECT_THAT(game.TakeToasts(), ElementsAre("暂未开放"));
        game.Photograph(Format("MainPanel-{0}", height));
    }
}

TEST(HomeTour, Runs) {
    LocalServer server;
    Game game(server);
    GoHome(game);
    TourHome(game, server);
}

} // namespace
