/*
 * Plays the reward screens, which are the id shop, VIP, lottery, sign-in calendar and tasks,
 * against scripted answers. The Rewards fixture builds list pages, balances and a calendar from
 * short inputs; the two suites without it need a Game with its own options. An answer is scripted
 * before the tap that asks for it, and a panel that reloads after an action sees whatever was
 * scripted last. Advance takes the place of Settle where the moment itself matters.
 */
#include "core/OmbrelApp.h"
#include "harness/Game.h"
#include "model/UserInfoModel.h"
#include "ui/economy/BalanceRecordPanel.h"
#include "ui/economy/BuyIdInfoPanel.h"
#include "ui/economy/BuyIdPanel.h"
#include "ui/economy/PrizePanel.h"
#include "ui/economy/PrizeRecordPanel.h"
#include "ui/economy/SignInPanel.h"
#include "ui/economy/TaskPanel.h"
#include "ui/economy/VipPanel.h"

namespace {

constexpr auto User = "/mp/tMember/info";
constexpr auto IdsOnSale = "/mp/baseConfig/getNumberPageList";
constexpr auto IdsBought = "/mp/tMember/getNumberPageList";
constexpr auto BuyId = "/mp/tMember/buyNumber";
constexpr auto VipLevels = "/mp/baseConfig/getVipConfigPageList";
constexpr auto Board = "/lottery2/getIndexConfig";
constexpr auto Draw = "/lottery2/lottys";
constexpr auto PastDraws = "/lottery2/getLotteryPageList";
constexpr auto Calendar = "/mp/baseConfig/getSignPageList";
constexpr auto Tasks = "/mp/baseConfig/getTaskPageList";
constexpr auto Claim = "/mp/tMember/receiveTask";

Json Times(int count, const Json& record) {
    Json records = Json::Array();
    for (int i = 0; i < count; ++i)
        records.Add(record);
    return records;
}

class Rewards : public testing::Test {
protected:
    void Press(const std::string& path) {
        game.Tap(path);
        game.Settle();
    }

    /// Every page of that list holds ten of the record.
    void AnswerPages(const std::string& path, const Json& record, int total) {
        // The answer names page 0 whichever was asked for. The tests still expect a request for
        // page 2 next, so a panel has to count its pages itself.
        game.wire.Answer(path, Page(Times(10, record), total, 0));
    }

    static void SetBalances(Decimal copper, Decimal stones) {
        GetModel<UserInfoModel>().UserInfoDate.Set({.beans = copper, .gemstone = stones});
    }

    void OpenLottery(Decimal stones) {
        // Copper is plentiful, so a refusal for lack of money can only be about the stones.
        SetBalances(999'999'999'999, stones);
        game.wire.Answer("/lottery2/getLotteryConsume", R"({"one": 10.50, "many": 90})"_json);
        game.Open<PrizePanel>();
    }

    // True as soon as either button works: false proves that both are off, true only that one is
    // on.
    [[nodiscard]] bool CanDraw() const { return game.IsInteractable("oneBtn") || game.IsInteractable("allBtn"); }

    /// One status a day.
    void AnswerCalendar(std::string_view statuses) {
        Json days = Json::Array();
        int day = 0;
        // Days are numbered from 1 by their position in the string. In the tests 2 is a signed
        // day, 1 a missed one and 0 one not signed yet.
        for (const char status : statuses) {
            ++day;
            // The twoConfigId below is a whole division: days 7, 14, 21 and 28 get 1 to 4, and
            // days 1 to 6 get 0. The milestone pictures come from it, such as 3_3 for day 21.
            days.Add({{"days", day},
                      {"status", std::string(1, status)},
                      {"type", "0"},
                      {"reward", 100},
                      {"twoType", "3"},
                      {"twoConfigId", day / 7},
                      {"twoReward", day}});
        }
        game.wire.Answer(Calendar, Page(days, day));
    }

    Game game;
};

TEST_F(Rewards, IdShopKeepsItsKeywordWhenItIsPulledForMore) {
    AnswerPages(IdsOnSale, R"({"num": "888", "price": 2.50, "type": "1"})"_json, 25);
    game.Open<BuyIdPanel>();
    EXPECT_THAT(game.Texts("niceIdTemplate[0]"), ElementsAre("888", "2.5/个", "购买"));
    game.Type("searchIdInput", "88");
    Press("searchBtn");

    game.wire.Forget();
    // The emptied field is refused before any request, and the wheel alone loads nothing. The pull
    // below then goes on with 88, the last keyword searched for, not with the field's text.
    game.Type("searchIdInput", "");
    Press("searchBtn");
    game.Wheel("Scroll", 5);
    EXPECT_THAT(game.TakeToasts(), ElementsAre("搜索ID不能为空"));
    EXPECT_THAT(game.wire.Paths(), IsEmpty());

    game.ScrollPastEnd("Scroll");
    game.Settle();
    EXPECT_THAT(game.wire.Bodies(IdsOnSale), ElementsAre(R"({"current":2,"size":10,"keyword":"88"})"));
    EXPECT_EQ(game.Count("niceIdTemplate"), 20);

    // The same empty answer is silent for a further page, but a search that finds nothing clears
    // the rows and says so. A single space passes as a keyword.
    game.wire.Answer(IdsOnSale, Page(Json::Array(), 0, 0));
    game.ScrollPastEnd("Scroll");
    game.Settle();
    EXPECT_THAT(game.TakeToasts(), IsEmpty());
    game.Type("searchIdInput", " ");
    Press("searchBtn");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("搜索无结果"));
    EXPECT_EQ(game.Count("niceIdTemplate"), 0);
    EXPECT_TRUE(game.Find("Scroll").Property<bool>("empty"));
    EXPECT_THAT(game.Texts("Scroll"), IsEmpty());
    game.Photograph("BuyIdPanel-empty");
}

TEST_F(Rewards, IdPriceStandsBesideTheBalanceOfItsCurrency) {
    SetBalances(500, 12.50_m);
    // Type 0 is paid in copper and 1 in stones. An unknown type leaves price, balance and coin
    // blank instead of falling back to a currency. One id is bought at a time, so unit price and
    // total are equal.
    for (const auto& [type, price, balance, coin] :
         std::vector<std::array<std::string, 4>>{{"0", "88.8铜币", "500", "Image/Common/coin_1"},
                                                 {"1", "88.8灵石", "12.50", "Image/Common/coin_2"},
                                                 {"7", "", "", ""}}) {
        game.Open<BuyIdInfoPanel>(PanelLayer::PopUI, {.PanelData = {.num = "666", .price = 88.8, .type = type}});
        EXPECT_EQ(game.TextOf("idNumberText"), "666");
        EXPECT_EQ(game.TextOf("unitPriceText"), price);
        EXPECT_EQ(game.TextOf("totalPriceText"), price);
        EXPECT_EQ(game.TextOf("surplusNumberText"), balance);
        EXPECT_EQ(game.PictureOf("coinImg"), coin);
        Press("closeBtn");
    }
}

TEST_F(Rewards, BuyingAnIdClosesTheConfirmationOnlyWhenItSucceeds) {
    AnswerPages(IdsOnSale, R"({"id": 42, "num": "888", "type": "0"})"_json, 10);
    game.Open<BuyIdPanel>();
    game.Type("searchIdInput", "88");
    Press("searchBtn");
    Press("niceIdTemplate[0]/actionBtn");
    game.wire.Refuse(BuyId, "铜币不足");
    // The second tap follows at once, yet one purchase is sent. The id comes as the number 42 and
    // goes back as a string.
    game.Tap("sureBtn");
    Press("sureBtn");
    EXPECT_THAT(game.wire.Bodies(BuyId), ElementsAre(R"({"id":"42"})"));
    EXPECT_THAT(game.TakeToasts(), ElementsAre("铜币不足"));

    game.wire.Forget();
    game.wire.Answer(BuyId);
    // The refused purchase left the pop-up open, so the same button can try again. Success clears
    // the search field, reloads page 1 without a keyword and then the user.
    Press("sureBtn");
    EXPECT_FALSE(game.IsShown("BuyIdInfoPanel"));
    EXPECT_EQ(game.TextOf("searchIdInput"), "");
    EXPECT_THAT(game.wire.Paths(), ElementsAre(BuyId, IdsOnSale, User));
    EXPECT_THAT(game.wire.Bodies(IdsOnSale), ElementsAre(R"({"current":1,"size":10,"keyword":""})"));
}

TEST_F(Rewards, IdPurchasesShowOnlyTheirFirstPage) {
    game.Open<BuyIdPanel>();
    AnswerPages(IdsBought, R"({"num": "888", "price": 2.50, "type": "1", "createTime": "03-01"})"_json, 25);
    Press("recordBtn");
    // 25 purchases are announced and 10 shown, but even a pull past the end asks for no second
    // page.
    game.ScrollPastEnd("BuyIdRecordPanel/Scroll");
    EXPECT_THAT(game.Texts("rowTemplate[9]"), ElementsAre("888", "2.50/个", "03-01"));
    EXPECT_THAT(game.wire.Bodies(IdsBought), SizeIs(1));

    Press("BuyIdRecordPanel/closeBtn");
    game.wire.Answer(IdsBought, Page(Json::Array(), 0));
    Press("recordBtn");
    EXPECT_THAT(game.Texts("BuyIdRecordPanel"), Contains("暂无记录"));
    game.Photograph("BuyIdRecordPanel-empty");
}

TEST_F(Rewards, VipExpiryIsCutAtTheHourAndAtWholeDays) {
    struct Case {
        int level;
        std::string endDate;
        std::int64_t endTimes;
        std::string shown;
    };
    // The end date is kept up to and including its first 时: 3月1日12时30分 becomes 3月1日12时, and a date
    // without one becomes empty. The remaining time is in milliseconds and cut to whole days, so
    // 86399999, one short of a day, gives 0, and so does -1. Level 0 shows a hint on how to get
    // VIP instead.
    for (const Case& c :
         {Case{2, "3月1日12时30分", 3 * 86'400'000, "vip2于3月1日12时到期，预计剩余3天"},
          Case{4, "2026-03-01", 86'399'999, "vip4于到期，预计剩余0天"}, Case{5, "1时2时", -1, "于1时到期，预计剩余0天"},
          Case{0, "", 0, "在背包中使用VIP卡即可开通"}}) {
        game.wire.Answer(User, {{"vipLevel", c.level}, {"endDate", c.endDate}, {"endTimes", c.endTimes}});
        game.Open<VipPanel>();
        EXPECT_EQ(game.TextOf("vipTimeText"), c.shown);
        for (int level = 1; level <= 4; ++level)
            EXPECT_EQ(game.IsShown(Format("vipBtnImg{0}", level)), level == c.level);
        if (c.level == 0)
            game.Photograph("VipPanel-empty");
        Press("closeBtn");
    }
}

TEST_F(Rewards, VipLevelsAreAskedForAtEachTapAndTheUserHourly) {
    // The levels come out of order, with an unknown 9 and one without content, so a text has to be
    // found by its level: 三 belongs to level 3 but stands fifth.
    game.wire.Answer(VipLevels, Page(R"([{"level": 1, "content": "一"}, {"level": 2}, {"level": 9}, {"level": 4},
        {"level": 3, "content": "三", "iconUrl": "https://pictures.test/fifth.png"}])"_json,
                                     5));
    game.Open<VipPanel>();
    EXPECT_EQ(game.TextOf("vipInfoText"), "一");
    Press("vipBtn3");
    EXPECT_EQ(game.TextOf("vipInfoText"), "三");
    game.Frame(3590);
    EXPECT_THAT(game.wire.Paths(), ElementsAre(VipLevels, User, VipLevels));

    game.wire.Forget();
    // 3590 and 10 seconds complete the hour, which asks for the user once. After closing, another
    // hour passes without a request.
    game.Frame(10);
    Press("closeBtn");
    game.Frame(3600);
    EXPECT_THAT(game.wire.Paths(), ElementsAre(User));
}

TEST_F(Rewards, ADrawNeedsItsPriceAndShowsItsPrizeAfterTheAnimation) {
    game.wire.Answer(Board, R"([{"title": "奇物", "reward": 1.50, "type": "gift"}])"_json);
    OpenLottery(10.5_m);
    EXPECT_THAT(game.Texts("PrizePanel/content"), ElementsAre("x1.50", "奇物"));
    EXPECT_EQ(game.TextOf("oneNumberText"), "10.50");
    // 10.5 stones pay for one draw at 10.50 exactly, but not for the larger one at 90.
    Press("allBtn");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("灵石不足"));

    game.wire.Answer(Draw, R"([{"name": "金丹", "amount": 2, "type": "3", "configId": 5}])"_json);
    game.Tap("oneBtn");
    game.Tap("oneBtn");
    // At 1.9 seconds the draw animation still runs: the request has gone out once, but the prize
    // stays hidden and both buttons are off. At 2.05 seconds the prize is shown.
    game.Advance(1.9);
    EXPECT_THAT(game.wire.Bodies(Draw), ElementsAre(R"({"type":"0"})"));
    EXPECT_EQ(game.AnimationOf("tanbao"), "2_chouka");
    EXPECT_FALSE(CanDraw() || game.IsShown("PrizeGetPanel"));

    game.Advance(0.15);
    EXPECT_THAT(game.Texts("contentOne"), ElementsAre("x2", "金丹"));
    EXPECT_THAT(game.Texts("PrizeGetPanel"), Not(Contains("此番空手而归")));
    EXPECT_EQ(game.PictureOf("contentOne/danImg"), "Image/material/3_5");
    game.Tap("GetBtn");
    game.Advance(0.15);
    EXPECT_EQ(game.AnimationOf("tanbao"), "1_daiji");
    EXPECT_EQ(game.Count("content/tileTemplate"), 1);

    // A quick second draw keeps the buttons off for as long as it is awaited.
    game.wire.Hold(Draw);
    game.Tap("oneBtn");
    // Three seconds go beyond the time after which a refused draw frees its buttons, so a timer
    // left from the first draw would show here.
    game.Advance(3);
    EXPECT_FALSE(CanDraw());
}

TEST_F(Rewards, ARefusedDrawStaysIdleAndFreesTheButtonsLater) {
    game.wire.Answer(Board, Json::Array());
    OpenLottery(90);
    game.Photograph("PrizePanel-empty");
    game.wire.Refuse(Draw, "活动已结束");
    game.wire.Forget();
    game.Tap("allBtn");
    // The stones equal the price of 90, so the draw is sent and it is the server that refuses. The
    // buttons come back between 2.4 and 2.6 seconds after the tap, and the user is reloaded all
    // the same.
    game.Advance(2.4);
    EXPECT_FALSE(CanDraw());
    game.Advance(0.2);
    EXPECT_TRUE(CanDraw());
    EXPECT_THAT(game.wire.Paths(), ElementsAre(Draw, User));
    EXPECT_EQ(game.AnimationOf("tanbao"), "1_daiji");
    EXPECT_FALSE(game.IsShown("PrizeGetPanel"));
}

TEST_F(Rewards, ADrawWithoutPrizesSaysSoAndOutlivesTheLottery) {
    OpenLottery(90);
    game.wire.Answer(Draw);
    game.Tap("allBtn");
    game.Advance(2.2);
    EXPECT_THAT(game.Texts("PrizeGetPanel"), Contains("此番空手而归"));
    game.Photograph("PrizeGetPanel-empty");
    // The pop-up's button must still work after the lottery beneath it is gone.
    PanelService::Close<PrizePanel>();
    Press("GetBtn");
    EXPECT_FALSE(game.IsShown("PrizeGetPanel"));
}

TEST_F(Rewards, LotteryBalancesOpenTheirMovements) {
    OpenLottery(90);
    Press("stoneBtn");
    EXPECT_EQ(PanelService::Get<BalanceRecordPanel>()->Data().CoinType, 1);
    Press("BalanceRecordPanel/closeBtn");
    Press("copperBtn");
    EXPECT_EQ(PanelService::Get<BalanceRecordPanel>()->Data().CoinType, 0);
}

TEST_F(Rewards, PastDrawsTakeTheRowThatFitsTheirPrizes) {
    game.wire.Answer(PastDraws, Page(Json::Array(), 0));
    game.Open<PrizeRecordPanel>();
    game.Photograph("PrizeRecordPanel-empty");

    // One prize takes the single row and two take the larger one; a null list falls back to the
    // single row, hence two of those. The total of 11 leaves more to load, and the pull brings the
    // same three records again.
    game.wire.Answer(PastDraws,
                     Page(R"([{"gemstone": 10.0, "createTime": "03-01", "list": [{"name": "铜币", "reward": 8}]},
        {"list": [{}, {}]}, {"list": null}])"_json,
                          11, 0));
    game.Open<PrizeRecordPanel>();
    EXPECT_THAT(game.Texts("onePriceRecord[0]"), ElementsAre("单次探宝", "10.0", "03-01", "x8", "铜币"));
    EXPECT_EQ(game.Count("onePriceRecord/oneImg"), 2);
    EXPECT_EQ(game.Count("allPriceRecord/allImg"), 1);
    EXPECT_EQ(game.Count("allPriceRecord/tileTemplate"), 2);
    game.ScrollPastEnd("Scroll");
    game.Settle();
    EXPECT_EQ(game.Count("allPriceRecord"), 2);
}

TEST_F(Rewards, CalendarCountsSignedDaysAndMakesUpTheFirstMissedOne) {
    AnswerCalendar("222121222220000000000000000");
    game.Open<SignInPanel>();
    // Nine days have status 2. The bar is filled to 2/28, which is 9 less the first milestone's 7,
    // and only that milestone is masked, as 9 has not reached 14. Day 4 is the first missed one,
    // so it is the day made up below.
    EXPECT_EQ(game.TextOf("signInDayText"), "9");
    EXPECT_DOUBLE_EQ(game.Find("progressImg").Property<double>("fill"), 2.0 / 28);
    EXPECT_THAT(game.Texts("dayTemplate[3]"), ElementsAre("第4天", "100", "补"));
    EXPECT_EQ(game.Count("dayTemplate/mask"), 9);
    EXPECT_TRUE(game.IsShown("SignInSell1/maskImg"));
    EXPECT_EQ(game.Count("maskImg"), 1);
    EXPECT_EQ(game.PictureOf("SignInSell3/img"), "Image/material/3_3");
    // The answer has no day 28, so the fourth milestone shows the gift picture.
    EXPECT_EQ(game.PictureOf("SignInSell4/img"), "Image/icon/gift");

    game.wire.Answer("/mp/tMember/repairSign");
    // Scripted before the press, since making up a day reloads the calendar. With no status 1 left
    // in it, the repair button goes away.
    AnswerCalendar("2220");
    Press("repairBtn");
    EXPECT_THAT(game.wire.Bodies("/mp/tMember/repairSign"), ElementsAre(R"({"days":4})"));
    EXPECT_EQ(game.Count("dayTemplate"), 4);
    EXPECT_FALSE(game.IsShown("repairBtn"));

    game.wire.Forget();
    game.wire.Answer("/mp/tMember/sign");
    Press("signInBtn");
    EXPECT_THAT(game.wire.Bodies("/mp/tMember/sign"), ElementsAre(R"({"isDouble":"1"})"));
    EXPECT_THAT(game.wire.Paths(), ElementsAre("/mp/tMember/sign", Calendar, User));
    EXPECT_THAT(game.TakeToasts(), ElementsAre("补签成功", "签到成功"));
}

TEST_F(Rewards, ASlowSignInIsSentOnceHoweverOftenItIsTapped) {
    AnswerCalendar("0");
    game.Open<SignInPanel>();
    game.wire.Forget();
    game.wire.Hold("/mp/tMember/sign");
    game.Tap("signInBtn");
    // Tried shortly after the tap and again two seconds later: the button stays out of reach while
    // the request is open, so one request is held.
    game.Advance(0.12);
    EXPECT_FALSE(game.TryTap("signInBtn"));
    game.Advance(2);
    EXPECT_FALSE(game.TryTap("signInBtn"));
    EXPECT_EQ(game.wire.Held("/mp/tMember/sign"), 1);
    game.Photograph("LoadingMask-slow");

    game.wire.Reply("/mp/tMember/sign", Success());
    game.Settle();
    EXPECT_THAT(game.TakeToasts(), ElementsAre("签到成功"));
    EXPECT_TRUE(game.TryTap("signInBtn"));
    EXPECT_EQ(game.wire.Bodies("/mp/tMember/sign").size(), 2);
}

TEST_F(Rewards, MilestonesStandWhereTheBarReachesThem) {
    AnswerCalendar("");
    game.Open<SignInPanel>();
    game.Photograph("SignInPanel-empty");
    for (int milestone = 1; milestone <= 4; ++milestone) {
        AnswerCalendar(std::string(milestone * 7UL, '2'));
        game.Open<SignInPanel>();
        const View bar = game.Find("progressImg");
        // The position is the bar's centre, so the filled part ends at centre + width × (fill −
        // 0.5). A fill of 0.25 ends a quarter of the width left of the centre.
        const double reached = bar.WorldPosition().x + bar.Size().x * (bar.Property<double>("fill") - 0.5);
        EXPECT_NEAR(game.Find(Format("SignInSell{0}", milestone)).WorldPosition().x, reached, 1);
    }

    // Nine records for the same day, with an unknown type and a null second reward, still make
    // nine rows.
    game.wire.Answer(Calendar, Page(Times(9, R"({"days": 7, "type": "x", "twoType": null})"_json), 9));
    game.Open<SignInPanel>();
    EXPECT_EQ(game.Count("dayTemplate"), 9);
}

TEST(RewardTasks, ButtonsFollowTheStatus) {
    Game game({.scriptedHost = true});
    // isDemo 0 with status 0 replaces title, reward and action. 丙 has isDemo 0 too, but its status
    // 1 gives it the ordinary claim row. Without an amountType the reward is in stones, and the
    // unknown status 9 shows as not open.
    game.wire.Answer(Tasks, Page(R"([
        {"title": "甲", "amount": 5, "status": "0", "isDemo": "0"},
        {"title": "乙", "amount": 50, "amountType": "0", "status": "0", "isDemo": "1"},
        {"title": "丙", "amount": 1.50, "amountType": "1", "status": "1", "isDemo": "0"},
        {"title": "丁", "amount": 2, "status": "2"},
        {"title": "戊", "amount": 2, "status": "9"}])"_json,
                                 5));
    game.Open<TaskPanel>();
    const std::vector<std::tuple<std::string, std::string, std::string, std::string, bool>> rows{
        {"试玩任务", "海量", "前往", "btn_lan", true},
        {"乙", "50铜币", "未完成", "btn_lan", false},
        {"丙", "1.50灵石", "领取", "btn_hong", true},
        {"丁", "2灵石", "已领取", "btn_hui", false},
        {"戊", "2灵石", "未开启", "btn_hui", false}};
    int index = 0;
    for (const auto& [title, reward, action, picture, isInteractable] : rows) {
        const std::string row = Format("rowTemplate[{0}]", index++);
        EXPECT_THAT(game.Texts(row), ElementsAre(title, "奖励", reward, action));
        EXPECT_EQ(game.PictureOf(row + "/actionBtn"), "Image/Task/" + picture);
        EXPECT_EQ(game.IsInteractable(row + "/actionBtn"), isInteractable);
    }
    game.TapText("前往");
    EXPECT_THAT(game.host.calls, Contains("jumpToAD 0"));
}

TEST_F(Rewards, TasksPageWithinTheirTab) {
    game.wire.Answer(Tasks, Page(Json::Array(), 0));
    game.Open<TaskPanel>();
    EXPECT_EQ(game.PictureOf("dayTaskBtn"), "Image/Common/btn_hw_selected");
    game.Photograph("TaskPanel-empty");

    AnswerPages(Tasks, Json::Object(), 15);
    Press("rookieTaskBtn");
    EXPECT_EQ(game.PictureOf("dayTaskBtn"), "Image/Common/btn_hw_normal");
    game.Wheel("Scroll", 3);
    game.Settle();
    EXPECT_THAT(game.wire.Bodies(Tasks),
                ElementsAre(R"({"current":1,"size":10,"type":"0"})", R"({"current":1,"size":10,"type":"1"})",
                            R"({"current":2,"size":10,"type":"1"})"));
    // The other tab held 20 rows after its second page; switching back must replace them, not add
    // to them.
    Press("dayTaskBtn");
    EXPECT_EQ(game.Count("rowTemplate"), 10);
}

TEST_F(Rewards, AClaimNamesTheTasksOwnCurrencyAndReloadsItsTab) {
    game.wire.Answer(Tasks, Page(R"([{"id": 7, "amount": 50, "amountType": "0", "status": "1"},
        {"id": 8, "amount": 1.50, "amountType": "1", "status": "1"}])"_json,
                                 2));
    game.wire.Answer(Claim);
    game.Open<TaskPanel>();
    Press("rookieTaskBtn");
    // normalGetBtn sends isDouble 1 and doubleGetBtn 0. The panel opens on type 0, so the type 1
    // in the reload shows that the chosen tab is kept.
    for (const auto& [row, text, coin, button, body] : std::vector<std::array<std::string, 5>>{
             {"rowTemplate[0]", "+50铜币", "coin_1", "normalGetBtn", R"({"id":7,"isDouble":"1"})"},
             {"rowTemplate[1]", "+1.50灵石", "coin_2", "doubleGetBtn", R"({"id":8,"isDouble":"0"})"}}) {
        game.wire.Forget();
        Press(row + "/actionBtn");
        EXPECT_EQ(game.TextOf("countText"), text);
        EXPECT_EQ(game.PictureOf("GetTaskAwardPanel/iconImg"), "Image/Common/" + coin);
        game.Tap(button);
        // Checked before Settle, so the pop-up must close with the tap itself.
        EXPECT_FALSE(game.IsShown("GetTaskAwardPanel"));
        game.Settle();
        EXPECT_THAT(game.TakeToasts(), ElementsAre("领取任务奖励成功!"));
        EXPECT_THAT(game.wire.Paths(), ElementsAre(Claim, Tasks, User));
        EXPECT_THAT(game.wire.Bodies(Claim), ElementsAre(body));
        EXPECT_THAT(game.wire.Bodies(Tasks), ElementsAre(R"({"current":1,"size":10,"type":"1"})"));
    }
}

TEST(RewardScreens, LotteryButtonsAreInReachInShortAndTallWindows) {
    // The width stays 750 and only the height changes. Twelve prizes take up room on the board,
    // and TryTap tells whether the buttons can still be reached.
    for (const double height : {1334, 1700}) {
        Game game({.windowSize = {750, height}});
        game.wire.Answer(Board, Times(12, R"({"title": "灵石", "reward": 88, "type": "1"})"_json));
        game.Open<PrizePanel>();
        game.Photograph(Format("PrizePanel-{0}", height));
        EXPECT_TRUE(game.TryTap("allBtn"));
        EXPECT_TRUE(game.TryTap("recordBtn"));
    }
}

} // namespace
