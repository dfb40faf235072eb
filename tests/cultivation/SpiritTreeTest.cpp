/*
 * Plays the spirit tree and its record list: fruits hang, fly off when picked and are claimed from
 * the server, and records are searched and loaded page by page. What the tree shows comes from the
 * latest answer to its info request, so tests change that answer after opening to decide what a
 * refresh brings. Time is advanced in small steps, because picking one fruit and collecting them
 * all send their requests at different moments of the flight.
 */
#include "harness/Game.h"
#include "ui/cultivation/MySpiritTreePanel.h"
#include "ui/cultivation/SpiritTreeRecordPanel.h"

namespace {

const std::string Tree = "/mp/tMemberSpirit/spiritInfo";
const std::string Pick = "/mp/tMemberSpirit/receiveFruit";
const std::string Records = "/mp/tMemberSpirit/spiritProfferInfo";

struct SpiritTree : testing::Test {
    // Changes just the answer to the next request. A tree that is already open keeps its fruits
    // until it asks again.
    void Grow(int fruits) {
        game.wire.Answer(Tree, {{"num", fruits}, {"dayPower", 2.5}, {"allPower", 30}, {"currents", 7}});
    }

    void OpenWith(int fruits) {
        Grow(fruits);
        game.wire.Answer(Pick);
        game.Open<MySpiritTreePanel>();
    }

    std::size_t Hanging() const { return game.Count("FruitParent/fruitTemplate"); }

    Game game;
};

TEST_F(SpiritTree, HangsAtMostTenFruitsEachOnItsSpot) {
    // The number shown stays the true 13, though there are spots for ten.
    OpenWith(13);
    EXPECT_THAT(game.Texts("MySpiritTreePanel"), testing::IsSupersetOf({"13", "2.5", "30", "7"}));
    // The loop below indexes the fruits, so a wrong count has to end the test here.
    ASSERT_EQ(Hanging(), 10);
    for (int spot = 0; spot < 10; ++spot) {
        const Vec2 fruit = game.FindAll("fruitTemplate")[spot].WorldPosition();
        const Vec2 wanted = game.FindAll("posList")[spot].WorldPosition();
        EXPECT_NEAR(fruit.x, wanted.x, 1);
        EXPECT_NEAR(fruit.y, wanted.y, 1);
    }
}

TEST_F(SpiritTree, APickedFruitFliesOnThroughTheRefreshAndCannotBePickedAgain) {
    OpenWith(1);
    // Set after opening, so the refresh that follows the pick reports an empty tree while the
    // fruit is still in the air.
    Grow(0);
    game.Tap("fruitTemplate/actionBtn");
    game.Settle();
    EXPECT_EQ(game.TextOf("fruitNumText"), "0");
    // Aims at the fruit where it is now, in mid-flight. The single request below shows that this
    // tap was ignored.
    game.TapAt(game.Find("fruitTemplate").WorldPosition());
    game.Advance(0.7);
    EXPECT_THAT(game.wire.Bodies(Pick), ElementsAre(R"({"type":"0"})"));
    EXPECT_FALSE(game.IsShown("fruitTemplate"));
}

TEST_F(SpiritTree, CollectingAllAsksAfterTheFlightEvenWithNoFruit) {
    OpenWith(3);
    Grow(0);
    game.Tap("getFruitBtn");
    // At 0.9 seconds the fruits are still flying and nothing has been asked yet, unlike a single
    // pick, whose request goes at once.
    game.Advance(0.9);
    EXPECT_THAT(game.wire.Bodies(Pick), IsEmpty());
    game.Settle();
    EXPECT_FALSE(game.IsShown("fruitTemplate"));
    EXPECT_EQ(game.TextOf("fruitNumText"), "0");

    // With an empty tree the request is still sent, and the log, which was never cleared, then
    // holds both. Type "1" means all fruits, "0" a single one.
    game.Tap("getFruitBtn");
    game.Advance(1.2);
    EXPECT_THAT(game.wire.Bodies(Pick), ElementsAre(R"({"type":"1"})", R"({"type":"1"})"));
}

TEST_F(SpiritTree, MayBeClosedWhileFruitsFly) {
    OpenWith(3);
    game.Tap("fruitTemplate[0]/actionBtn");
    game.Settle();
    game.Tap("getFruitBtn");
    game.Tap("closeBtn");
    EXPECT_FALSE(game.IsShown("MySpiritTreePanel"));
    // Two seconds outlast the flight. The one request is that of the single pick, since closing
    // the panel drops the one that collecting all would have sent.
    game.Advance(2);
    EXPECT_FALSE(game.IsShown("fruitTemplate"));
    EXPECT_THAT(game.wire.Bodies(Pick), SizeIs(1));
}

TEST_F(SpiritTree, RecordsKeepTheirSearchWhilePaging) {
    game.wire.AnswerWith(Records, [](const HttpRequest& request) {
        Json records = Json::Array();
        for (int row = 0; row < 10; ++row)
            records.Add(R"({"inviteCode": "77", "qq": "123", "wx": "abc", "dayPower": 1.5})"_json);
        // The page asked for is echoed back. With 25 records in pages of 10 there are three pages.
        return Success(Page(records, 25, Json::Parse(request.body)["current"].As<int>()));
    });
    game.Open<SpiritTreeRecordPanel>();
    game.Type("searchIdInput", "77");
    game.Tap("searchBtn");
    // Four turns are one more than it takes to pass the end: the first two load pages 2 and 3, and
    // the others must ask for nothing.
    for (int turn = 0; turn < 4; ++turn) {
        game.Settle();
        game.ScrollPastEnd("Scroll");
    }
    EXPECT_THAT(game.wire.Bodies(Records),
                ElementsAre(R"({"current":1,"devoteId":null,"size":10})", R"({"current":1,"devoteId":"77","size":10})",
                            R"({"current":2,"devoteId":"77","size":10})",
                            R"({"current":3,"devoteId":"77","size":10})"));
    EXPECT_THAT(game.Texts("rowTemplate[0]"), testing::IsSupersetOf({"ID:77", "1.5"}));
    game.Tap("rowTemplate[0]/copyBtn1");
    EXPECT_EQ(game.device.clipboard, "123");
    game.Tap("rowTemplate[0]/copyBtn2");
    EXPECT_EQ(game.device.clipboard, "abc");
    EXPECT_THAT(game.TakeToasts(), Contains("复制成功"));

    game.wire.Answer(Records, Page(Json::Array(), 0));
    game.Type("searchIdInput", "  ");
    game.Tap("searchBtn");
    game.Settle();
    EXPECT_THAT(game.wire.Bodies(Records).back(), HasSubstr(R"("devoteId":null)"));
    EXPECT_THAT(game.TakeToasts(), ElementsAre("暂无记录"));
    // Blanks beyond ASCII count as empty too: the ideographic space, the no-break space, the
    // paragraph separator and the tab.
    for (const char* blank : {"\u3000", "\u00A0\u2029\t"}) {
        game.Type("searchIdInput", blank);
        game.Tap("searchBtn");
        game.Settle();
        EXPECT_THAT(game.wire.Bodies(Records).back(), HasSubstr(R"("devoteId":null)"));
    }
    // U+FEFF does not count as a blank, so it is sent as a search. The raw string expects it in
    // escaped form, as six ASCII characters.
    game.Type("searchIdInput", "\uFEFF");
    game.Tap("searchBtn");
    game.Settle();
    EXPECT_THAT(game.wire.Bodies(Records).back(), HasSubstr(R"("devoteId":"\uFEFF")"));
    // Drops the toasts of the searches since the last check.
    game.TakeToasts();
    EXPECT_EQ(game.Count("rowTemplate"), 0);
    EXPECT_TRUE(game.Find("Scroll").Property<bool>("empty"));
    EXPECT_THAT(game.Texts("Scroll"), IsEmpty());
    game.Photograph("SpiritTreeRecordPanel-empty");

    game.audio.sounds.clear();
    game.Tap("closeBtn");
    EXPECT_THAT(game.audio.sounds, IsEmpty());
}

} // namespace
