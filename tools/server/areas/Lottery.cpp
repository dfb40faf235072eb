/*
 * Runs a prize draw paid in stones. Roll picks prizes from a fixed board and records the draw, and
 * it serves both the invented history made at construction and the real draws in Play. Only Play
 * touches the inventory, taking the price first and then handing out what Roll recorded. History
 * is read from the same records, newest draw first.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

struct Offer {
    int prizes = 0;
    int price = 0;
};

constexpr Offer Single{1, 10};
// Ten prizes for the price of nine single draws.
constexpr Offer Multiple{10, 90};

struct Draw {
    int price = 0;
    std::vector<Goods> prizes;
    Millis time = 0;
};

class Lottery {
public:
    // The number of draws so far picks the offer, so the first, fourth, seventh and so on are
    // tenfold. Nothing is charged or given for these.
    explicit Lottery(World& world) : _world(world) {
        for (const Millis time : world.Past(14, 17 * Hour))
            Roll(_draws.size() % 3 == 0 ? Multiple : Single, time);
    }

    Json Prizes() const {
        return List(_board, [](const Goods& prize) { return DescribeGoods(prize, "title", "reward"); });
    }
    Json Prices() const { return {{"one", Single.price}, {"many", Multiple.price}}; }

    Json Play(const Request& request) {
        const Offer offer = request.Flag("type") ? Single : Multiple;
        // Paid before the roll, so that a payment that throws leaves no draw in the history.
        _world.inventory.Take({Stone, offer.price}, "探宝");
        // Refers to the record at the head of _draws, which stays valid here as nothing is removed
        // from the deque.
        const Draw& draw = Roll(offer, _world.clock.Now());
        for (const Goods& prize : draw.prizes) {
            _world.inventory.Give(prize, "探宝奖励");
            // Noted once per prize, so a tenfold draw counts as ten.
            _world.Note(Deed::Draw);
        }
        return List(draw.prizes, [](const Goods& prize) { return DescribeGoods(prize, "name", "amount"); });
    }

    Json History(const Request& request) const {
        const auto describePrize = [](const Goods& prize) -> Json {
            return {{"item_type", Code(prize.item.kind)},
                    {"item_id", prize.item.id},
                    {"name", prize.item.Title()},
                    {"reward", prize.amount}};
        };
        return Page(request, _draws, [&](const Draw& draw) -> Json {
            return {{"gemstone", draw.price},
                    {"createTime", TimeText(draw.time)},
                    {"list", List(draw.prizes, describePrize)}};
        });
    }

private:
    // With 12 prizes the index runs from 0 to 11, and throws of 3 and 7 give index 7, three pieces
    // of Material(10). Given even throws, index k comes up in 2k + 1 of 144 cases: 1 for the head
    // of the board and 23 for the copper at its end. Reordering the board therefore changes the
    // odds.
    const Draw& Roll(Offer offer, Millis time) {
        Draw draw{offer.price, {}, time};
        const int last = static_cast<int>(_board.size()) - 1;
        // The higher of two throws, so that the head of the board is rare.
        for (int i = 0; i < offer.prizes; ++i)
            draw.prizes.push_back(_board.at(std::max(_world.dice.Between(0, last), _world.dice.Between(0, last))));
        return _draws.emplace_front(std::move(draw));
    }

    World& _world;
    /// Rarest first.
    const std::vector<Goods> _board{{VipCard(2), 1},  {Pill(9), 1},     {Stone, 88},       {Material(26), 1},
                                    {Fragment(8), 2}, {Pill(5), 1},     {Fragment(2), 2},  {Material(10), 3},
                                    {Pill(2), 2},     {Material(7), 3}, {Material(1), 10}, {Copper, 800}};
    // Newest first, as Roll adds at the front.
    std::deque<Draw> _draws;
};

} // namespace

void ServeLottery(Router& router) {
    router.Add<Lottery>()
        .Get("/lottery2/getIndexConfig", &Lottery::Prizes)
        .Get("/lottery2/getLotteryConsume", &Lottery::Prices)
        .Post("/lottery2/lottys", &Lottery::Play)
        .Post("/lottery2/getLotteryPageList", &Lottery::History);
}

} // namespace Server
