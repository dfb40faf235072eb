/*
 * Tours the furnace, the skills and the player's growth in one signed-in game. Press taps and
 * settles; Act also expects a toast and waits for it to go. Furnace, skills and growth share one
 * player, so what a step spends or gains is still there for the next one. Stones and copper are
 * therefore compared with a value read just before, not with fixed totals.
 */
#include "core/OmbrelApp.h"
#include "model/UserInfoModel.h"
#include "tour/Tours.h"

namespace {

void Press(Game& game, const std::string& path) {
    game.Tap(path);
    game.Settle();
}

/// Presses the button, expects that toast, and waits until it has gone.
void Act(Game& game, const std::string& path, const std::string& toast) {
    // Old toasts are thrown away first, or one left from an earlier step with the same words would
    // satisfy the check.
    game.TakeToasts();
    Press(game, path);
    EXPECT_THAT(game.TakeToasts(), Contains(toast)) << path;
    game.Advance(2);
}

// Refines six pills and hastens them twice, first by an advertisement and then with stones. The
// main furnace button has two roles: on an idle furnace it opens the choice of pills, and when the
// batch is done it collects it.
void RefineAndHasten(Game& game) {
    Press(game, "RefiningDanPanel/refiningDanBtn");
    EXPECT_EQ(game.Count("RefiningDanInfo"), 9);
    game.Photograph("SelectDanPanel");
    Press(game, "SelectDanPanel/dropBtn");
    Press(game, "DropRecordPanel/closeBtn");

    Press(game, "RefiningDanInfo[1]/refiningBtn");
    game.Type("SelectNumPanel/input", "6");
    game.Photograph("SelectNumPanel");
    Act(game, "SelectNumPanel/sureBtn", "操作成功");
    Press(game, "SelectDanPanel/closeBtn");

    Press(game, "RefiningDanPanel/speedUpBtn");
    EXPECT_EQ(game.TextOf("neediconNumText"), "X6");
    game.Photograph("SpeedUpPanel");
    Act(game, "SpeedUpPanel/advertisingBtn", "加速成功");
    EXPECT_EQ(game.TextOf("RefiningDanPanel/danNumText"), "筑基丹X6");
    game.Photograph("RefiningDanPanel-refining");

    const Decimal stones = GetModel<UserInfoModel>().UserInfoDate->gemstone;
    Press(game, "RefiningDanPanel/speedUpBtn");
    // The advertisement just used leaves two of three.
    EXPECT_EQ(game.TextOf("SpeedUpPanel/residueText"), "2/3");
    Act(game, "SpeedUpPanel/iconBtn", "加速成功");
    EXPECT_EQ(GetModel<UserInfoModel>().UserInfoDate->gemstone, stones - 4);
    game.Photograph("RefiningDanPanel-done");
    Act(game, "RefiningDanPanel/refiningDanBtn", "领取成功");
}

// Takes the other way in, from a pill on the furnace panel itself, and lets the time run out
// instead of hastening. AdvanceUntil gets 25 as its own limit because the batch has to finish
// within the wait. The furnace must be empty, so this follows the collecting in RefineAndHasten.
void RefineAndWait(Game& game) {
    Press(game, "upDan/danBtn[0]/_danBtn");
    Press(game, "SelectNumPanel/addBtn");
    Act(game, "SelectNumPanel/sureBtn", "操作成功");
    game.AdvanceUntil([&game] { return game.IsShown("RefiningDanPanel/getImg"); }, 25);
    Act(game, "RefiningDanPanel/refiningDanBtn", "领取成功");
}

void VisitFurnace(Game& game) {
    Press(game, "NavigationPanel/ldBtn");
    game.Photograph("RefiningDanPanel");
    Press(game, "downDan/danBtn[4]/_danBtn");
    // This button leaves for the main panel and must take both the number panel and the furnace
    // panel with it. QuietHome follows each return, as automatic attack or a pop-up at home could
    // disturb the next taps.
    Press(game, "SelectNumPanel/dtBtn");
    EXPECT_TRUE(game.IsShown("MainPanel"));
    EXPECT_FALSE(game.IsShown("SelectNumPanel") || game.IsShown("RefiningDanPanel"));
    QuietHome(game);

    Press(game, "NavigationPanel/ldBtn");
    RefineAndHasten(game);
    RefineAndWait(game);
    Press(game, "NavigationPanel/dtBtn");
    QuietHome(game);
}

void TrainSkill(Game& game) {
    Press(game, "MainPanel/skillInfoBtn");
    EXPECT_EQ(game.Count("SkillInfoPanel/rowTemplate"), 6);
    EXPECT_THAT(game.PictureOf("SkillInfoPanel/rowTemplate[1]/propertyImg"), HasSubstr("element_2"));
    game.Photograph("SkillInfoPanel");
    Press(game, "SkillInfoPanel/closeBtn");

    const std::string slot = "MainPanel/skills[1]/actionBtn";
    Press(game, slot);
    const std::string level = game.TextOf("SkillPanel/levelText");
    game.Photograph("SkillPanel");
    Act(game, "SkillPanel/learnBtn", "操作成功！");
    // The button names what a tap will do. A skill that is on offers 关闭, and after that tap 开启, so
    // the two rounds leave it switched on again.
    for (const auto* offer : {"关闭", "开启"}) {
        Press(game, slot);
        EXPECT_NE(game.TextOf("SkillPanel/levelText"), level);
        EXPECT_EQ(game.TextOf("SkillPanel/openBtn"), offer);
        Act(game, "SkillPanel/openBtn", "操作成功！");
    }
}

void Grow(Game& game) {
    const std::string panel = "AddEmpiricalValuePanel";
    Press(game, "MainPanel/exeProperty/actionBtn");
    game.Photograph(panel);
    Act(game, panel + "/exeBtn", "升级成功");
    // The same button now brings the breakthrough page, so no success toast is expected here.
    Press(game, panel + "/exeBtn");
    game.Photograph(panel + "-breakthrough");
    EXPECT_EQ(game.TextOf(panel + "/gradeText"), "31");
    const Decimal copper = GetModel<UserInfoModel>().UserInfoDate->beans;
    Act(game, panel + "/advertisingBtn", "金币领取成功");
    // At least 10000 more, not exactly, so copper from another source does not fail the check.
    EXPECT_GE(GetModel<UserInfoModel>().UserInfoDate->beans, copper + 10000);
    Press(game, panel + "/closeBtn");

    // Strength and spirit share the panel and its buttons with experience; only the bar tapped
    // decides which one is shown. The toasts are built from the name, such as 体力值增加成功 for joining
    // and 体力值恢复成功 for the advertisement, which can then not be tapped again.
    for (const auto& [bar, photo, name] :
         {std::tuple{"powerProperty", "-strength", "体力值"}, {"mpProperty", "-spirit", "灵力值"}}) {
        Press(game, Format("MainPanel/{0}/actionBtn", bar));
        game.Photograph(panel + photo);
        const auto before = game.Texts(panel + "/Property");
        Act(game, panel + "/joinBtn", Format("{0}增加成功", name));
        EXPECT_NE(game.Texts(panel + "/Property"), before);
        Act(game, panel + "/advertisingBtn", Format("{0}恢复成功", name));
        EXPECT_FALSE(game.IsInteractable(panel + "/advertisingBtn"));
        Press(game, panel + "/closeBtn");
    }
}

} // namespace

void TourCultivation(Game& game, LocalServer&) {
    VisitFurnace(game);
    TrainSkill(game);
    Grow(game);
}
