/*
 * Runs a market with two order books, one for buying and one for selling, built from a single
 * template. Publishing takes the goods or stones an order offers out of the inventory, and they
 * come back as proceeds when it is filled or as a refund when it is cancelled. Outlay and Proceeds
 * work out both directions, told by a flag which party is the seller. CatchUp lets invented
 * customers fill the player's orders as the clock moves, while Accept has the player fill somebody
 * else's. Stock adds the list of tradable items and the amount held.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

/// A want order buys and a consign order sells.
enum class Side { Want, Consign };
// The numbers are sent to the client, used by the status filter and produced from an id in
// AddOwnPastOrder, so the order and the count of three matter there.
enum class OrderStatus { Open, Completed, Cancelled };

constexpr int LastTab = TabOf(Kind::Fragment);
constexpr int HighestPrice = 1'000'000;
constexpr Millis BetweenCustomers = 30 * Second;

struct Trade {
    const Person* partner = nullptr;
    int count = 0;
    Millis time = 0;
};

struct Order {
    std::int64_t id = 0;
    bool isMine = false;
    Item item;
    int count = 0;
    Decimal price;
    Millis time = 0;
    // Starts out as the full count when the initializer stops earlier, which works because count
    // is declared above it.
    int remaining = count;
    OrderStatus status = OrderStatus::Open;
    std::deque<Trade> trades;
    /// When another player next takes one piece. Only orders published in this run find customers.
    std::optional<Millis> nextCustomer;

    // The trade must not exceed what remains: the order completes only at exactly 0, and a
    // negative rest would leave it open. Accept checks this, and CatchUp fills one piece of an
    // open order at a time.
    void Fill(const Trade& trade) {
        trades.push_front(trade);
        remaining -= trade.count;
        if (remaining == 0)
            status = OrderStatus::Completed;
    }
};

// With a tab only that tab's items stay; without one, everything up to LastTab does.
std::vector<Item> Tradable(std::optional<int> tab) {
    std::vector<Item> items = AllItems();
    std::erase_if(items, [tab](Item item) { return tab ? TabOf(item.kind) != tab : TabOf(item.kind) > LastTab; });
    return items;
}

// The id is searched within the requested tab alone. The item is returned by value because the
// list goes away with this call.
Item ItemOf(const Request& request, std::int64_t id) {
    const std::vector<Item> items = Tradable(request.Code("type", 0, LastTab));
    return FindById(items, id, "该物品不可交易");
}

Json DescribeItem(Item item) {
    return {
        {"id", item.id}, {"title", item.Title()}, {"type", Code(item.kind)}, {"requestType", Code(TabOf(item.kind))}};
}

// The order's id takes the place of the item's id set by DescribeItem, and the item's moves to
// configId.
Json DescribeOrder(const Order& order) {
    return DescribeItem(order.item)
        .Set("id", order.id)
        .Set("configId", order.item.id)
        .Set("num", order.count)
        .Set("remaining", order.remaining)
        .Set("price", order.price)
        .Set("status", Code(order.status))
        .Set("createTime", TimeText(order.time));
}

/// The orders of one side. An open order holds what it offers, and whoever sells pays the side's fee.
template <Side side>
class OrderBook {
public:
    // Two orders of other people are made for each tradable item. The first is dated a day ago and
    // each further one seven minutes later, since the last id rises by one per order.
    explicit OrderBook(World& world) : _world(world) {
        for (int round = 0; round < 2; ++round)
            for (const Item item : Tradable({}))
                AddPastOrder(false, item, world.clock.Now() - Day + _lastId % 1000 * 7 * Minute);
        // Mixes the items in an order that looks random but is the same in each run. The player's
        // own orders are added afterwards and so stay in front, outside the mixing.
        std::ranges::sort(_orders, {}, [](const Order& order) { return order.id * 37 % 101; });
        for (const Millis time : world.Past(36, 11 * Hour))
            AddOwnPastOrder(time);
    }

    // Makes up for each customer missed since the last call. An order for 2 pieces seen 95 seconds
    // after publishing gets trades dated 30 and 60 seconds, then is complete, and the loop ends
    // before the visit at 90. Only Publish sets nextCustomer, so the proceeds do belong to the
    // player.
    void CatchUp() {
        for (Order& order : _orders) {
            while (order.status == OrderStatus::Open && order.nextCustomer &&
                   *order.nextCustomer <= _world.clock.Now()) {
                // Uses the due time as the trade's date, so it must come before the next visit is
                // set.
                order.Fill({&_world.dice.Pick(_world.others), 1, *order.nextCustomer});
                *order.nextCustomer += BetweenCustomers;
                _world.inventory.Give(Proceeds(order, 1, Sells), Name + std::string("成交"));
            }
        }
    }

    /// The player's own orders, or else the open ones of everybody else.
    Json Orders(const Request& request) const {
        const bool mine = request.Flag("isMy");
        const auto tab = request.Filter("type", LastTab);
        const auto status = request.Filter("status", 2);
        const int itemId = request.Int("configId", 0);
        // Other people's orders are shown only while open, and the player's own in any state. An
        // item id of 0 means no choice of item.
        const auto wanted = [&](const Order& order) {
            return order.isMine == mine && (mine || order.status == OrderStatus::Open) &&
                   (!tab || tab == TabOf(order.item.kind)) && (!status || status == static_cast<int>(order.status)) &&
                   (itemId == 0 || itemId == order.item.id);
        };
        return Page(request, _orders, wanted, DescribeOrder);
    }

    Json Trades(const Request& request) const {
        const Order& order = FindById(_orders, request.Id(Sells ? "consignId" : "wantId"), "订单不存在");
        // The partner of a selling order is the buyer and that of a buying order the seller, which
        // decides the prefix of the field names.
        const std::string partner = Sells ? "buyMember" : "saleMember";
        return Page(request, order.trades, [&](const Trade& trade) -> Json {
            return {{"title", order.item.Title()},
                    {"num", trade.count},
                    {"price", order.price},
                    {"createTime", TimeText(trade.time)},
                    {partner + "HeadImg", trade.partner->avatar},
                    {partner + "InviteCode", trade.partner->inviteCode},
                    {partner + "NickName", trade.partner->nickName}};
        });
    }

    void Publish(const Request& request) {
        const Millis now = _world.clock.Now();
        // The id is only borrowed here. _lastId moves on in the last line, so an order that fails
        // a check or its payment uses up no number.
        Order order{_lastId + 1, true, ItemOf(request, request.Id("id")), request.Count("num"), request.Number("price"),
                    now};
        Require(order.price > 0 && order.price <= HighestPrice, "价格超出范围");
        // A price of 1.25 passes, while 1.255 differs from its rounded value and is rejected.
        Require(order.price == order.price.Rounded(2), "价格最多保留两位小数");
        // Taken after the checks and before the order is stored. A sale hands in the items and a
        // purchase the stones for its full count. For an item worth 100, customers then come to
        // sales at 200 or less and to purchases at 50 or more; other orders stay open until
        // cancelled.
        _world.inventory.Take(Outlay(order, order.count, Sells), std::string("发布") + Name);
        // Nobody pays more than twice an item's worth, or sells for less than half of it.
        if (Sells ? order.price <= order.item.Worth() * 2 : order.price * 2 >= order.item.Worth())
            order.nextCustomer = now + BetweenCustomers;
        _lastId = _orders.emplace_front(std::move(order)).id;
    }

    void Cancel(const Request& request) {
        Order& order = OpenOrder(request);
        Require(order.isMine, "只能撤销自己的订单");
        order.status = OrderStatus::Cancelled;
        // Refunds only the unfilled part, as CatchUp has already paid for the rest. A purchase of
        // 10 with 4 filled returns the stones for 6.
        _world.inventory.Give(Outlay(order, order.remaining, Sells), std::string("撤销") + Name);
    }

    /// The player takes the other side of somebody's order.
    void Accept(const Request& request) {
        const int count = request.Count("num");
        Order& order = OpenOrder(request);
        Require(!order.isMine, "不能与自己交易");
        Require(count <= order.remaining, "订单剩余数量不足");
        const std::string reason = Sells ? "坊市购买" : "坊市出售";
        // The flag is reversed because the player stands opposite the order's owner: on a sale the
        // player pays stones and gets items, on a purchase the other way round.
        _world.inventory.Take(Outlay(order, count, !Sells), reason);
        _world.inventory.Give(Proceeds(order, count, !Sells), reason);
        order.Fill({&_world.player, count, _world.clock.Now()});
        _world.Note(Deed::Trade);
    }

private:
    /// Whether an order's owner is the seller.
    static constexpr bool Sells = side == Side::Consign;
    static constexpr const char* Name = Sells ? "寄售" : "求购";
    static constexpr int Fee = Sells ? Terms::ConsignFee : Terms::WantFee;

    // What one party gives up: the seller the pieces, the buyer the full price without any fee.
    static Goods Outlay(const Order& order, int count, bool asSeller) {
        return asSeller ? Goods{order.item, count} : Goods{Stone, order.price * count};
    }

    // What one party receives. The fee comes out of the seller's stones alone: with a fee of 5,
    // three pieces at 10 bring 95 percent of 30, while the buyer gets all three pieces.
    static Goods Proceeds(const Order& order, int count, bool asSeller) {
        return asSeller ? Goods{Stone, Percent(order.price * count, 100 - Fee)} : Goods{order.item, count};
    }

    // Leaves the question of ownership to the callers, as Cancel needs the player's own order and
    // Accept somebody else's.
    Order& OpenOrder(const Request& request) {
        Order& order = FindById(_orders, request.Id("id"), "订单不存在");
        Require(order.status == OrderStatus::Open, "订单已结束");
        return order;
    }

    // Buyers offer 70 to 100 percent of an item's worth and sellers ask 110 to 140, in steps of
    // ten, so the invented sales are dearer than the invented purchases.
    Order& AddPastOrder(bool isMine, Item item, Millis time) {
        const Decimal price = Percent(item.Worth(), _world.dice.Between(7, 10) * 10 + (Sells ? 40 : 0));
        return _orders.emplace_front(Order{++_lastId, isMine, item, _world.dice.Between(15, 60), price, time});
    }

    /// Open, completed and cancelled in turn, each with more than a page of trades.
    void AddOwnPastOrder(Millis time) {
        const std::vector<Item> items = Tradable({});
        Order& order = AddPastOrder(true, _world.dice.Pick(items), time);
        const auto status = static_cast<OrderStatus>(order.id % 3);
        for (const int trade : Numbers(12)) {
            // The count is at least 15, so eleven single pieces leave 4 or more for the twelfth
            // trade. A completed order gives all of them to that trade, and the other two kinds
            // always keep some.
            const bool takesTheRest = trade == 12 && status == OrderStatus::Completed;
            order.Fill(
                {&_world.dice.Pick(_world.others), takesTheRest ? order.remaining : 1, time + trade * 13 * Minute});
        }
        // Set last, because Fill can only lead to Completed and knows nothing of cancelled orders.
        order.status = status;
    }

    World& _world;
    /// Beyond 32 bits, so that a client that narrows an id is found out.
    std::int64_t _lastId = Sells ? 6'000'000'000 : 5'000'000'000;
    // New orders go to the front, so the player's latest one comes first.
    std::deque<Order> _orders;
};

// The name becomes part of the paths, as in /mark/getWantPageList, so it must match what the
// client calls. The publishing and accepting paths follow no such pattern and are passed whole.
template <Side side>
void ServeOrderBook(Router& router, const std::string& name, std::string_view publishPath,
                    std::string_view acceptPath) {
    using Book = OrderBook<side>;
    router.Add<Book>()
        .Post("/mark/get" + name + "PageList", &Book::Orders)
        .Post("/mark/get" + name + "InfoPageList", &Book::Trades)
        .Post("/mark/cancel" + name, &Book::Cancel)
        .Post(publishPath, &Book::Publish)
        .Post(acceptPath, &Book::Accept);
}

/// What can be traded, and how much of it the player has.
class Stock {
public:
    explicit Stock(World& world) : _inventory(world.inventory) {}

    Json Items(const Request& request) const { return List(Tradable(request.Filter("type", LastTab)), DescribeItem); }
    // Needs the type as well as the id, because ItemOf searches one tab only and rejects what
    // cannot be traded.
    Json Held(const Request& request) const { return _inventory.Count(ItemOf(request, request.Code("id"))); }

private:
    const Inventory& _inventory;
};

} // namespace

void ServeMarket(Router& router) {
    ServeOrderBook<Side::Want>(router, "Want", "/mark/want", "/mark/saleWant");
    ServeOrderBook<Side::Consign>(router, "Consign", "/mark/consign", "/mark/buyConsign");
    router.Add<Stock>().Post("/mark/selectIndex", &Stock::Items).Post("/mark/memberWantRemaining", &Stock::Held);
}

} // namespace Server
