/*
 * Checks the skill panels from the data they are given: which buttons a skill's state allows, what
 * its price looks like, when the panel closes, and how the list of skills follows its model. Data
 * enters either as a panel argument or by setting the shared models, and the results are read from
 * the texts and pictures on screen and from the requests sent.
 */
#include "core/OmbrelApp.h"
#include "harness/Game.h"
#include "model/SkillModel.h"
#include "model/UserInfoModel.h"
#include "ui/cultivation/SkillInfoPanel.h"
#include "ui/cultivation/SkillPanel.h"

namespace {

// A learned skill with a fractional price and one dropped item. The item's type 2 and configId 4
// give picture 2_4, and nextLevelType "1" gives the stone coin. Designators have to follow the
// order in which SkillConfig declares its members.
SkillConfig Blaze() {
    return {.id = 2,
            .isActivate = "0",
            .memberLevel = 3,
            .memberSpiPower = 7,
            .nextLevel = 12.5,
            .nextLevelType = "1",
            .release = 40,
            .title = "烈焰诀",
            .skillLevelPropConfigQueryResps = {{.configId = 4, .num = 2, .title = "寒潭莲", .type = "2"}}};
}

TEST(Skills, OfferWhatTheirStateAllows) {
    struct Case {
        std::string isActivate, isOpen;
        int level, neededPlayerLevel;
        std::vector<std::string> buttons;
    };
    // The player is at level 20, so a need of 20 suffices and 21 does not. "0" in isActivate means
    // learned, and "0" in isOpen means switched on, which offers 关闭. Level 5 can still rise while
    // 6 and 7 are full, and being full outweighs a player level that is too low, as the last case
    // shows.
    const std::vector<Case> cases{{"0", "0", 3, 20, {"关闭", "升级"}},   {"0", "1", 5, 20, {"开启", "升级"}},
                                  {"1", "0", 0, 20, {"学习"}},           {"1", "0", 0, 21, {"等级不足"}},
                                  {"0", "0", 6, 20, {"关闭", "已满级"}}, {"0", "0", 7, 21, {"关闭", "已满级"}}};
    Game game;
    GetModel<UserInfoModel>().UserInfoDate.Set({.gameLevel = 20});
    for (const Case& given : cases) {
        // The panel is opened again without being closed, so buttons of the case before must not
        // linger.
        game.Open<SkillPanel>(PanelLayer::PopUI, {.PanelData = {.isActivate = given.isActivate,
                                                                .isOpen = given.isOpen,
                                                                .memberLevel = given.level,
                                                                .gameLevel = given.neededPlayerLevel}});
        EXPECT_EQ(game.Texts("actions"), given.buttons);
    }
}

TEST(Skills, ShowTheirPriceAndCloseAsSoonAsTheyAsk) {
    Game game;
    for (const auto& [button, path] :
         {std::pair{"learnBtn", "/mp/tMemberSkill/getUpSkill"}, {"openBtn", "/mp/tMemberSkill/isClose"}}) {
        // The answer is held back to prove that the panel closes on sending and does not wait for
        // the server. It is released at the end of the round.
        game.wire.Hold(path);
        game.Open<SkillPanel>(PanelLayer::PopUI, {.PanelData = Blaze()});
        EXPECT_THAT(game.Texts("heading"), ElementsAre("烈焰诀", "Lv.3", HasSubstr("灵力"), "7"));
        EXPECT_THAT(game.Texts("Content"), ElementsAre("2", "寒潭莲"));
        EXPECT_EQ(game.TextOf("stoneNumText"), "12.5");
        EXPECT_EQ(game.PictureOf("coinImg"), "Image/Common/coin_2");

        game.Tap(button);
        game.Settle();
        EXPECT_THAT(game.wire.Bodies(path), ElementsAre(R"({"skillId":2})"));
        EXPECT_FALSE(game.IsShown("SkillPanel"));
        game.wire.Reply(path, Success());
        game.Settle();
    }
}

TEST(Skills, TheOverviewFollowsBothLists) {
    Game game;
    auto& skills = GetModel<SkillModel>();
    skills.SkillConfigList.Set({.records = {Blaze(), Blaze()}});
    // The drop list comes from the server on opening, while the skills are set in the model
    // beforehand. This drop names neither type nor configId and is shown with the copper coin.
    game.wire.Answer("/mp/tMemberSkill/getSkillDropList", R"([{"title": "铜币", "num": 500}])"_json);
    game.Open<SkillInfoPanel>();
    EXPECT_EQ(game.Count("rowTemplate"), 2);
    EXPECT_EQ(game.TextOf("rowTemplate[1]/timesText"), "每天释放次数:40");
    EXPECT_EQ(game.PictureOf("rowTemplate[1]/danImage"), "Image/material/2_4");
    EXPECT_EQ(game.PictureOf("GoodsContent/danImage"), "Image/Common/coin_1");

    skills.SkillConfigList.Set({.records = {Blaze()}});
    skills.SkillDropList.Set({});
    // The rows are counted right after the change, with no time passing: setting the model updates
    // the panel at once.
    EXPECT_EQ(game.Count("rowTemplate"), 1);
    EXPECT_THAT(game.Texts("GoodsContent"), IsEmpty());

    // Every item that a skill drops has its tile, and every skill its row.
    SkillConfig rich = Blaze();
    rich.skillLevelPropConfigQueryResps.resize(20, rich.skillLevelPropConfigQueryResps.front());
    // A number of its own marks the last of the 20 items, so the text read below proves that the
    // final tile of the final row, of 400 in all, shows its own data.
    rich.skillLevelPropConfigQueryResps.back().num = 77;
    skills.SkillConfigList.Set({.records = std::vector(20, rich)});
    game.Advance(0.2);
    EXPECT_EQ(game.Count("rowTemplate"), 20);
    EXPECT_EQ(game.Count("rowTemplate[19]/tileTemplate"), 20);
    EXPECT_EQ(game.TextOf("rowTemplate[19]/tileTemplate[19]/danNumText"), "77");
    game.Photograph("SkillInfoPanel-manyDrops");
}

} // namespace
