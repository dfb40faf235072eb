/*
 * Drives two ranking views against scripted answers and checks both the request bodies and what is
 * drawn from the replies. The boards opened from the buttons are checked by caption and query, the
 * page by its rows, its podium and the player's own record. Answers are scripted before the view
 * opens or a button is pressed, because that is when the list is fetched. Each test builds its own
 * Game, so no script or recorded request passes from one to the next.
 */
#include "harness/Game.h"
#include "harness/LocalServer.h"
#include "ui/games/RankPage.h"
#include "ui/games/RankedPanel.h"

namespace {

const std::string Ranking = "/mp/tMember/rankingList";

// Settles after the tap, so a caller can check texts and requests on its next line.
void Press(Game& game, const std::string& path) {
    game.Tap(path);
    game.Settle();
}

TEST(Rankings, EachBoardAsksForItsOwnSceneAndRules) {
    struct Case {
        std::string button, title, figure, body, article;
    };
    // An empty article marks a board whose rules are not opened; the flyBtn board, for one, asks
    // for scene 2, type 1 and article 5.
    const Case cases[]{{"powerBtn", "战力排行榜", "当前角色战力", R"({"sceneType":"0","type":null})", ""},
                       {"recruitBtn", "招募排行榜", "当前邀请人数", R"({"sceneType":"1","type":null})", ""},
                       {"flyBtn", "渡劫飞仙排行榜", "获得奖励数额", R"({"sceneType":"2","type":"1"})", R"({"id":5})"},
                       {"godBtn", "神尊护体排行榜", "获得奖励数额", R"({"sceneType":"3","type":"1"})", R"({"id":4})"}};
    Game game({.windowSize = {750, 1700}});
    // The answer is empty, so the captions checked below must come from the button that was
    // pressed.
    game.wire.Answer(Ranking, Json::Object());
    game.Open<RankedPanel>(PanelLayer::Common);
    game.Photograph("RankedPanel-1700");
    EXPECT_EQ(GameManage::CurPanel, "RankedPanel");
    for (const Case& board : cases) {
        // ElementsAre expects exactly one body, so the requests of the board before must be
        // dropped first.
        game.wire.Forget();
        Press(game, board.button);
        EXPECT_EQ(game.TextOf("titleText"), board.title);
        EXPECT_EQ(game.TextOf("contentTitle3"), board.figure);
        EXPECT_THAT(game.wire.Bodies(Ranking), ElementsAre(board.body));
        if (!board.article.empty()) {
            Press(game, "ruleBtn");
            EXPECT_THAT(game.wire.Bodies("/mp/baseConfig/contentInfo"), ElementsAre(board.article));
            // The rules and the board under them each have a closeBtn; the path picks the one on
            // the rules.
            Press(game, "RankTipPanel/closeBtn");
        }
        Press(game, "closeBtn");
    }
}

TEST(Rankings, TheFirstThreeGetMedalsAndFrames) {
    Game game;
    // Ranks 2 and 3 come without name or profit and must still get their medals. The profits also
    // test the number format: 30.0 is shown as 30, while 123456789012.5 keeps its half.
    game.wire.Answer(Ranking, R"({"num": 12, "nickName": "我", "totalProfit": 30.0, "time": "08:00", "rankingList": [
        {"rank": 1, "nickName": "青云门下第一逍遥自在剑仙", "totalProfit": 123456789012.5},
        {"rank": 2}, {"rank": 3}, {"rank": 4, "nickName": "丁", "totalProfit": 2.5}]})"_json);
    game.Open<RankPage>();
    game.Photograph("RankPage-long");
    for (int rank = 1; rank <= 3; ++rank) {
        // Rows count from 0 and ranks from 1, so rank 3 is rowTemplate[2] with rank_icon_3.
        const std::string row = Format("rowTemplate[{0}]/", rank - 1);
        EXPECT_EQ(game.PictureOf(row + "rankImg"), Format("Image/Common/rank_icon_{0}", rank));
        EXPECT_EQ(game.PictureOf(row + "mask"), Format("Image/Common/txk_{0}", rank));
        EXPECT_FALSE(game.IsShown(row + "rankIdText"));
    }
    EXPECT_THAT(game.Texts("_RankPerson[0]"), ElementsAre("青云门下第一逍遥自在剑仙", "123456789012.5"));
    EXPECT_THAT(game.Texts("rowTemplate[3]"), ElementsAre("4", "丁", "2.5"));
    EXPECT_FALSE(game.IsShown("rowTemplate[3]/rankImg"));
    EXPECT_THAT(game.Texts("myRankRecord"), ElementsAre("12", "我", "30"));
    EXPECT_EQ(game.TextOf("updateTimeText"), "更新时间：08:00");
}

TEST(Rankings, AnotherWeekLeavesNothingOfTheEarlierOne) {
    LocalServer server;
    Game game(server);
    game.SignIn();
    game.Open<RankPage>();
    EXPECT_TRUE(game.IsChosen("curWeekBtn"));
    // The first list must show a picture other than the default head, or the check for that head
    // after the switch would prove nothing.
    EXPECT_NE(game.PictureOf("_RankPerson[0]/img"), "Image/Common/head");

    game.wire.Answer(Ranking, R"({"num": 1, "rankingList": [{"rank": 1, "nickName": "甲"}]})"_json);
    Press(game, "lastWeekBtn");
    EXPECT_EQ(game.wire.Bodies(Ranking).back(), R"({"sceneType":"3","type":"2"})");
    EXPECT_FALSE(game.IsChosen("curWeekBtn"));
    EXPECT_EQ(game.Count("rowTemplate"), 1);
    EXPECT_EQ(game.Count("_RankPerson"), 1);
    EXPECT_EQ(game.PictureOf("_RankPerson/img"), "Image/Common/head");

    // This answer has no rankingList at all, and a num of 0 means unranked: a text replaces the
    // medal and the frame falls back to txk_4.
    game.wire.Answer(Ranking, R"({"num": 0, "nickName": "我"})"_json);
    Press(game, "curWeekBtn");
    game.Photograph("RankPage-empty");
    EXPECT_EQ(game.wire.Bodies(Ranking).back(), R"({"sceneType":"3","type":"1"})");
    EXPECT_EQ(game.TextOf("myRankRecord/rankIdText"), "未上榜");
    EXPECT_FALSE(game.IsShown("myRankRecord/rankImg"));
    EXPECT_EQ(game.PictureOf("myRankRecord/mask"), "Image/Common/txk_4");
}

} // namespace
