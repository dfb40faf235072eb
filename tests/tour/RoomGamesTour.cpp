/*
 * Plays one period in each of the two room games and follows it into the records. PlayAPeriod is
 * shared by both; the scene number, the panel and the name of the join button must belong
 * together. It takes the stones and the period from the server, not from the screen, so the panel
 * is measured against an independent source. It leaves the record panel open for the caller to
 * photograph and close.
 */
#include "tour/Tours.h"

namespace {

void TapAndFade(Game& game, const std::string& button) {
    game.Tap(button);
    game.Advance(0.7);
}

/// Stakes 10 stones in the second room, moves them to the third, sees the result and opens the records.
void PlayAPeriod(Game& game, LocalServer& server, int scene, const std::string& panel, const std::string& joinBtn) {
    const auto period = [&] { return server.Post("/mp/game/runTimeData", {{"sceneType", scene}})["data"]; };
    const auto stones = [&] { return server.Get("/mp/tMember/info")["data"]["gemstone"].As<Decimal>(); };
    // A period whose time is below 15'000 is waited out, since the steps up to the photograph take
    // 1.1 + 1.1 + 9.5 = 11.7 seconds.
    while (period()["time"].As<int>() < 15'000)
        game.Advance(1);
    game.Advance(1.1);

    const Decimal before = stones();
    game.Tap(panel + "/roomBtnList[1]");
    game.Choose(panel + "/Dropdown", 2);
    game.Tap(panel + "/" + joinBtn);
    game.Advance(1.1);
    EXPECT_EQ(game.TextOf(panel + "/putText"), "我已投入:10");
    EXPECT_EQ(stones(), before - 10);
    game.Tap(panel + "/roomBtnList[2]");
    game.Advance(9.5);
    // The list on the panel counts from 0 and the server from 1, so roomBtnList[2] is room 3.
    EXPECT_EQ(period()["roomNum"].As<int>(), 3);
    EXPECT_GT(game.Count(panel + "/roleOther"), 5);
    game.Photograph(panel);

    game.AdvanceUntil([&] { return game.IsShown(panel + "/ResultPage"); }, 30);
    game.Settle();
    // Keeps the period's number, which is needed again for the record once the result has closed.
    const Json ask{{"periodNum", period()["periodNum"]}, {"sceneType", scene}};
    const auto struck = server.Post("/mp/game/getKillInfo", ask)["data"].As<std::vector<int>>();
    EXPECT_EQ(game.Count(panel + "/killRoomNameList"), struck.size());
    // The player wins when room 3 was not struck: {1, 5} wins, {3} loses.
    const bool hasWon = std::ranges::count(struck, 3) == 0;
    ASSERT_TRUE(game.IsShown(panel + (hasWon ? "/winGroup" : "/loseGroup")));
    const Decimal payout = hasWon ? Decimal::Parse(game.TextOf(panel + "/outCountText")).value() : 0;
    // From 100 stones, a payout of 11.5 must leave 100 - 10 + 11.5 = 101.5, and a loss 90.
    EXPECT_EQ(stones(), before - 10 + payout);
    game.AdvanceUntil([&] { return !game.IsShown(panel + "/ResultPage"); });

    game.Tap(panel + "/recordBtn");
    game.Settle();
    const std::string newest = game.TextOf(scene == 1 ? "flyUpRecord/timeText" : "godBodyRecord/timeText");
    EXPECT_THAT(newest, HasSubstr(Format("{0}回", ask["periodNum"].As<int>())));
}

} // namespace

void TourRoomGames(Game& game, LocalServer& server) {
    TapAndFade(game, "MainPanel/chooseGameBtn");
    game.Photograph("ProchPanel");
    game.TakeToasts();
    game.Tap("ProchPanel/drawBtn");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("敬请期待"));

    TapAndFade(game, "ProchPanel/flyBtn");
    PlayAPeriod(game, server, 1, "FlyUpPanel", "liveBtn");
    game.Photograph("FlyUpRecordPanel");
    game.Tap("FlyUpRecordPanel/lookBtn");
    game.Settle();
    game.Photograph("FlyUpMoreRecordPanel");
    // Scrolling past the end must have fetched more, up to 20 rows in all.
    game.ScrollPastEnd("FlyUpMoreRecordPanel/Scroll");
    game.Settle();
    EXPECT_EQ(game.Count("FlyUpMoreRecordPanel/rowTemplate"), 20);
    game.Tap("FlyUpMoreRecordPanel/closeBtn");
    game.Tap("FlyUpRecordPanel/closeBtn");
    TapAndFade(game, "FlyUpPanel/closeBtn");

    TapAndFade(game, "ProchPanel/godBtn");
    PlayAPeriod(game, server, 2, "GodBodyPanel", "joinBtn");
    game.Photograph("GodBodyRecordPanel");
    game.Tap("GodBodyRecordPanel/closeBtn");
    TapAndFade(game, "GodBodyPanel/closeBtn");

    TapAndFade(game, "ProchPanel/closeBtn");
    EXPECT_TRUE(game.IsShown("MainPanel"));
}

TEST(Tour, RoomGames) {
    LocalServer server;
    Game game(server);
    GoHome(game);
    TourRoomGames(game, server);
}
