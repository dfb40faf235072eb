/*
 * Opens the two record panels against scripted server answers and compares the texts, pictures and
 * rows they show. Each test sets its answers on game.wire before it opens a panel, since opening
 * already asks for data. Items are named by paths, with an index in brackets where a template
 * repeats.
 */
#include "harness/Game.h"
#include "ui/games/FlyUpRecordPanel.h"
#include "ui/games/GodBodyRecordPanel.h"

namespace {

constexpr const char* PeriodsPath = "/mp/game/getMemberGamePageList";

/// Periods from 100 down, ten to a page.
void ServePeriods(Game& game, int total, const Json& record) {
    // The handler is called after this function has returned, so it captures copies of total and
    // record.
    game.wire.AnswerWith(PeriodsPath, [=](const HttpRequest& request) {
        const int page = Json::Parse(request.body)["current"].As<int>();
        Json records = Json::Array();
        // Pages count from 1. With a total of 11, page 2 covers only i = 10 and holds the single
        // period 90; a page past the end is empty.
        for (int i = (page - 1) * 10; i < std::min(total, page * 10); ++i)
            records.Add(Json(record).Set("periodNum", 100 - i).Set("createTime", "08:00"));
        return Success({{"records", records}, {"total", total}});
    });
}

TEST(GameRecords, TheNewestIslandPeriodStaysWhileTheListPagesOn) {
    Game game;
    ServePeriods(game, 11, R"({"roomTitle": "太古", "killRooms": ["极寒"], "profitMoney": 12.50})"_json);
    game.Open<FlyUpRecordPanel>(PanelLayer::PopUI, {.SceneType = 1});
    EXPECT_EQ(game.TextOf("flyUpRecord/takeText"), "");
    EXPECT_EQ(game.TextOf("flyUpRecord/getText"), "12.50");
    EXPECT_EQ(game.PictureOf("flyUpRecord/selectFailImg"), "Image/Common/极寒");
    EXPECT_TRUE(game.IsShown("flyUpRecord/sucObj"));

    game.Tap("lookBtn");
    game.Settle();
    game.wire.Forget();
    // The first pull fetches page 2, which completes the 11 periods, so the second pull must send
    // nothing. Forgetting the earlier requests leaves just this one body to compare.
    for (int pull = 0; pull < 2; ++pull) {
        game.ScrollPastEnd("FlyUpMoreRecordPanel/Scroll");
        game.Settle();
    }
    EXPECT_THAT(game.wire.Bodies(PeriodsPath), ElementsAre(R"({"current":2,"size":10,"sceneType":1})"));
    EXPECT_EQ(game.TextOf("rowTemplate[10]/timeText"), "90回 08:00");
    game.Tap("FlyUpMoreRecordPanel/closeBtn");
    EXPECT_FALSE(game.IsShown("FlyUpMoreRecordPanel"));
    // Loading the older page must not replace the newest period in the panel underneath.
    EXPECT_EQ(game.TextOf("flyUpRecord/timeText"), "100回 08:00");
}

TEST(GameRecords, APlayerWithoutPeriodsHasNoListToOpen) {
    Game game;
    ServePeriods(game, 0, Json::Object());
    game.Open<FlyUpRecordPanel>(PanelLayer::PopUI, {.SceneType = 1});
    EXPECT_FALSE(game.IsShown("flyUpRecord"));
    game.Tap("lookBtn");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("暂无更多记录"));
}

TEST(GameRecords, TheRealmPanelShowsTotalsCountsAndPeriods) {
    Game game;
    game.wire.Answer("/mp/game/getInvolvedInfo", R"({"totalMoney": 240, "profitMoney": 228.50})"_json);
    // Twelve entries are served, but the panel shows nine at most.
    game.wire.Answer("/mp/game/getHundredKillInfo", std::vector(12, R"({"roomTitle": "显形境", "num": 31})"_json));
    game.wire.Answer("/mp/game/getTenKillInfo", R"([{"roomTitle": "夜游境", "num": 4}])"_json);
    game.wire.Answer(PeriodsPath, R"({"total": 2, "records": [
        {"roomTitle": "显形境", "status": 2, "totalMoney": 5, "killRooms": ["显形境", "分神境", "夺舍境"]},
        {"roomTitle": "夜游境", "killRooms": ["显形境", "分神境", "夺舍境", "不灭境"]}]})"_json);
    game.Open<GodBodyRecordPanel>(PanelLayer::PopUI, {.SceneType = 2});

    EXPECT_EQ(game.TextOf("getNumText"), "228.50");
    EXPECT_EQ(game.Count("hundredKills"), 9);
    EXPECT_EQ(game.Count("tenKills"), 1);
    EXPECT_EQ(game.TextOf("tenKills/killNum"), "x4");
    EXPECT_EQ(game.PictureOf("tenKills/roomImg"), "Image/Common/夜游境");
    EXPECT_TRUE(game.IsShown("godBodyRecord[0]/failObj"));
    EXPECT_EQ(game.TextOf("godBodyRecord[0]/joinNumText"), "5");
    EXPECT_EQ(game.Count("godBodyRecord[1]/failRooms"), 4);
    // The text sits at a different height in the two records, which differ in their status and in
    // their number of rooms, three against four.
    EXPECT_NEAR(game.Find("godBodyRecord[0]/yaowangText").Position().y, -12.7, 0.01);
    EXPECT_NEAR(game.Find("godBodyRecord[1]/yaowangText").Position().y, 7.2, 0.01);
}

} // namespace
