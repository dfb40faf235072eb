/*
 * Plays the market's screens, from chooser and boards to trading, publishing, own orders and their
 * trades, against scripted answers. The Market fixture scripts lists, held count, fees and balance
 * before a test opens anything, and tests replace single answers where they need other numbers.
 * Taps go in by view path, and results are read back as texts, pictures, toasts and exact request
 * bodies. Forget, called before the step under test, keeps earlier requests out of those
 * comparisons.
 */
#include "command/PlayerCommands.h"
#include "core/widgets/RowFill.h"
#include "harness/Game.h"
#include "harness/LocalServer.h"
#include "model/ConfigModel.h"
#include "model/UserInfoModel.h"
#include "ui/economy/BuyProductPanel.h"
#include "ui/economy/ChooseMarketPanel.h"
#include "ui/economy/MarketOrderPanel.h"
#include "ui/economy/MarketPanel.h"
#include "ui/economy/MarketRecordPanel.h"
#include "ui/economy/PublishProductPanel.h"

namespace {

constexpr auto WantPages = "/mark/getWantPageList";
constexpr auto ConsignPages = "/mark/getConsignPageList";
constexpr auto HeldCount = "/mark/memberWantRemaining";

Json Order(const std::string& status = "0") {
    // The id is above the 32-bit range, so the bodies compared later also prove that it is sent
    // whole. Of the 12 ordered, 5 remain: the boards show 5, the list of own orders 12.
    return R"({"id": 6000000007, "title": "寒潭莲", "configId": 4, "type": "2", "requestType": "0", "num": 12,
               "remaining": 5, "price": 2.50, "createTime": "2026-03-01 08:00:00"})"_json.Set("status", status);
}

/// Three pages of that record.
Wire::Script Pages(const Json& record) {
    return [record](const HttpRequest& request) {
        // Ten records a page with a total of 30 make three pages, and the answer repeats the page
        // number that was asked for.
        return Success(Page(std::vector(10, record), 30, Json::Parse(request.body)["current"].As<int>()));
    };
}

std::string Filter(int page, std::string_view isMy, std::string_view type, std::string_view status, int configId) {
    // Bodies are compared as text, so the order of the keys counts too. The boards ask with isMy
    // 1, the own orders with isMy 0.
    return Format(R"({{"current":{0},"isMy":"{1}","type":"{2}","status":"{3}","configId":{4},"size":10}})", page, isMy,
                  type, status, configId);
}

class Market : public testing::Test {
protected:
    Market() {
        game.wire.AnswerWith(WantPages, Pages(Order()));
        game.wire.AnswerWith(ConsignPages, Pages(Order()));
        game.wire.Answer("/mark/selectIndex", R"([{"id": 4, "title": "寒潭莲", "type": "2", "requestType": "0"},
                                                  {"id": 2, "title": "筑基丹", "type": "3", "requestType": "1"}])"_json);
        game.wire.Answer(HeldCount, 9);
        // Fees are in percent: 5 comes off a consignment's proceeds, 3 off a sale to a want order.
        // At 2 × 3 a publisher is shown 5.70, and at 2.50 × 3 a seller 7.2750.
        GetModel<ConfigModel>().SealFeeConfig.Set(5);
        GetModel<ConfigModel>().BuyFeeConfig.Set(3);
        GetModel<UserInfoModel>().UserInfoDate.Edit().gemstone = 100.00_m;
    }

    void Tap(const std::string& path) {
        game.Tap(path);
        game.Settle();
    }

    void OpenBoard(int marketType) { game.Open<MarketPanel>(PanelLayer::Common, {.MarketType = marketType}); }

    void OpenPublishing(int marketType) {
        PanelService::CloseAllPopPanel();
        game.Open<PublishProductPanel>(PanelLayer::PopUI, {.MarketType = marketType});
    }

    void EnterOffer(const std::string& price, const std::string& count) {
        game.Type("priceInput", price);
        game.Type("countInput/input", count);
    }

    Game game;
};

TEST_F(Market, ADoubleTapInTheChooserOpensOneBoard) {
    game.Open<ChooseMarketPanel>(PanelLayer::Common);
    EXPECT_EQ(GameManage::CurPanel, "ChooseMarketPanel");
    // No frame is asked for between the taps. A second board would show as a second request for
    // page 1.
    game.Tap("sellBtn");
    game.Tap("sellBtn");
    game.Advance(1);

    EXPECT_FALSE(game.IsShown("ChooseMarketPanel"));
    EXPECT_THAT(game.wire.Bodies(ConsignPages), ElementsAre(Filter(1, "1", "", "", 0)));
    EXPECT_THAT(game.Texts("rowTemplate[0]"), ElementsAre("寒潭莲", "寄售：", "5", "2.50/个", "购买"));
    EXPECT_EQ(game.PictureOf("rowTemplate[0]/img"), "Image/material/2_4");
    EXPECT_EQ(game.TextOf("publishBtn"), "发布寄售");
    EXPECT_EQ(game.AnimationOf("jiaoyi"), "1_daiji");
}

TEST_F(Market, ClosingTheChooserLeavesTheHomeScreen) {
    game.Open<ChooseMarketPanel>(PanelLayer::Common);
    game.Tap("closeBtn");
    EXPECT_FALSE(game.IsShown("ChooseMarketPanel"));
    EXPECT_TRUE(game.IsShown("MainPanel"));
    EXPECT_EQ(GameManage::CurPanel, "MainPanel") << "or the market's tab would stay dead";
}

TEST_F(Market, APickedItemFiltersEveryPageUntilATrade) {
    OpenBoard(WantMarket);
    PanelService::Hide<MarketPanel>();
    OpenBoard(ConsignMarket);
    game.wire.Forget();

    Tap("debrisBtn");
    Tap("chooseBtn");
    // Row 1 is the item with id 2, type 3 and requestType 1. The filter takes the requestType, so
    // it becomes type 1 with configId 2 in place of the tab's type 2.
    Tap("ChooseProductPanel/rowTemplate[1]/actionBtn");
    EXPECT_FALSE(game.IsShown("ChooseProductPanel"));
    game.Wheel("Scroll", 5);
    game.Settle();
    EXPECT_EQ(game.Count("rowTemplate"), 20);

    game.wire.Answer("/mark/buyConsign");
    Tap("rowTemplate[0]/buyBtn");
    Tap("maxBtn");
    Tap("sureBtn");
    EXPECT_THAT(game.wire.Bodies("/mark/buyConsign"), ElementsAre(R"({"id":6000000007,"num":5})"));
    EXPECT_THAT(game.TakeToasts(), ElementsAre("购买成功"));
    // In order: the tab, the picked item, its second page after scrolling, and the reload after
    // the purchase. The reload drops type and item from the request, while the item's name and the
    // chosen tab stay on screen.
    EXPECT_THAT(game.wire.Bodies(ConsignPages), ElementsAre(Filter(1, "1", "2", "", 0), Filter(1, "1", "1", "", 2),
                                                            Filter(2, "1", "1", "", 2), Filter(1, "1", "", "", 0)));
    EXPECT_EQ(game.TextOf("chooseText"), "筑基丹");
    EXPECT_TRUE(game.IsChosen("debrisBtn"));
}

TEST_F(Market, ALateAnswerOfTheOtherMarketIsDropped) {
    game.wire.Hold(WantPages);
    OpenBoard(WantMarket);
    // The consign market answers with no orders, so a row seen at the end could only come from the
    // late want answer.
    game.wire.Respond(ConsignPages, Success(Page(Json::Array(), 0)));
    game.wire.Forget();
    // The loading mask goes with any answer, so the player can tap while the first request is still open.
    SendCommand<MyCommandList::GetUserInfoCommand>();
    game.Settle();
    Tap("sellBtn");
    game.wire.Reply(WantPages, Success(Page(std::vector{Order()}, 1)));
    game.Settle();
    EXPECT_EQ(game.Count("rowTemplate"), 0);
}

TEST_F(Market, BuyingShowsTheTotalAndTheBalance) {
    OpenBoard(ConsignMarket);
    Tap("rowTemplate[0]/buyBtn");
    Tap("sureBtn");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("数量不能为0"));
    EXPECT_THAT(game.wire.Bodies("/mark/buyConsign"), IsEmpty());

    game.Type("countInput/input", "3");
    EXPECT_THAT(game.Texts("BuyProductPanel"),
                testing::IsSupersetOf({"购买", "购买单价", "2.50", "购买总价", "7.50", "当前剩余", "100.00"}));
}

TEST_F(Market, ATradesCountHasAtMostEightDigits) {
    game.wire.AnswerWith(ConsignPages, Pages(Order().Set("remaining", 2'000'000'000)));
    OpenBoard(ConsignMarket);
    Tap("rowTemplate[0]/buyBtn");
    // The ninth digit is cut off: 12345678 × 2.50 = 30864195.00.
    game.Type("countInput/input", "123456789");
    EXPECT_EQ(game.TextOf("totalPriceNumText"), "30864195.00");
    // The most is cut the same way: 2000000000 keeps its first eight digits, 20000000, and costs
    // 50000000.00. The balance of 100.00 does not bound the count here.
    Tap("maxBtn");
    EXPECT_EQ(game.TextOf("countInput/input"), "20000000");
    EXPECT_EQ(game.TextOf("totalPriceNumText"), "50000000.00");
}

TEST_F(Market, SellingIsBoundByTheHeldAndTheWantedCount) {
    OpenBoard(WantMarket);
    // The most is the smaller of the held count and the 5 still wanted, and 97 percent of the
    // price is paid out: 3 × 2.50 × 0.97 = 7.2750. The 9 comes twice: an answer equal to the last
    // one must still reach the newly opened pop-up.
    const struct {
        int held;
        const char *most, *proceeds;
    } cases[] = {{3, "3", "7.2750"}, {9, "5", "12.1250"}, {9, "5", "12.1250"}, {0, "0", "0.0000"}};
    for (const auto& [held, most, proceeds] : cases) {
        game.wire.Answer(HeldCount, held);
        Tap("rowTemplate[0]/sellBtn");
        Tap("maxBtn");
        EXPECT_EQ(game.TextOf("countInput/input"), most);
        EXPECT_EQ(game.TextOf("residueNumText"), proceeds);
        Tap("BuyProductPanel/closeBtn");
    }
    // The item's id goes out as a string, and type is its requestType 0, not its type 2.
    EXPECT_EQ(game.wire.Bodies(HeldCount).at(0), R"({"id":"4","type":"0","saleType":""})");
}

// Ids repeat after 27 items, so items 0 and 27 both have id 1; the titles tell the rows apart.
Json Catalogue(int count, const std::string& name) {
    Json items = Json::Array();
    for (int item = 0; item < count; ++item)
        items.Add(
            {{"id", item % 27 + 1}, {"title", Format("{0}{1}", name, item)}, {"type", "2"}, {"requestType", "0"}});
    return items;
}

TEST_F(Market, TheCatalogueGivesEveryItemARowAFewEachFrame) {
    constexpr auto Rows = "PublishProductPanel/rowTemplate";
    // Notes the row count after each frame until the wanted count is seen or 400 frames have
    // passed; a hidden list counts as 0. The frame limit ends the loop quietly, so callers must
    // check the last entry.
    const auto rowCounts = [&](std::size_t until) {
        std::vector<std::size_t> counts;
        for (int frame = 0; frame < 400 && (counts.empty() || counts.back() != until); ++frame) {
            game.Frame();
            counts.push_back(game.IsShown(Rows) ? game.Count(Rows) : 0);
        }
        return counts;
    };
    // No frame makes more than a slice, and the screen stays tappable while it fills.
    const auto expectSlices = [](const std::vector<std::size_t>& counts) {
        // The counts are unsigned, so a drop between two frames wraps to a huge difference and
        // fails as well.
        for (std::size_t frame = 1; frame < counts.size(); ++frame)
            EXPECT_LE(counts[frame] - counts[frame - 1], RowFill::RowsPerFrame) << "frame " << frame;
    };

    game.wire.Answer("/mark/selectIndex", Catalogue(130, "灵草"));
    PanelService::Open<PublishProductPanel>(PanelLayer::PopUI, {.MarketType = 1});
    const auto counts = rowCounts(130);
    ASSERT_EQ(counts.back(), 130);
    EXPECT_GT(counts.size(), 130 / RowFill::RowsPerFrame);
    expectSlices(counts);
    EXPECT_EQ(game.TextOf("rowTemplate[129]/danNameText"), "灵草129");
    game.Tap("rowTemplate[129]/actionBtn");
    EXPECT_EQ(game.TextOf("pickedText"), "灵草129");
    game.Photograph("PublishProductPanel-long");

    // A newer answer takes the place of a long one that is still filling.
    game.wire.Answer("/mark/selectIndex", Catalogue(2000, "仙丹"));
    game.Tap("danBtn");
    game.Advance(0.2);
    // The 2000 rows must still be filling, or the next answer would interrupt nothing.
    ASSERT_LT(game.Count(Rows), 2000);
    game.wire.Answer("/mark/selectIndex", Catalogue(30, "碎片"));
    game.Tap("debrisBtn");
    EXPECT_EQ(rowCounts(30).back(), 30);
    // One more second gives the abandoned list time to add rows, which it must not do.
    game.Advance(1);
    EXPECT_EQ(game.Count(Rows), 30);
    EXPECT_EQ(game.TextOf("rowTemplate[29]/danNameText"), "碎片29");

    game.wire.Answer("/mark/selectIndex", Catalogue(2000, "仙丹"));
    game.Tap("danBtn");
    const auto all = rowCounts(2000);
    ASSERT_EQ(all.back(), 2000);
    expectSlices(all);
    EXPECT_EQ(game.TextOf("rowTemplate[1999]/danNameText"), "仙丹1999");
}

TEST_F(Market, PublishingPreviewsTheProceeds) {
    OpenBoard(ConsignMarket);
    Tap("publishBtn");
    EXPECT_EQ(game.TextOf("gasText"), "5%");
    Tap("PublishProductPanel/rowTemplate[0]/actionBtn");
    Tap("PublishProductPanel/rowTemplate[1]/actionBtn");
    EXPECT_EQ(game.Count("pickMark"), 1);
    EXPECT_TRUE(game.IsShown("PublishProductPanel/rowTemplate[1]/pickMark"));
    EXPECT_THAT(game.wire.Bodies(ConsignPages), SizeIs(1)) << "the board is left alone";

    // Proceeds are price × count less 5 percent: 1.5 × 3 × 0.95 = 4.275. The count is capped by
    // the 9 held, so 2 × 99 becomes 2 × 9 × 0.95 = 17.10. A zero, blank, unreadable or negative
    // price shows a plain 0.
    const char* cases[][3] = {{"2", "3", "5.70"}, {"1.5", "3", "4.275"}, {"2", "99", "17.10"}, {"0.00", "3", "0"},
                              {" ", "3", "0"},    {"abc", "3", "0"},     {"-2", "3", "0"}};
    for (const auto& [price, count, proceeds] : cases) {
        EnterOffer(price, count);
        EXPECT_EQ(game.TextOf("priceText"), proceeds) << price << " × " << count;
    }
}

TEST_F(Market, PublishingChecksItsInputInOrder) {
    // The first faulty field wins: item, then price, then count, then, for a want order, the
    // balance. A case with a null toast succeeds and names the body sent. There 20000 is cut to
    // 10000, and 10000 × 0.010 uses up the balance of 100 exactly, which is allowed, while 1 × 101
    // is refused. A consignment is cut to the 9 held, and its price may exceed the balance.
    const struct {
        int marketType;
        bool picks;
        const char *price, *count, *toast, *body;
    } cases[] = {
        {WantMarket, false, "0", "0", "请选择寄售物品"},
        {WantMarket, true, "abc", "0", "价格不能为0"},
        {WantMarket, true, "-1", "3", "价格不能为0"},
        {ConsignMarket, true, "-1", "3", "价格不能为0"},
        {ConsignMarket, true, "2", "0", "数量不能为0"},
        {WantMarket, true, "1", "101", "余额不足"},
        {WantMarket, true, "0.010", "20000", nullptr, R"({"id":2,"num":10000,"price":0.010,"type":"1"})"},
        {ConsignMarket, true, "500.50", "10", nullptr, R"({"id":2,"num":9,"price":500.50,"type":"1"})"},
    };
    for (const auto& [marketType, picks, price, count, toast, body] : cases) {
        SCOPED_TRACE(Format("{0} × {1}", price, count));
        OpenPublishing(marketType);
        EXPECT_EQ(game.IsShown("sellInfo"), marketType == ConsignMarket);
        if (picks)
            Tap("rowTemplate[1]/actionBtn");
        EnterOffer(price, count);
        game.wire.Forget();
        Tap("sureBtn");

        EXPECT_EQ(game.IsShown("PublishProductPanel"), toast != nullptr);
        if (toast) {
            EXPECT_THAT(game.TakeToasts(), ElementsAre(toast));
            EXPECT_THAT(game.wire.Sent(), IsEmpty());
        } else {
            EXPECT_THAT(game.wire.Bodies(marketType == WantMarket ? "/mark/want" : "/mark/consign"), ElementsAre(body));
        }
    }
}

TEST_F(Market, TheSameHeldCountReachesTheNextPopUp) {
    OpenPublishing(ConsignMarket);
    Tap("rowTemplate[0]/actionBtn");
    Tap("closeBtn");
    EXPECT_EQ(GetModel<MarketModel>().ProductCount.Value(), 0);

    GetModel<MarketModel>().ProductCount.Set(9); // an answer that came too late
    OpenBoard(WantMarket);
    Tap("rowTemplate[0]/sellBtn");
    Tap("maxBtn");
    // The answer is 9, which the model already holds, and it must still take effect: of 9 held and
    // 5 wanted, the smaller is 5.
    EXPECT_EQ(game.TextOf("countInput/input"), "5");
}

TEST_F(Market, AnOrdersStatusDecidesItsStampAndButtons) {
    game.wire.Answer(WantPages, Page(std::vector{Order("0"), Order("1"), Order("2"), Order("7")}, 4));
    game.Open<MarketOrderPanel>();
    EXPECT_THAT(game.Texts("rowTemplate[0]"),
                ElementsAre("寒潭莲", "求购：", "12", "2.50/个", "发布时间", "2026-03-01 08:00:00", "撤销", "记录"));

    // Status 1 is done and can no longer be cancelled; 2 is cancelled and offers neither button.
    // The unknown 7 gets no stamp but both buttons, like an open order.
    const struct {
        const char *row, *stamp;
        bool cancels, hasRecord;
    } cases[] = {{"rowTemplate[0]/", "Image/market/wanting", true, true},
                 {"rowTemplate[1]/", "Image/market/done", false, true},
                 {"rowTemplate[2]/", "Image/market/cancel", false, false},
                 {"rowTemplate[3]/", "", true, true}};
    for (const auto& [name, stamp, cancels, hasRecord] : cases) {
        const std::string row = name;
        EXPECT_EQ(game.PictureOf(row + "recordImg"), stamp);
        EXPECT_EQ(game.IsShown(row + "cancelBtn"), cancels) << row;
        EXPECT_EQ(game.IsShown(row + "recordBtn"), hasRecord) << row;
    }
}

TEST_F(Market, OwnOrdersKeepTheirStatusFilterOverPagesAndACancel) {
    game.wire.Answer("/mark/cancelWant");
    game.Open<MarketOrderPanel>();
    game.TapText("求购中");
    game.Settle();
    game.Wheel("Scroll", 6);
    game.Settle();
    Tap("rowTemplate[0]/cancelBtn");

    EXPECT_THAT(game.wire.Bodies("/mark/cancelWant"), ElementsAre(R"({"id":6000000007})"));
    // Opening, the status tab, its second page, and the reload after the cancel, which returns to
    // page 1 but keeps status 0.
    EXPECT_THAT(game.wire.Bodies(WantPages), ElementsAre(Filter(1, "0", "", "", 0), Filter(1, "0", "", "0", 0),
                                                         Filter(2, "0", "", "0", 0), Filter(1, "0", "", "0", 0)));
}

TEST_F(Market, TradesLoadOnOnlyWhenPulledPastTheirEnd) {
    const Json trade = R"({"title": "寒潭莲", "num": 2, "buyMemberNickName": "买家", "buyMemberInviteCode": "7",
                           "saleMemberNickName": "卖家", "saleMemberInviteCode": "8"})"_json;
    // A consignment's trades name the buyer, a want order's the seller; the path and the id's key
    // change with them.
    const struct {
        int marketType;
        const char *path, *key, *title, *name, *id;
    } cases[] = {{ConsignMarket, "/mark/getConsignInfoPageList", "consignId", "寄售订单详情", "买家", "ID:7"},
                 {WantMarket, "/mark/getWantInfoPageList", "wantId", "求购订单详情", "卖家", "ID:8"}};
    for (const auto& [marketType, path, key, title, name, id] : cases) {
        game.wire.AnswerWith(path, Pages(trade));
        game.Open<MarketOrderPanel>(PanelLayer::PopUI, {.MarketType = marketType});
        Tap("rowTemplate[0]/recordBtn");
        EXPECT_EQ(game.TextOf("MarketRecordPanel/titleText"), title);
        EXPECT_THAT(game.Texts("MarketRecordPanel/rowTemplate[0]"), ElementsAre(name, id, "购买了2个寒潭莲"));

        // Scrolling to the end by wheel is not enough here, unlike in the order lists; only a pull
        // beyond it asks for page 2.
        game.Wheel("MarketRecordPanel/Scroll", 6);
        EXPECT_THAT(game.wire.Bodies(path), SizeIs(1));
        game.ScrollPastEnd("MarketRecordPanel/Scroll");
        EXPECT_THAT(game.wire.Bodies(path), Contains(Format(R"({{"current":2,"{0}":6000000007,"size":10}})", key)));
        PanelService::CloseAllPopPanel();
    }
}

TEST_F(Market, ShowsThatThereIsNothing) {
    for (const char* path : {WantPages, "/mark/getWantInfoPageList"})
        game.wire.Answer(path, Page(Json::Array(), 0));
    game.wire.Answer("/mark/selectIndex", Json::Array());
    // Closing the pop-ups leaves the board, which lies on the Common layer, so the next tap
    // reaches its buttons again.
    const auto expectEmpty = [&](const std::string& panel, const char* text) {
        EXPECT_THAT(game.Texts(panel + "/Scroll"), ElementsAre(text));
        game.Photograph(panel + "-empty");
        PanelService::CloseAllPopPanel();
    };

    OpenBoard(ConsignMarket);
    // The fixture still gives the consign board its orders; this switches to the want market,
    // whose list is empty.
    Tap("buyBtn");
    expectEmpty("MarketPanel", "暂无订单");
    Tap("chooseBtn");
    expectEmpty("ChooseProductPanel", "暂无物品");
    Tap("publishBtn");
    expectEmpty("PublishProductPanel", "暂无物品");
    Tap("orderBtn");
    expectEmpty("MarketOrderPanel", "暂无订单");
    // With no orders listed there is no record button to tap, so the record panel is handed an
    // order directly.
    const auto order = MarketProductData::From(Order().As<MarketOrderData>(), false);
    game.Open<MarketRecordPanel>(PanelLayer::PopUI, {.ProductData = order});
    expectEmpty("MarketRecordPanel", "暂无成交");
}

} // namespace
