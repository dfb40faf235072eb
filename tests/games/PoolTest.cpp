/*
 * Checks the punch clock pool and its record list against scripted server answers: the buttons a
 * status offers, the stake that is sent, and the players, summary and pages on show. Answers are
 * set on game.wire before the panel is opened, because it reads them then; opening it again in the
 * same game shows a new state. Requests are compared in the order they were sent, counted from the
 * last Forget.
 */
#include "harness/Game.h"
#include "ui/games/HitCardPanel.h"
#include "ui/games/HitCardRecordPanel.h"

namespace {

const std::string Prices = "/mp/punchClock/getPunchClockPriceList";
const std::string Info = "/mp/punchClock/info";
const std::string Stake = "/mp/punchClock/submitPunchClock";
const std::string Periods = "/mp/punchClock/getPunchClockRecordPageList";

// Answers only the info request. A test that needs stakes to choose from has to answer Prices
// before it calls this.
void OpenPool(Game& game, int status, const std::string& isOpen = "Y") {
    game.wire.Answer(Info, Json{{"status", status}, {"isOpen", isOpen}});
    game.Open<HitCardPanel>();
}

TEST(Pool, OffersWhatTheStatusAllows) {
    struct Case {
        int status;
        std::string isOpen, apply, clock;
        bool isDue = false;
    };
    // An empty caption means that the button is hidden. The clock can be pressed only for statuses
    // 3 and 7, and 7 alone offers both buttons; -1, which is no known status, offers neither.
    const Case cases[]{{0, "N", "我要报名", ""},   {1, "Y", "继续投入", ""},           {2, "Y", "", "待打卡"},
                       {4, "Y", "", "今日已打卡"}, {5, "Y", "", "今日已打卡"},         {6, "Y", "", "未报名无法打卡"},
                       {3, "N", "", "打卡", true}, {7, "Y", "继续投入", "打卡", true}, {-1, "N", "", ""}};
    Game game;
    const auto captionOf = [&](const std::string& button) { return game.IsShown(button) ? game.TextOf(button) : ""; };
    for (const Case& pool : cases) {
        SCOPED_TRACE(pool.status);
        OpenPool(game, pool.status, pool.isOpen);
        EXPECT_EQ(captionOf("applyBtn"), pool.apply);
        // Stops the test on a mismatch, because the checks below need the clock button to be
        // there.
        ASSERT_EQ(captionOf("clockBtn"), pool.clock);
        if (!pool.clock.empty()) {
            EXPECT_EQ(game.IsInteractable("clockBtn"), pool.isDue);
            EXPECT_EQ(game.PictureOf("clockBtn"), pool.isDue ? "Image/Task/btn_lv" : "Image/Task/btn_hui");
        }
        if (pool.status > 5 || pool.status < 0)
            game.Photograph(Format("HitCardPanel-status{0}", pool.status));
    }
}

TEST(Pool, SendsTheStakeThatItShowsAndRefreshesOnlyOnSuccess) {
    Game game;
    OpenPool(game, 0);
    game.Tap("applyBtn");
    game.Settle();
    // These two requests come from opening the panel; the tap itself sent nothing.
    EXPECT_THAT(game.wire.Paths(), ElementsAre(Prices, Info)) << "there is no stake to choose";

    game.wire.Answer(Prices, "[2.5, 10.0]"_json);
    OpenPool(game, 0);
    EXPECT_THAT(game.Texts("countDown"), ElementsAre("2.5"));
    game.wire.Forget();
    game.wire.Refuse(Stake, "灵石不足");
    game.Tap("applyBtn");
    game.Settle();
    EXPECT_THAT(game.TakeToasts(), ElementsAre("灵石不足"));
    EXPECT_THAT(game.wire.Paths(), ElementsAre(Stake));

    game.wire.Answer(Stake);
    game.Choose("countDown", 1);
    game.Tap("applyBtn");
    game.Settle();
    // The stake goes out as a string. The refused attempt sent the preselected 2.5, and index 1
    // sends 10 although it was served as 10.0.
    EXPECT_THAT(game.wire.Bodies(Stake), ElementsAre(R"({"num":"2.5"})", R"({"num":"10"})"));
    // The refused stake was followed by no request at all, the accepted one by the pool's info and
    // then a member request.
    EXPECT_THAT(game.wire.Paths(), ElementsAre(Stake, Stake, Info, HasSubstr("/mp/tMember/")));
}

TEST(Pool, ShowsItsPlayersAndTodaysSummary) {
    Game game({.windowSize = {750, 1334}});
    // The summary must show the pool's own period, 128, and not the 1 inside todayInfo. Nine heads
    // are sent, of which eight are shown.
    const Json pool = R"({"periods": 128, "totalPrice": 123456789012.50, "totalPunchClockNum": 9, "myselfMoney": 2.5,
        "headList": ["", "", "", "", "", "", "", "", ""],
        "todayInfo": {"nickName": "青云门下第一逍遥自在剑仙", "profit": "11.20", "periods": 1, "punchClockNum": 4,
                      "noPunchClockNum": 5}})"_json;
    game.wire.Answer(Info, pool);
    game.Open<HitCardPanel>();
    game.Photograph("HitCardPanel-1334");
    EXPECT_EQ(game.TextOf("divisionStoneNumText"), "123456789012.50");
    EXPECT_EQ(game.TextOf("applyNumText"), "9人已报名");
    EXPECT_EQ(game.Count("headControls"), 8);
    EXPECT_THAT(game.Texts("todayBg"), ElementsAre("今日战况", "青云门下第一逍遥自在剑仙", "第128期", "瓜分灵石",
                                                   "11.20", "4人已打卡/5人未打卡"));

    // One head after eight shows that those of the previous answer do not linger.
    game.wire.Answer(Info, R"({"headList": [""], "todayInfo": null})"_json);
    game.Open<HitCardPanel>();
    EXPECT_EQ(game.Count("headControls"), 1);
    EXPECT_FALSE(game.IsShown("todayBg"));
}

TEST(PoolRecords, ShowTotalsAndAppendTheNextPage) {
    Game game;
    game.wire.Answer("/mp/punchClock/getPunchClockRecordInfo",
                     R"({"totalPrice": 30, "totalProfit": 22.40, "totalPunchNum": 11, "punchNum": 9})"_json);
    const std::vector<Json> won(10, R"({"periodNum": 9, "price": 2.5, "profit": 2.80})"_json);
    game.wire.Answer(Periods, Json{{"records", won}, {"total", 11}});
    game.Open<HitCardRecordPanel>();
    EXPECT_EQ(game.TextOf("putText"), "30");
    EXPECT_EQ(game.TextOf("awardText"), "22.40");
    EXPECT_EQ(game.TextOf("timeText"), "11");
    EXPECT_EQ(game.TextOf("dayText"), "9");

    // Page 1 is already loaded, so this answer is the one that page 2 receives.
    game.wire.Answer(Periods, R"({"records": [{"periodNum": 1, "price": 10, "profit": 0.00}], "total": 11})"_json);
    // Ten of 11 records are there, so the first pull asks for page 2 and the second for nothing.
    // The new record is appended as row 10 and row 0 stays as it was.
    for (int pull = 0; pull < 2; ++pull) {
        game.ScrollPastEnd("Scroll");
        game.Settle();
    }
    EXPECT_THAT(game.wire.Bodies(Periods), ElementsAre(R"({"current":1,"size":10})", R"({"current":2,"size":10})"));
    EXPECT_THAT(game.Texts("rowTemplate[0]"), ElementsAre("第9期", "投入", "2.5", "奖励", "2.80"));
    EXPECT_THAT(game.Texts("rowTemplate[10]"), ElementsAre("第1期", "投入", "10", "奖励", "未打卡"));
}

} // namespace
