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
