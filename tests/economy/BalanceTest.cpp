/*
 * Checks a coin's balance screen, with its filtered list of movements, and the exchange of stones
 * for copper coins. The fixture's constructor sets up a full round of server answers and a
 * balance, and tests then replace just the parts they are about. Filters are verified through the
 * exact bodies of the list requests in the order they were sent, while exchange amounts are
 * compared as text, so that the number of decimals counts too.
 */
#include "core/OmbrelApp.h"
#include "harness/Game.h"
#include "model/UserInfoModel.h"
#include "ui/economy/BalanceExchangePanel.h"
#include "ui/economy/BalanceRecordPanel.h"

namespace {

constexpr auto Movements = "/mp/tMember/getPropertyPageList";
constexpr auto Types = "/mp/baseConfig/getTypeList";
constexpr auto Exchange = "/mp/tMember/beansToGemstone";

// Gives the body expected for one list request. The remark goes in unescaped, so text beyond ASCII
// has to be passed already in its JSON form. Doubled braces stand for single ones in the format.
std::string Filter(int page, int dateType, std::string_view remark, int coinType = 1) {
    return Format(R"({{"current":{0},"size":10,"dateType":"{1}","remark":"{2}","type":"{3}"}})", page, dateType, remark,
                  coinType);
}

class Balances : public testing::Test {
protected:
    Balances() {
        std::vector records(10, R"({"title": "探宝", "remark": "支出", "amount": 12.5, "breed": "0"})"_json);
        // The second record has no remark and an unknown breed, which makes it the case for
        // income: "0" is spending and any other value is shown with a plus.
        records[1] = R"({"title": "寄售成交", "amount": 3.00, "breed": "x"})"_json;
        // A total of 40 in pages of 10 leaves more to load after page 2.
        game.wire.Answer(Movements, Page(records, 40, 0));
        game.wire.Answer(Types, R"([{"typeName": "all"}, {"typeName": "draw"}])"_json);
        game.wire.Answer(Exchange);
        // The fee is a percentage, and the minimum of 10.9 is used as 10 both in the request and
        // in the toast.
        AnswerTerms(5, 10.9_m, 0.01_m);
        Player().gemstone = 99.99_m;
    }

    // Hands out the live record, so tests can change single fields before a panel is opened.
    static UserInfo& Player() { return GetModel<UserInfoModel>().UserInfoDate.Edit(); }

    void AnswerTerms(Decimal fee, Decimal min, Decimal proportions) {
        game.wire.Answer("/mp/tMember/gemstoneChangeResp", {{"fee", fee}, {"min", min}, {"proportions", proportions}});
    }

    void OpenDetail(int coinType) { game.Open<BalanceRecordPanel>(PanelLayer::PopUI, {.CoinType = coinType}); }

    void Tap(const std::string& path) {
        game.Tap(path);
        game.Settle();
    }

    void Choose(const std::string& dropDown, int index) {
        game.Choose(dropDown, index);
        game.Settle();
    }

    void LoadNextPage() {
        game.Wheel("BalanceRecordPanel/Scroll", 4);
        game.Settle();
    }

    Game game;
};

TEST_F(Balances, ShowTheCoinAndItsSignedMovements) {
    Player().beans = 123456789012.50_m;
    // The three numbers are written with different precision to show that 2.0 keeps its zero and
    // whole numbers gain none.
    Player().totalLockNum = 30;
    Player().needLockNum = 2.0_m;
    Player().userLockNum = 1;
    OpenDetail(0);

    EXPECT_THAT(game.Texts("BalanceRecordPanel"), testing::IsSupersetOf({"铜币详情", "铜币余额", "123456789012.50"}));
    EXPECT_EQ(game.TextOf("totalFreezeText") + " " + game.TextOf("nextFreezeText") + " " +
                  game.TextOf("thawFreezeText"),
              "30 2.0 1");
    EXPECT_FALSE(game.IsShown("exchangeBtn"));
    EXPECT_THAT(game.Texts("rowTemplate[0]"), ElementsAre("探宝", "-12.5", "支出"));
    EXPECT_EQ(game.TextOf("rowTemplate[1]/numberText"), "+3.00");
    const Color spent = game.Find("rowTemplate[0]/numberText").Property<Color>("color");
    const Color earned = game.Find("rowTemplate[1]/numberText").Property<Color>("color");
    // Only the dominant channel is compared, red for spending and green for income, so the exact
    // shades may change.
    EXPECT_GT(spent.r, spent.g);
    EXPECT_GT(earned.g, earned.r);
}

TEST_F(Balances, LaterPagesKeepTheFiltersAndAnExchangeDropsThem) {
    OpenDetail(1);
    LoadNextPage();
    // Choosing a time also sends the type that the other menu shows, "all", although the requests
    // before it carried an empty remark. Each choice starts again at page 1.
    Choose("timeDropdown", 2);
    Choose("typeDropdown", 1);
    LoadNextPage();
    Tap("exchangeBtn");
    Tap("sureBtn");

    EXPECT_THAT(game.wire.Bodies(Movements), ElementsAre(Filter(1, 0, ""), Filter(2, 0, ""), Filter(1, 2, "all"),
                                                         Filter(1, 2, "draw"), Filter(2, 2, "draw"), Filter(1, 0, "")));
    EXPECT_THAT(game.wire.Bodies(Exchange), ElementsAre(R"({"gemstone":10})"));
    EXPECT_THAT(game.TakeToasts(), ElementsAre("兑换成功！"));
    // The reload after the exchange goes out without filters, while both menus keep the texts of
    // the last choice.
    EXPECT_EQ(game.TextOf("timeDropdown"), "时间:近7天");
    EXPECT_EQ(game.TextOf("curTypeText"), "排序方式：draw");
}

TEST_F(Balances, OpenedAgainItStartsOverWithTheNewCoin) {
    OpenDetail(0);
    Choose("timeDropdown", 3);
    Choose("typeDropdown", 1);
    game.wire.Forget();
    // Opened over itself with another coin, the panel resets both menus and asks once, with no
    // trace of the earlier choices.
    OpenDetail(1);

    EXPECT_THAT(game.wire.Bodies(Movements), ElementsAre(Filter(1, 0, "")));
    EXPECT_EQ(game.TextOf("timeDropdown"), "时间:全部");
    EXPECT_EQ(game.TextOf("curTypeText"), "排序方式：all");
    Tap("exchangeBtn");
    EXPECT_THAT(game.wire.Bodies("/mp/tMember/gemstoneChangeResp"), SizeIs(1));
}

TEST_F(Balances, OfferEveryMovementTypeThatTheServerNames) {
    Json types = Json::Array();
    for (int type = 0; type < 130; ++type)
        types.Add({{"typeName", Format("类型{0}", type)}});
    game.wire.Answer(Types, types);
    OpenDetail(1);
    game.Tap("typeDropdown");
    EXPECT_EQ(game.TextOf("menu/option[0]"), "类型0");
    EXPECT_LT(game.Count("menu/option"), 30) << "only the options in sight are made";
    game.Photograph("BalanceRecordPanel-manyTypes");
    // Options out of sight do not exist yet, so the menu is scrolled to its end before the last
    // one can be tapped.
    game.ScrollPastEnd("menu");
    game.TapText("类型129", "menu");
    game.Settle();
    EXPECT_EQ(game.TextOf("curTypeText"), "排序方式：类型129");
    EXPECT_EQ(game.wire.Bodies(Movements).back(), Filter(1, 0, R"(\u7C7B\u578B129)"));
}

TEST_F(Balances, WithoutMovementTypesTheTimeFilterStillWorks) {
    game.wire.Answer(Types, Json::Array());
    game.wire.Answer(Movements, Page(Json::Array(), 0));
    OpenDetail(1);
    Choose("timeDropdown", 1);

    EXPECT_EQ(game.TextOf("curTypeText"), "排序方式：全部");
    // With no types named, the label falls back to 全部, and a chosen time is sent with an empty
    // remark.
    EXPECT_THAT(game.wire.Bodies(Movements), ElementsAre(Filter(1, 0, ""), Filter(1, 1, "")));
    game.Photograph("BalanceRecordPanel-empty");
}

TEST_F(Balances, TheExchangePreviewsWithinTheBalance) {
    const struct {
        Decimal balance, fee, proportions;
        const char *typed, *count, *ratio, *coins;
    } cases[] = {{99.99_m, 5, 0.01_m, "50", "50", "1灵石=100铜币", "4750.00"},
                 {99.99_m, 0, 0.5_m, "100", "99", "1灵石=2铜币", "198"},
                 {99.99_m, 5, 0, "50", "50", "1灵石=0铜币", "0"},
                 {4294967301_m, 0, 1, "9999999999", "2147483647", "1灵石=1铜币", "2147483647"}};
    for (const auto& [balance, fee, proportions, typed, count, ratio, coins] : cases) {
        Player().gemstone = balance;
        AnswerTerms(fee, 10, proportions);
        game.Open<BalanceExchangePanel>();
        // The field starts at the minimum, since the balance allows it.
        EXPECT_EQ(game.TextOf("countInput/input"), "10");
        game.Type("countInput/input", typed);

        EXPECT_EQ(game.TextOf("countInput/input"), count);
        EXPECT_EQ(game.TextOf("ratioText"), ratio);
        EXPECT_EQ(game.TextOf("iconNumberText"), coins);
        game.audio.sounds.clear();
        Tap("closeBtn");
        EXPECT_THAT(game.audio.sounds, IsEmpty());
    }
}

TEST_F(Balances, ABalanceBelowTheMinimumCannotBeExchanged) {
    // 9.5 offers 9 whole stones, worth 9 × 0.95 × 100 = 855.00. The preview works below the
    // minimum, and the check comes on confirming, before anything is sent.
    Player().gemstone = 9.5_m;
    game.Open<BalanceExchangePanel>();
    EXPECT_EQ(game.TextOf("countInput/input"), "9");
    EXPECT_EQ(game.TextOf("iconNumberText"), "855.00");
    Tap("sureBtn");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("兑换数量不能小于10"));
    EXPECT_THAT(game.wire.Bodies(Exchange), IsEmpty());
}

} // namespace
