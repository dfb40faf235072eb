/*
 * Checks the panel for levels, strength and spirit power in its three modes, "0", "1" and "2". The
 * fixture's info object stands for the server's state: tests change it, and opening the panel or
 * acting on it delivers the current version. The last test uses a local server instead, where the
 * claims are counted down for real.
 */
#include "harness/Game.h"
#include "harness/LocalServer.h"
#include "ui/cultivation/AddEmpiricalValuePanel.h"

namespace {

constexpr auto LevelInfo = "/mp/tMember/levelInfo";
constexpr auto Upgrade = "/mp/tMember/upLevelOrPill";
constexpr auto Claim = "/mp/tMember/levelPoster";

struct LevelUp : testing::Test {
    void Open(const std::string& type) {
        // Loops open the panel repeatedly; closing it first makes each round start from a new
        // panel with the current info.
        PanelService::Close<AddEmpiricalValuePanel>();
        game.wire.Answer(LevelInfo, info);
        game.Open<AddEmpiricalValuePanel>(PanelLayer::PopUI, {.type = type});
        game.wire.Forget();
    }

    /// Taps the button, whose request succeeds, and returns the toasts.
    std::vector<std::string> Act(const std::string& button, const std::string& path, const std::string& type) {
        game.wire.Forget();
        game.wire.Answer(path);
        // The info is prepared again here, so whatever a test changed since opening arrives with
        // the reload after the action. That is how a test shows the state following a success.
        game.wire.Answer(LevelInfo, info);
        game.Tap(button);
        game.Settle();
        EXPECT_THAT(game.wire.Paths(), ElementsAre(path, LevelInfo, "/mp/tMember/info"));
        // The type goes out as a bare number, {"type":0}, not as a quoted text.
        EXPECT_THAT(game.wire.Bodies(path), ElementsAre(R"({"type":)" + type + "}"));
        return game.TakeToasts();
    }

    Json info =
        R"({"gameLevel": 23, "gameExp": 620, "gameNextExp": 1000, "isNeed": "1", "beans": 1500.50, "barrier": 15,
        "strength": 160, "strengthMax": 200, "strengthEffect": 30, "spiPower": 45, "spiPowerMax": 90, "spiPowerEffect": 8,
        "expPoster": 1, "expPosterMax": 1, "strengthPoster": 2, "strengthPosterMax": 2,
        "spiPowerPoster": 3, "spiPowerPosterMax": 3})"_json;
    Game game;
};

TEST_F(LevelUp, TheLevelDecidesGradeFigureAndWhetherItGoesOn) {
    // Ten levels make a grade, with the last one of each ten still inside: 20 is grade 2 and 21 is
    // grade 3. Values below 11, even negative ones, give grade 1, and grade 6 is the highest. From
    // level 60 on, the upgrade button gives way to the picture for the highest level.
    for (const auto& [level, grade] : {std::pair{INT_MIN, 1},
                                       {0, 1},
                                       {10, 1},
                                       {11, 2},
                                       {20, 2},
                                       {21, 3},
                                       {30, 3},
                                       {31, 4},
                                       {40, 4},
                                       {41, 5},
                                       {50, 5},
                                       {51, 6},
                                       {59, 6},
                                       {60, 6},
                                       {INT_MAX, 6}}) {
        SCOPED_TRACE(level);
        info.Set("gameLevel", level);
        Open("0");
        EXPECT_EQ(game.TextOf("gradeText"), Format("{0}", level));
        EXPECT_EQ(game.PictureOf("gradeImg"), Format("Image/Empirical/Empirical_{0}", grade));
        EXPECT_EQ(game.Count("players"), 1);
        EXPECT_EQ(game.Find("players").Property<std::string>("skin"), Format("grade_{0}", grade));
        EXPECT_EQ(game.IsShown("exeBtn"), level < 60);
        EXPECT_EQ(game.IsShown("maxLevelImg"), level >= 60);
        EXPECT_THAT(game.Texts("Property"), ElementsAre("经   验:", level < 60 ? "620/1000" : "已满级"));
    }
    game.Photograph("AddEmpiricalValuePanel-highest");
}

TEST_F(LevelUp, ALevelCostsCopperAndABreakthroughPills) {
    Open("0");
    EXPECT_EQ(game.TextOf("exeBtn"), "升级");
    // The trailing zero of the number in the answer is kept, so the amount is not shown as 1500.5.
    EXPECT_EQ(game.TextOf("coinNumText"), "1500.50");
    EXPECT_EQ(game.PictureOf("exeCoinImg"), "Image/Common/coin_1");

    // Set after the panel was opened, so the tap still performs a plain level-up and gives its
    // toast. The reload then turns the panel to a breakthrough, priced at the 15 pills of the
    // barrier field, and the next tap is reported as one.
    info.Set("isNeed", "0");
    EXPECT_THAT(Act("exeBtn", Upgrade, "0"), ElementsAre("升级成功"));
    EXPECT_EQ(game.Find("shengji").Property<std::string>("skin"), "1_shengji");
    EXPECT_EQ(game.TextOf("exeBtn"), "突破");
    EXPECT_EQ(game.TextOf("coinNumText"), "15");
    EXPECT_EQ(game.PictureOf("exeCoinImg"), "Image/material/3_1");

    EXPECT_THAT(Act("exeBtn", Upgrade, "0"), ElementsAre("升阶成功"));
    EXPECT_EQ(game.Find("shengji").Property<std::string>("skin"), "2_shengjie");
    EXPECT_EQ(game.AnimationOf("shengji"), "0");
    EXPECT_THAT(game.audio.sounds, Contains("升级效果").Times(2));
}

TEST_F(LevelUp, PillsRestoreStrengthAndSpiritPower) {
    // Strength is shown with its maximum, 160/200, but spirit power as the bare 45. The offer
    // shows the effect of one pill, and neither mode has the upgrade button or its animation.
    for (const auto& [type, title, bar, pill, effect, toast] :
         {std::tuple{"1", "增加体力值", "160/200", "Image/material/3_2", "30", "体力值增加成功"},
          {"2", "增加灵力值", "45", "Image/material/3_3", "8", "灵力值增加成功"}}) {
        Open(type);
        EXPECT_EQ(game.TextOf("bgText"), title);
        EXPECT_THAT(game.Texts("Property"), Contains(bar));
        EXPECT_EQ(game.PictureOf("coinImg"), pill);
        EXPECT_EQ(game.TextOf("pillOffer/numText"), effect);
        EXPECT_THAT(Act("joinBtn", Upgrade, type), ElementsAre(toast));
        EXPECT_FALSE(game.IsShown("exeBtn") || game.IsShown("shengji"));
    }
}

TEST_F(LevelUp, EachModeHasItsOwnFreeClaim) {
    for (const auto& [type, counter, toast, after] : {std::tuple{"0", "expPoster", "金币领取成功", "0/1"},
                                                      {"1", "strengthPoster", "体力值恢复成功", "0/2"},
                                                      {"2", "spiPowerPoster", "灵力值恢复成功", "0/3"}}) {
        Open(type);
        // Changed after opening, so the button is still enabled for the tap, and the empty counter
        // arrives with the reload.
        info.Set(counter, 0);
        EXPECT_THAT(Act("advertisingBtn", Claim, type), ElementsAre(toast));
        EXPECT_EQ(game.TextOf("residueText"), after);
        EXPECT_FALSE(game.IsInteractable("advertisingBtn"));
    }
}

TEST_F(LevelUp, AFreeClaimCanBeTakenWhileClaimsAreLeft) {
    // The remaining claims alone decide: 1 of 0 is still offered, while 0 and -1 are not. The text
    // shows both numbers as they came.
    for (const auto& [left, most, isOffered] : {std::tuple{3, 3, true},
                                                {2, 3, true},
                                                {1, 3, true},
                                                {0, 3, false},
                                                {-1, 3, false},
                                                {1, 0, true},
                                                {0, 0, false}}) {
        info.Set("spiPowerPoster", left);
        info.Set("spiPowerPosterMax", most);
        Open("2");
        EXPECT_EQ(game.TextOf("residueText"), Format("{0}/{1}", left, most));
        EXPECT_EQ(game.IsInteractable("advertisingBtn"), isOffered) << left << "/" << most;
    }
}

TEST(LevelUpOnTheServer, ClaimsTheFreeCopperAsOftenAsTheDayAllows) {
    LocalServer server({"--free-claims", "3"});
    Game game(server);
    game.SignIn();
    game.Open<AddEmpiricalValuePanel>(PanelLayer::PopUI, {.type = "0"});
    // Each round expects the button enabled before the tap and one claim fewer after it; the third
    // leaves 0/3 and disables it.
    for (const std::string left : {"2/3", "1/3", "0/3"}) {
        EXPECT_TRUE(game.IsInteractable("advertisingBtn"));
        game.Tap("advertisingBtn");
        game.Settle();
        EXPECT_THAT(game.TakeToasts(), ElementsAre("金币领取成功"));
        EXPECT_EQ(game.TextOf("residueText"), left);
        if (left == "2/3")
            game.Photograph("AddEmpiricalValuePanel-claimsLeft");
    }
    EXPECT_FALSE(game.IsInteractable("advertisingBtn"));
}

} // namespace
