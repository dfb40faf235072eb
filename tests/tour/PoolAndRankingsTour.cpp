/*
 * Signs the player up for the pool, raises the stake, checks in when the time comes and compares
 * the record, then goes through the ranking boards. Time in the pool is made to pass on the
 * server, and the client catches up when the panel is opened again. VisitPool leaves a quiet home
 * screen behind, from which the navigation bar leads to the rankings and back.
 */
#include "tour/Tours.h"

namespace {

void Press(Game& game, const std::string& path) {
    game.Tap(path);
    game.Settle();
}

/// Waits until the toast has gone.
void PressForToast(Game& game, const std::string& path, const std::string& toast) {
    // Older toasts are dropped first, because ElementsAre below accepts exactly one toast and
    // nothing besides.
    game.TakeToasts();
    game.Tap(path);
    game.Advance(2.5);
    EXPECT_THAT(game.TakeToasts(), ElementsAre(toast));
}

/// The pool asks for the player's status only when it opens.
void ComeBackAfter(Game& game, LocalServer& server, double seconds) {
    Press(game, "HitCardPanel/closeBtn");
    server.Advance(seconds);
    // Closing the panel brings the home screen back, and whatever greets the player there would
    // lie over activityBtn.
    QuietHome(game);
    Press(game, "MainPanel/activityBtn");
}

void VisitPool(Game& game, LocalServer& server) {
    Press(game, "MainPanel/activityBtn");
    game.Settle();
    game.Photograph("HitCardPanel");
    // Kept from before signing up, which must put another head into the first place.
    const std::string firstHead = game.PictureOf("headControls[0]/img");
    PressForToast(game, "applyBtn", "报名成功！");
    EXPECT_NE(game.PictureOf("headControls[0]/img"), firstHead);
    EXPECT_EQ(game.TextOf("putStoneText"), "2.5灵石");
    game.Tap("countDown");
    game.Photograph("HitCardPanel-stakes");
    game.Tap("menu/option[1]");
    PressForToast(game, "applyBtn", "投入成功");
    // The second stake adds to the first: 2.5 + 10 = 12.5.
    EXPECT_EQ(game.TextOf("putStoneText"), "12.5灵石");
    game.Photograph("HitCardPanel-signedUp");

    ComeBackAfter(game, server, 16);
    EXPECT_EQ(game.TextOf("clockBtn"), "待打卡");
    game.Photograph("HitCardPanel-waiting");
    // The waits add up: still too early after 16 seconds, due after 16 + 10 = 26.
    ComeBackAfter(game, server, 10);
    game.Photograph("HitCardPanel-due");
    PressForToast(game, "clockBtn", "打卡成功！");
    EXPECT_EQ(game.TextOf("clockBtn"), "今日已打卡");
    game.Photograph("HitCardPanel-done");

    Press(game, "hitCardRecordBtn");
    game.Photograph("HitCardRecordPanel");
    // The pool panel is still open beneath the record, so its phaseText1 can be compared; close it
    // later than this.
    EXPECT_EQ(game.TextOf("rowTemplate[0]/periodsText"), game.TextOf("phaseText1"));
    EXPECT_EQ(std::stod(game.TextOf("rowTemplate[0]/awardGetText")), 14);
    Press(game, "HitCardRecordPanel/closeBtn");
    Press(game, "HitCardPanel/closeBtn");
    QuietHome(game);
}

// The button decides which panel opens, RankPageNoBtn or RankPage, while the last argument just
// names the photograph. The board stays open, so the caller must close the right one.
void OpenBoard(Game& game, const std::string& button, const std::string& picture) {
    Press(game, "RankedPanel/" + button);
    game.Settle();
    EXPECT_EQ(game.Count("_RankPerson"), 3);
    EXPECT_EQ(game.Count("rowTemplate"), 10);
    game.Photograph(picture);
}

void VisitRankings(Game& game) {
    game.Photograph("RankedPanel");
    OpenBoard(game, "powerBtn", "RankPageNoBtn");
    Press(game, "RankPageNoBtn/closeBtn");
    OpenBoard(game, "recruitBtn", "RankPageNoBtn-recruit");
    Press(game, "RankPageNoBtn/closeBtn");
    OpenBoard(game, "godBtn", "RankPage-realm");
    Press(game, "RankPage/closeBtn");

    OpenBoard(game, "flyBtn", "RankPage");
    const auto thisWeek = game.Texts("RankPage/Content");
    Press(game, "lastWeekBtn");
    EXPECT_NE(game.Texts("RankPage/Content"), thisWeek);
    Press(game, "RankPage/ruleBtn");
    EXPECT_EQ(game.TextOf("RankTipPanel/titleText"), "渡劫飞仙规则");
    game.Photograph("RankTipPanel");
    Press(game, "RankTipPanel/closeBtn");
    Press(game, "RankPage/closeBtn");

    PressForToast(game, "RankedPanel/drawBtn", "暂未开放");
}

} // namespace

void TourPoolAndRankings(Game& game, LocalServer& server) {
    VisitPool(game, server);
    game.Tap("NavigationPanel/phbBtn");
    game.Advance(2);
    VisitRankings(game);
    game.Tap("NavigationPanel/dtBtn");
    game.Advance(2);
    QuietHome(game);
    EXPECT_TRUE(game.IsShown("MainPanel"));
}

TEST(Tour, PoolAndRankings) {
    LocalServer server;
    Game game(server);
    GoHome(game);
    TourPoolAndRankings(game, server);
}
