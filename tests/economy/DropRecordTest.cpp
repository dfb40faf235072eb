/*
 * Opens the drop record panel in a simulated Game and checks what its rows show and when it asks
 * for more. Scripted answers on game.wire cover the row contents and a page far longer than
 * requested; a LocalServer stands behind the last test. A test sets its answers before opening the
 * panel, because opening sends the first request.
 */
#include "ui/economy/DropRecordPanel.h"

#include "harness/Game.h"
#include "harness/LocalServer.h"

namespace {

TEST(DropRecords, ShowEachChangeWithItsItem) {
    Game game;
    game.wire.Answer("/mp/tMemberBack/getBackRecordPageList", Page(R"([
        {"title": "灵石", "num": 25, "type": "1", "createTime": "2026-03-01 08:00:00"},
        {"title": "寒潭莲", "num": 3, "type": "2", "configId": 4}])"_json,
                                                                   2));
    game.Open<DropRecordPanel>();

    EXPECT_THAT(game.Texts("rowTemplate[0]"), ElementsAre("灵石", "2026-03-01 08:00:00", "X25"));
    EXPECT_EQ(game.PictureOf("rowTemplate[0]/coinImg"), "Image/Common/coin_2");
    EXPECT_EQ(game.PictureOf("rowTemplate[1]/coinImg"), "Image/material/2_4");
    EXPECT_EQ(game.PictureOf("rowTemplate[1]/coinBgImg"), "Image/materialBg/n_2");
}

TEST(DropRecords, ALongPageFillsWholeBeforeTheNextIsAskedFor) {
    constexpr auto Records = "/mp/tMemberBack/getBackRecordPageList";
    Game game;
    game.wire.AnswerWith(Records, [](const HttpRequest& request) {
        const int current = Json::Parse(request.body)["current"].As<int>();
        Json records = Json::Array();
        // The first page holds 500 records although 10 are asked for, so its rows take many frames
        // to appear. The number names page and row: 1499 is the last of page 1, 2000 the first of
        // page 2.
        for (int row = 0; row < (current == 1 ? 500 : 30); ++row)
            records.Add({{"title", "灵石"}, {"num", current * 1000 + row}, {"type", "1"}});
        return Success(Page(records, 1000, current));
    });
    game.Open<DropRecordPanel>();
    // Needed for the next check: the pull past the end must come while rows are still missing.
    ASSERT_LT(game.Count("rowTemplate"), 400);
    game.ScrollPastEnd("DropRecordPanel/Scroll");
    EXPECT_THAT(game.wire.Bodies(Records), SizeIs(1)) << "no later page while this one fills";

    game.AdvanceUntil([&] { return game.Count("rowTemplate") == 500; });
    game.ScrollPastEnd("DropRecordPanel/Scroll");
    game.Settle();
    const auto bodies = game.wire.Bodies(Records);
    // Later pages may follow during Settle, so only the second request is pinned.
    ASSERT_THAT(bodies, testing::SizeIs(testing::Ge(2)));
    EXPECT_EQ(bodies[1], R"({"current":2,"size":10})");
    EXPECT_EQ(game.TextOf("rowTemplate[499]/coinNumText"), "X1499");
    EXPECT_EQ(game.TextOf("rowTemplate[500]/coinNumText"), "X2000") << "the next page after the whole first";
}

TEST(DropRecords, PageThroughTheLocalServersHistory) {
    LocalServer server;
    Game game(server);
    game.SignIn();
    game.Open<DropRecordPanel>();
    game.Photograph("DropRecordPanel");
    EXPECT_EQ(game.Count("rowTemplate"), 10);

    game.Drag("DropRecordPanel/Scroll", {0, 400});
    game.Settle();
    EXPECT_EQ(game.Count("rowTemplate"), 20);

    game.Tap("DropRecordPanel/closeBtn");
    game.Settle();
    EXPECT_FALSE(game.IsShown("DropRecordPanel"));
}

} // namespace
