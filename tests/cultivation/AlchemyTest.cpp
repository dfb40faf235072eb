/*
 * Plays pill refining through its four panels, from the furnace to the recipe list, the quantity
 * and the speed-up. The fixture prepares server answers, opens a panel or sends a command, lets
 * the game settle, and the tests then check what is shown and which requests went out. Helpers
 * that load the furnace clear the request record afterwards, so later checks on paths see just
 * what the test itself caused. An answer has to be prepared before the step that requests it.
 */
#include "command/AlchemyCommands.h"
#include "harness/Game.h"
#include "ui/cultivation/RefiningDanPanel.h"
#include "ui/cultivation/SelectDanPanel.h"
#include "ui/cultivation/SelectNumPanel.h"
#include "ui/cultivation/SpeedUpPanel.h"

namespace {

constexpr auto Info = "/mp/tMemberAlchemy/alchemyInfo";
constexpr auto Most = "/mp/tMemberAlchemy/maxAlchemy";
constexpr auto Refine = "/mp/tMemberAlchemy/alchemy";
constexpr auto Prices = "/mp/tMemberAlchemy/hastenInfo";
constexpr auto Hasten = "/mp/tMemberAlchemy/hastenAlchemy";
constexpr auto Collect = "/mp/tMemberAlchemy/receivePill";

/// Four pills of 25 seconds each.
Json Furnace(const std::string& status, std::int64_t milliseconds = 0) {
    // A batch lasts 4 × 25 = 100 seconds, the base for the progress values below. The pills arrive
    // as 12, 7, 3, while the panels show two of them, 3 before 7. Status "0" is an idle furnace,
    // "1" a running one and "2" a batch ready to collect.
    return R"({"num": 4, "oneTimes": 25, "pillTitle": "凝神丹", "poster": 1, "posterMax": 3, "pillInfoResps": [
        {"pillId": 12, "pillTitle": "无名丹"},
        {"pillId": 7, "pillTitle": "化神丹", "amount": 4, "type": "1"},
        {"pillId": 3, "pillTitle": "凝神丹", "amount": 12.5, "type": "0", "times": 25, "content": "恢复灵力",
         "propInfoResps": [{"id": 7, "title": "百年人参", "num": 3}, {"id": 8, "title": "朱果", "num": 2}]}]})"_json
        .Set("status", status)
        .Set("times", milliseconds);
}

struct Alchemy : testing::Test {
    void OpenFurnace(const std::string& status, std::int64_t milliseconds = 0) {
        // The panel asks for its state while opening, so the answer has to be in place first.
        // Forgetting the requests afterwards keeps that load out of later path checks.
        game.wire.Answer(Info, Furnace(status, milliseconds));
        game.Open<RefiningDanPanel>(PanelLayer::Common);
        game.wire.Forget();
    }

    // Brings a new server state to a furnace panel that is already open, by the same command the
    // game uses to refresh it.
    void Report(const Json& furnace) {
        game.wire.Answer(Info, furnace);
        SendCommand<MyCommandList::GetAlchemyInfoCommand>();
        game.Settle();
        game.wire.Forget();
    }

    void TapAndSettle(const std::string& path) {
        game.Tap(path);
        game.Settle();
    }

    // Reaches the quantity panel through the upper pill, which is number 3 at 12.5 each; the
    // argument is the largest quantity the server allows.
    void OpenQuantity(int most) {
        OpenFurnace("0");
        game.wire.Answer(Most, most);
        TapAndSettle("upDan/_danBtn");
    }

    // Opens the speed-up on its own, with no furnace beneath it. One minute costs 2 stones and an
    // advert is worth 1.5 minutes.
    void OpenSpeedUp(std::int64_t milliseconds, int used = 0, int allowed = 1) {
        game.wire.Answer(Prices, R"({"minute": 2, "posters": 1.5})"_json);
        game.Open<SpeedUpPanel>(PanelLayer::PopUI,
                                {.panelData = {.poster = used, .posterMax = allowed}, .times = milliseconds});
    }

    double Progress() const { return game.Find("Property/slider").Property<double>("share"); }

    Game game;
};

TEST_F(Alchemy, TheFurnaceShowsEachOfItsStates) {
    OpenFurnace("0");
    EXPECT_EQ(GameManage::CurPanel, "RefiningDanPanel");
    EXPECT_THAT(game.Texts("refiningDanBtn"), ElementsAre("炼 制"));
    EXPECT_FALSE(game.IsShown("refining") || game.IsShown("speedUpBtn"));
    EXPECT_THAT(game.Texts("upDan"), ElementsAre("凝神丹"));
    EXPECT_THAT(game.Texts("downDan"), ElementsAre("化神丹"));
    EXPECT_EQ(game.PictureOf("upDan/danBgImage"), "Image/materialBg/n_7");

    // 24.1 of the 100 seconds have passed. The bar counts whole elapsed seconds, giving 0.24, and
    // the clock drops its fraction, so 75.9 seconds read 00:01:15.
    Report(Furnace("1", 75'900));
    EXPECT_THAT(game.Texts("refiningDanBtn"), ElementsAre("炼制中"));
    EXPECT_THAT(game.Texts("refining"), ElementsAre("凝神丹X4", "00:01:15"));
    EXPECT_DOUBLE_EQ(Progress(), 0.24);
    EXPECT_FALSE(game.IsInteractable("refiningDanBtn"));
    EXPECT_TRUE(game.IsShown("speedUpBtn"));

    Report(Furnace("2"));
    EXPECT_THAT(game.Texts("refiningDanBtn"), ElementsAre("领 取"));
    EXPECT_FALSE(game.IsShown("refiningTimeText") || game.IsShown("speedUpBtn"));
    EXPECT_EQ(Progress(), 1) << "the countdown of the state before must not go on";
    // After three states there are still two pill buttons, so a refresh replaces them instead of
    // adding more.
    EXPECT_EQ(game.Count("danBtn"), 2);
}

TEST_F(Alchemy, OneCountdownRunsFromTheNewestTimeAndAsksAgainAtZero) {
    OpenFurnace("1", 2'000);
    Report(Furnace("1", 5'000));
    // Holding the answer back keeps the panel in its waiting state, so the moment after zero can
    // be inspected.
    game.wire.Hold(Info);
    // With 0.6 seconds left the clock already reads zero, but nothing has been asked. Had the
    // first countdown of 2 seconds survived, its request would show up here.
    game.Advance(4.4);
    EXPECT_EQ(game.TextOf("refiningTimeText"), "00:00:00");
    EXPECT_THAT(game.wire.Paths(), IsEmpty());

    // Now 6.4 seconds in, exactly one request has gone out, and it is not repeated while the
    // answer is pending.
    game.Advance(2);
    EXPECT_THAT(game.wire.Paths(), ElementsAre(Info));
    EXPECT_FALSE(game.IsShown("refiningTimeText"));
    EXPECT_EQ(Progress(), 1);
}

TEST_F(Alchemy, AHiddenFurnaceStopsCountingAndReopensWithSingleHandlers) {
    OpenFurnace("1", 2'000);
    PanelService::Hide<RefiningDanPanel>();
    // Longer than the 2 seconds that were left, so a countdown still running behind the hidden
    // panel would have sent a request.
    game.Advance(3);
    EXPECT_THAT(game.wire.Paths(), IsEmpty());

    OpenFurnace("2");
    game.wire.Refuse(Collect, "背包已满");
    TapAndSettle("refiningDanBtn");
    // One toast for one tap: handlers registered again on reopening, without dropping the old
    // ones, would report the refusal twice.
    EXPECT_THAT(game.TakeToasts(), ElementsAre("背包已满"));

    game.wire.Answer(Collect);
    game.wire.Answer(Info, Furnace("0"));
    // Puts the furnace into its refining animation, so the return to the idle one after collecting
    // is a real change.
    PanelService::Get<RefiningDanPanel>()->PlayLianzhiAnim("2_lianzhi", true);
    TapAndSettle("refiningDanBtn");
    // The refused attempt is followed by no refresh; the successful one is followed by exactly
    // one.
    EXPECT_THAT(game.wire.Paths(), ElementsAre(Collect, Collect, Info));
    EXPECT_THAT(game.TakeToasts(), ElementsAre("领取成功"));
    EXPECT_EQ(game.AnimationOf("lianzhi"), "1_daiji");
    EXPECT_TRUE(game.IsShown("refinImg"));
}

TEST_F(Alchemy, LongCountdownsKeepTheirPace) {
    // This is 1000 hours and 0.9 seconds. A single-precision float of that size moves in steps of
    // a quarter second, so taking short frame times off it would lose the pace.
    OpenFurnace("1", 3'600'000'900);
    game.Advance(3);
    EXPECT_EQ(game.TextOf("refiningTimeText"), "999:59:57");

    game.wire.Answer(Prices, R"({"minute": 2})"_json);
    TapAndSettle("speedUpBtn");
    game.Advance(1.6);
    EXPECT_EQ(game.TextOf("remainTimeText"), "999:59:55");
}

TEST_F(Alchemy, ExtremeNumbersBreakNothing) {
    OpenFurnace("0");
    for (const int extreme : {INT_MAX, INT_MIN}) {
        // A batch length of quantity times seconds overflows an int here, and so does the maximum
        // of 3 minus the smallest int. The advert must still be offered for a hugely negative use
        // count and withheld for a huge one.
        Report(Furnace("1", INT64_MAX).Set("num", extreme).Set("oneTimes", INT_MAX).Set("poster", extreme));
        game.wire.Answer(Prices, R"({"minute": 1e308})"_json);
        TapAndSettle("speedUpBtn");
        EXPECT_EQ(game.IsInteractable("advertisingBtn"), extreme < 0);
        TapAndSettle("SpeedUpPanel/closeBtn");
    }
}

TEST_F(Alchemy, ASpeedUpChargesForEveryStartedMinute) {
    // The price is 2 stones per started minute: 121 seconds are three minutes and cost 6, 60.5
    // seconds are two and cost 4, while exactly 60 cost 2.
    for (const auto& [milliseconds, price] :
         {std::pair{121'000, "X6"}, {120'000, "X4"}, {90'000, "X4"}, {60'500, "X4"}, {60'000, "X2"}}) {
        OpenSpeedUp(milliseconds);
        EXPECT_EQ(game.TextOf("neediconNumText"), price) << milliseconds;
        TapAndSettle("closeBtn");
    }

    OpenSpeedUp(1'000);
    EXPECT_EQ(game.TextOf("lookText"), "1.5分钟");
    EXPECT_EQ(game.TextOf("stoneExplainText"), "2灵石加速1分钟");
    // When the time runs out under the open panel, the price drops to zero and both ways of paying
    // are switched off.
    game.Advance(1);
    EXPECT_EQ(game.TextOf("neediconNumText"), "X0");
    EXPECT_EQ(game.TextOf("remainTimeText"), "已完成");
    EXPECT_FALSE(game.IsInteractable("iconBtn") || game.IsInteractable("advertisingBtn"));
}

TEST_F(Alchemy, AdvertsLeftAreShownOverTheirMaximum) {
    // The first number is the maximum minus the adverts used, never below zero: 5 used of 3 reads
    // 0/3.
    for (const auto& [used, allowed, text, isOffered] :
         {std::tuple{1, 3, "2/3", true}, {1, 1, "0/1", false}, {5, 3, "0/3", false}}) {
        OpenSpeedUp(90'000, used, allowed);
        EXPECT_EQ(game.TextOf("residueText"), text);
        EXPECT_EQ(game.IsInteractable("advertisingBtn"), isOffered) << text;
        TapAndSettle("closeBtn");
    }
}

TEST_F(Alchemy, ASpeedUpClosesOnlyWhenItSucceedsAndStopsTheFurnacesCountdown) {
    OpenFurnace("1", 4'000);
    TapAndSettle("speedUpBtn");
    // The refusal has to leave the panel open, since the advert button on it is tapped next.
    // Stones send type "0", adverts type "1".
    game.wire.Refuse(Hasten, "灵石不足");
    TapAndSettle("iconBtn");
    EXPECT_THAT(game.wire.Bodies(Hasten), ElementsAre(R"({"type":"0"})"));

    game.wire.Forget();
    game.wire.Answer(Hasten);
    game.wire.Hold(Info);
    TapAndSettle("advertisingBtn");
    // This outlasts the furnace's own 4 seconds. A single furnace request in the list shows that
    // the old countdown did not ask a second time.
    game.Advance(4);
    EXPECT_THAT(game.wire.Bodies(Hasten), ElementsAre(R"({"type":"1"})"));
    EXPECT_THAT(game.wire.Paths(), ElementsAre(Hasten, Info, "/mp/tMember/info"));
    EXPECT_THAT(game.TakeToasts(), ElementsAre("灵石不足", "加速成功"));
    EXPECT_FALSE(game.IsShown("SpeedUpPanel") || game.IsShown("refiningTimeText") || game.IsShown("speedUpBtn"));
}

TEST_F(Alchemy, RecipesComeInTheOrderOfTheirIdsAndLeadToTheQuantity) {
    OpenFurnace("0");
    TapAndSettle("refiningDanBtn");
    ASSERT_EQ(game.Count("RefiningDanInfo"), 2);
    EXPECT_THAT(game.Texts("RefiningDanInfo[0]"),
                ElementsAre("凝神丹", "25", "秒/颗", "恢复灵力", "X3", "百年人参", "X2", "朱果", "x 12.5", "炼制"));
    EXPECT_EQ(game.PictureOf("RefiningDanInfo[0]/NeedCoinImage"), "Image/Common/coin_1");
    EXPECT_EQ(game.PictureOf("RefiningDanInfo[1]/NeedCoinImage"), "Image/Common/coin_2");

    // The second recipe is pill 7, and that id goes into the question for the largest quantity.
    // The recipe list stays open meanwhile.
    TapAndSettle("RefiningDanInfo[1]/refiningBtn");
    EXPECT_EQ(game.TextOf("SelectNumPanel/danNameText"), "化神丹");
    EXPECT_THAT(game.wire.Bodies(Most), ElementsAre(R"({"id":7})"));
    EXPECT_TRUE(game.IsShown("SelectDanPanel"));
}

TEST_F(Alchemy, APillBeyondThePaletteTakesTheFirstColour) {
    // The picture for pill 99 does not exist, so the error has to be announced before the panel
    // opens.
    game.ExpectError("Missing picture: Image/materialBg/d_99");
    game.Open<SelectDanPanel>(
        PanelLayer::PopUI,
        {.panelData = {.pillInfoResps = {{.pillId = 1}, {.pillId = 2}, {.pillId = 99}}}, ._DanIdList = {1, 2, 99}});
    const auto names = game.FindAll("danNameText");
    ASSERT_THAT(names, SizeIs(3));
    EXPECT_NE(names[1].Property<Color>("color"), names[0].Property<Color>("color"));
    EXPECT_EQ(names[2].Property<Color>("color"), names[0].Property<Color>("color"));
}

TEST_F(Alchemy, TheQuantityStaysInItsRangeAndPricesTheBatch) {
    OpenQuantity(8);
    // The price is the clamped count times 12.5: 3 gives 37.5, and 50 is cut to 8 and gives 100.
    // Empty and negative input both become 0.
    for (const auto& [typed, count, price] :
         {std::tuple{"3", "3", "x 37.5"}, {"50", "8", "x 100"}, {"", "0", "x 0"}, {"-2", "0", "x 0"}}) {
        game.Type("input", typed);
        EXPECT_EQ(game.TextOf("input"), count);
        EXPECT_EQ(game.TextOf("needCoinNumText"), price);
        EXPECT_EQ(game.TextOf("needMaterialsImage[1]/needMaterialsNumText"), Format("X{0}", count));
    }

    // The last case left the quantity at 0, so confirming gives a message and sends no request.
    TapAndSettle("sureBtn");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("炼制数量不能为0"));
    EXPECT_THAT(game.wire.Bodies(Refine), IsEmpty());
}

TEST_F(Alchemy, ConfirmingLightsTheFurnace) {
    OpenQuantity(4);
    game.Tap("maxBtn");
    // Confirming sends the order and then reloads the furnace, so both answers are prepared before
    // the tap.
    game.wire.Answer(Refine);
    game.wire.Answer(Info, Furnace("1", 100'000));
    TapAndSettle("sureBtn");

    EXPECT_THAT(game.wire.Bodies(Refine), ElementsAre(R"({"id":3,"num":4})"));
    EXPECT_THAT(game.TakeToasts(), ElementsAre("操作成功"));
    EXPECT_THAT(game.audio.sounds, Contains("炼丹"));
    EXPECT_EQ(game.AnimationOf("lianzhi"), "2_lianzhi");
    EXPECT_TRUE(game.IsShown("refiningImg"));
    EXPECT_FALSE(game.IsShown("SelectNumPanel"));
}

TEST_F(Alchemy, ARefiningMayStartAfterTheFurnaceScreenIsGone) {
    OpenQuantity(4);
    // The quantity panel outlives the furnace it was opened from, so confirming must work with no
    // furnace panel to update.
    PanelService::Close<RefiningDanPanel>();
    game.Tap("addBtn");
    game.wire.Answer(Refine);
    TapAndSettle("sureBtn");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("操作成功"));
    EXPECT_FALSE(game.IsShown("SelectNumPanel"));
}

} // namespace
