/*
 * Trades through the market, the backpack and the exchange, and compares the screen with the
 * server's own figures. Run fixes the order, since each step starts on the panel and tab where the
 * last one stopped. ExpectChange wraps a trade and checks stones and pills before and after it,
 * while Confirm presses the button and looks for the toast. An order placed in the tour is
 * cancelled again, so its cost must come back in full.
 */
#include "tour/Tours.h"

namespace {

class MarketTour {
public:
    MarketTour(Game& game, LocalServer& server) : _game(game), _server(server) {}

    void Run() {
        Tap("NavigationPanel/jysBtn");
        Photograph("ChooseMarketPanel");
        Tap("ChooseMarketPanel/sellBtn");
        Photograph("MarketPanel");
        Tap("MarketPanel/chooseBtn");
        Photograph("ChooseProductPanel");
        _game.TapText("洗髓丹", "ChooseProductPanel");
        _game.Settle();
        Buy();
        ConsignAndCancel();
        // Turns the market to the wanted side. From here the rows offer selling, and the same
        // publishing form makes a purchase order instead of a consignment, so Sell and
        // WantAndCancel must come after this tap and Buy and ConsignAndCancel before it.
        Tap("MarketPanel/buyBtn[0]");
        Sell();
        WantAndCancel();

        Tap("NavigationPanel/bbBtn");
        Photograph("KnapsackPanel");
        // Shows the props, where both the fruit and the VIP cards used next are found.
        Tap("KnapsackPanel/otherBtn");
        Photograph("KnapsackPanel-props");
        SellBack();
        GiveAndUseVipCards();

        Tap("NavigationPanel/dtBtn");
        Exchange();
    }

private:
    // Moves on by a fixed time instead of settling, so a toast can still be up afterwards;
    // Photograph waits for it to go.
    void Tap(const std::string& path) {
        _game.Tap(path);
        _game.Advance(0.8); // a debounce and a fade
    }

    void Photograph(const std::string& name) {
        _game.AdvanceUntil([this] { return !_game.IsShown("TopUI/contentText"); });
        _game.Photograph(name);
    }

    void Confirm(const std::string& path, const std::string& toast) {
        // Emptied first, so the toast found below belongs to this tap.
        _game.TakeToasts();
        Tap(path);
        EXPECT_THAT(_game.TakeToasts(), Contains(toast));
    }

    Decimal Figure(const std::string& path) const { return Decimal::Parse(_game.TextOf(path)).value(); }
    Decimal Stones() { return _server.Get("/mp/tMember/info")["data"]["gemstone"].As<Decimal>(); }

    /// How many the backpack's tab holds of that item.
    int Held(const std::string& tab, std::string_view title) {
        const Json answer = _server.Post("/mp/tMemberBack/getBackPageList",
                                         {{"current", 1}, {"size", 100}, {"type", tab}, {"elseType", ""}});
        for (const Json& stack : answer["data"]["records"].Items()) {
            if (stack["title"].Text() == title)
                return stack["num"].As<int>();
        }
        return 0;
    }

    /// Does the action, and checks by how much it has changed the spirit stones and a pill.
    void ExpectChange(Decimal stones, const std::string& pill, int pills, const std::function<void()>& action) {
        const Decimal stonesBefore = Stones();
        const int pillsBefore = Held("1", pill);
        action();
        EXPECT_EQ((Stones() - stonesBefore).Rounded(2).ToString(), stones.Rounded(2).ToString());
        EXPECT_EQ(Held("1", pill) - pillsBefore, pills);
    }

    void Buy() {
        Tap("MarketPanel/rowTemplate[0]/buyBtn");
        _game.Type("BuyProductPanel/countInput/input", "3");
        Photograph("BuyProductPanel");
        // The label is the price of one pill, so three cost three times that.
        ExpectChange(Figure("priceNumText") * -3, "洗髓丹", 3,
                     [this] { Confirm("BuyProductPanel/sureBtn", "购买成功"); });
    }

    void Sell() {
        Tap("MarketPanel/danBtn");
        Photograph("MarketPanel-want");
        Tap("MarketPanel/rowTemplate[0]/sellBtn");
        _game.Type("BuyProductPanel/countInput/input", "2");
        Photograph("BuyProductPanel-sell");
        // Here the label is already the total the seller receives for both pills, so it is not
        // multiplied.
        ExpectChange(Figure("residueNumText"), _game.TextOf("productNameText"), -2,
                     [this] { Confirm("BuyProductPanel/sureBtn", "出售成功"); });
    }

    /// Four of the second pill. At the tour's prices no customer comes before the order is cancelled.
    void FillInOffer(const std::string& price) {
        Tap("MarketPanel/publishBtn");
        Tap("PublishProductPanel/danBtn");
        Tap("PublishProductPanel/rowTemplate[1]/actionBtn");
        _game.Type("PublishProductPanel/countInput/input", "4");
        _game.Type("priceInput", price);
    }

    // Relies on the newest order being the first row, and on no order being placed in between.
    void CancelNewestOrder() {
        Tap("MarketOrderPanel/rowTemplate[0]/cancelBtn");
        EXPECT_EQ(_game.PictureOf("MarketOrderPanel/rowTemplate[0]/recordImg"), "Image/market/cancel");
    }

    void ConsignAndCancel() {
        FillInOffer("66.50");
        Photograph("PublishProductPanel");
        // Publishing takes the four pills out of the backpack at once and costs no stones.
        // Cancelling brings all four back.
        ExpectChange(0, "筑基丹", -4, [this] { Confirm("PublishProductPanel/sureBtn", "发布寄售成功"); });
        Tap("MarketPanel/orderBtn");
        Photograph("MarketOrderPanel");
        ExpectChange(0, "筑基丹", 4, [this] { CancelNewestOrder(); });

        Tap("MarketOrderPanel/finishedBtn");
        Tap("MarketOrderPanel/rowTemplate[0]/recordBtn");
        EXPECT_EQ(_game.Count("MarketRecordPanel/rowTemplate"), 10);
        Photograph("MarketRecordPanel");
        Tap("MarketRecordPanel/closeBtn");
        Tap("MarketOrderPanel/closeBtn");
    }

    void WantAndCancel() {
        FillInOffer("1.25");
        Photograph("PublishProductPanel-want");
        // Four pills at 1.25 make 5 stones, which are set aside when the order is published. The
        // pills stay the same, as nobody has sold any yet, and cancelling returns the 5.
        ExpectChange(-5, "筑基丹", 0, [this] { Confirm("PublishProductPanel/sureBtn", "发布求购成功"); });
        Tap("MarketPanel/orderBtn");
        ExpectChange(5, "筑基丹", 0, [this] { CancelNewestOrder(); });
        Tap("MarketOrderPanel/closeBtn");
    }

    void OpenStack(const std::string& title) {
        _game.TapText(title, "KnapsackPanel");
        _game.Settle();
    }

    void SellBack() {
        const int fruits = Held("3", "灵果");
        OpenStack("灵果");
        Tap("KnapsackProductInfoPanel/sellBtn");
        _game.Type("TransferProductPanel/countInput/input", "5");
        Photograph("TransferProductPanel");
        Confirm("TransferProductPanel/sureBtn", "出售成功");
        // The count was read before the sale, so the row must show five fewer. The fruit has to be
        // the first row for this.
        EXPECT_EQ(_game.TextOf("KnapsackPanel/rowTemplate[0]/numText"), Format("×{0}", fruits - 5));
    }

    void GiveAndUseVipCards() {
        const int cards = Held("3", "VIP2卡");
        OpenStack("VIP2卡");
        Photograph("KnapsackProductInfoPanel");
        Tap("giveBtn");
        // One card is added to the gift, and another is used below, which makes the two missing at
        // the end.
        Tap("TransferVipCardPanel/addBtn");
        _game.Type("idInput", "100001");
        Photograph("TransferVipCardPanel");
        Confirm("TransferVipCardPanel/sureBtn", "转增成功");
        OpenStack("VIP2卡");
        Confirm("KnapsackProductInfoPanel/useBtn", "使用成功");
        EXPECT_EQ(Held("3", "VIP2卡"), cards - 2);
    }

    void Exchange() {
        Tap("NavigationPanel/copperBtn");
        Photograph("BalanceRecordPanel-copper");
        // The record panel must keep the backpack button out of reach, though the stone button
        // beside it still works and switches the panel to the other currency.
        EXPECT_FALSE(_game.TryTap("NavigationPanel/bbBtn"));
        Tap("NavigationPanel/stoneBtn");
        Photograph("BalanceRecordPanel");

        const Decimal stones = Stones();
        Tap("BalanceRecordPanel/exchangeBtn");
        _game.Type("BalanceExchangePanel/countInput/input", "50");
        Photograph("BalanceExchangePanel");
        Confirm("BalanceExchangePanel/sureBtn", "兑换成功！");
        // The stones were read before the exchange, so spending 50 must show both in the total and
        // as the newest record.
        EXPECT_TRUE(Figure("BalanceRecordPanel/coinCountText") == stones - 50);
        EXPECT_EQ(_game.TextOf("BalanceRecordPanel/rowTemplate[0]/numberText"), "-50");
        Tap("BalanceRecordPanel/closeBtn");
    }

    // Both are only borrowed, so the game and the server must outlive the tour.
    Game& _game;
    LocalServer& _server;
};

TEST(Tour, Market) {
    LocalServer server;
    Game game(server);
    GoHome(game);
    TourMarket(game, server);
}

} // namespace

void TourMarket(Game& game, LocalServer& server) {
    MarketTour(game, server).Run();
}
