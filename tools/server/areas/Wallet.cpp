/*
 * Exchanges stones for copper, lists the balance movements, and sells invite codes with striking
 * numbers. The balances and their movements live in the world's inventory, while the codes on sale
 * and those bought are kept here. Buying moves a code from one list to the other and makes it the
 * player's own. Prices are drawn from the world's dice while the constructor runs, so the order of
 * its steps matters.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

constexpr int ExchangeFee = 5;
constexpr int SmallestExchange = 10;
constexpr int CopperPerStone = 100;
constexpr std::string_view AnyReason = "全部";
/// How far back each choice of the time filter looks: all, today, a week, a month.
constexpr std::array<Millis, 4> TimeFilters{36500 * Day, Day, 7 * Day, 30 * Day};

struct NiceId {
    int id = 0;
    std::string number;
    Goods price;
    // Zero while the code is on sale, in which case the listing gives no date.
    Millis boughtAt = 0;
};

// The request's 0 stands for copper and 1 for stones.
Item CoinOf(const Request& request) {
    return request.Code("type", 0, 1) == 0 ? Copper : Stone;
}

Json NiceIdPage(const Request& request, const std::deque<NiceId>& ids) {
    const std::string keyword = request.Text("keyword");
    return Page(
        request, ids, [&](const NiceId& id) { return Matches(id.number, keyword); },
        [](const NiceId& id) -> Json {
            return {{"id", id.id},
                    {"num", id.number},
                    {"price", id.price.amount},
                    {"type", Code(id.price.item.kind)},
                    {"createTime", id.boughtAt > 0 ? Json(TimeText(id.boughtAt)) : Json()}};
        });
}

/// The exchange, the balance movements and the shop of nice IDs.
class Wallet {
public:
    explicit Wallet(World& world) : _world(world) {
        // Eight numbers from each pattern, such as 999999 down to 222222 and 909090 down to
        // 202020, which makes 32 with the IDs 1 to 32. Each takes one draw of the dice, so a
        // change in order or number alters the prices that follow.
        for (const int pattern : {111111, 11111, 1111, 101010})
            for (int digit = 9; digit > 1; --digit)
                _onSale.push_back(MakeNiceId(pattern * digit));
        for (const Millis time : world.Past(12, 9 * Day)) {
            // The argument is worked out before the call raises _lastId, so the first number here
            // is 520100 + 11 * 32 = 520452, under ID 33.
            _bought.push_front(MakeNiceId(520100 + 11 * _lastId));
            _bought.front().boughtAt = time;
        }
    }

    Json ExchangeTerms() const {
        // The share of a stone that one copper is worth. Starting from a Decimal keeps it at 0.01,
        // where whole numbers would divide to 0.
        return {{"fee", ExchangeFee}, {"min", SmallestExchange}, {"proportions", Decimal(1) / CopperPerStone}};
    }

    void Exchange(const Request& request) {
        const Decimal stones = request.Count("gemstone");
        Require(stones >= SmallestExchange, Format("最少兑换{0}灵石", SmallestExchange));
        _world.inventory.Take({Stone, stones}, "灵石兑换");
        // The fee comes off the copper: 10 stones make 1000, of which 950 are paid. Whole stones
        // give 95 copper each, so truncating only matters for fractions of a stone.
        _world.inventory.Give({Copper, Percent(stones * CopperPerStone, 100 - ExchangeFee).Truncated()}, "灵石兑换");
    }

    Json Reasons(const Request& request) const {
        const Item coin = CoinOf(request);
        // The choice for all reasons comes first, and the others follow in the order in which they
        // first occur for this coin. A coin without movements offers just that one choice.
        std::vector<std::string_view> reasons{AnyReason};
        for (const Movement& movement : _world.inventory.Movements())
            if (movement.item == coin && std::ranges::count(reasons, movement.reason) == 0)
                reasons.push_back(movement.reason);
        return List(reasons, [](std::string_view reason) { return Json{{"typeName", reason}}; });
    }

    Json Movements(const Request& request) const {
        const Item coin = CoinOf(request);
        // The period slides with the clock, so a week reaches back seven full days from this
        // moment. The upper bound given to Code keeps the index within the table.
        const Millis since = _world.clock.Now() - TimeFilters.at(request.Code("dateType", 0, TimeFilters.size() - 1));
        const std::string reason = request.Text("remark");
        const auto wanted = [&](const Movement& movement) {
            // No reason and the choice for all reasons both turn this part of the filter off.
            return movement.item == coin && movement.time >= since &&
                   (reason.empty() || reason == AnyReason || reason == movement.reason);
        };
        return Page(request, _world.inventory.Movements(), wanted, [](const Movement& movement) -> Json {
            return {{"id", movement.id},
                    {"type", Code(movement.item.kind)},
                    {"title", movement.reason},
                    {"remark", movement.item.Title() + (movement.IsOutgoing() ? "支出" : "收入")},
                    {"breed", Flag(movement.IsOutgoing())},
                    {"amount", movement.Amount()},
                    {"beforeChange", movement.after - movement.change},
                    {"afterChange", movement.after},
                    {"createTime", TimeText(movement.time)}};
        });
    }

    Json IdsOnSale(const Request& request) const { return NiceIdPage(request, _onSale); }
    Json IdsBought(const Request& request) const { return NiceIdPage(request, _bought); }

    void BuyId(const Request& request) {
        // A copy, because the entry on sale is erased below while the ID is still being compared.
        // A code that is already sold is no longer found, which gives the message.
        NiceId id = FindById(_onSale, request.Code("id"), "该靓号已售出");
        // Paid first, so a payment that throws leaves the lists and the player's code as they
        // were.
        _world.inventory.Take(id.price, "购买靓号");
        _world.player.inviteCode = id.number;
        id.boughtAt = _world.clock.Now();
        _bought.push_front(id);
        std::erase_if(_onSale, [&](const NiceId& other) { return other.id == id.id; });
    }

private:
    NiceId MakeNiceId(int number) {
        // A draw of 1 gives 188 and a draw of 8 gives 888. Every third ID is priced in copper at
        // the exchange rate, so 188 stones become 18800 copper.
        const int price = _world.dice.Between(1, 8) * 100 + 88;
        const int id = ++_lastId;
        return {id, std::to_string(number), id % 3 == 0 ? Goods{Copper, price * CopperPerStone} : Goods{Stone, price}};
    }

    World& _world;
    // Shared by both lists, so a code keeps its ID when it is bought without clashing with
    // another.
    int _lastId = 0;
    std::deque<NiceId> _onSale;
    std::deque<NiceId> _bought;
};

} // namespace

void ServeWallet(Router& router) {
    router.Add<Wallet>()
        .Get("/mp/tMember/gemstoneChangeResp", &Wallet::ExchangeTerms)
        .Post("/mp/tMember/beansToGemstone", &Wallet::Exchange)
        .Post("/mp/baseConfig/getTypeList", &Wallet::Reasons)
        .Post("/mp/tMember/getPropertyPageList", &Wallet::Movements)
        .Post("/mp/baseConfig/getNumberPageList", &Wallet::IdsOnSale)
        .Post("/mp/tMember/getNumberPageList", &Wallet::IdsBought)
        .Post("/mp/tMember/buyNumber", &Wallet::BuyId);
}

} // namespace Server
