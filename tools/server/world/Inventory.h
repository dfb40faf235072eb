#pragma once

#include "world/Catalogue.h"
#include "world/Clock.h"

#include <deque>
#include <map>

namespace Server {

/// One change of a balance or of a backpack stack.
struct Movement {
    int id = 0;
    Item item;
    /// Negative when something was spent.
    Decimal change;
    Decimal after;
    std::string reason;
    Millis time = 0;

    [[nodiscard]] bool IsOutgoing() const { return change < 0; }
    [[nodiscard]] Decimal Amount() const { return IsOutgoing() ? -change : change; }
};

/// The player's wallet and backpack. Every change leaves a movement, whose reason the player reads.
class Inventory {
public:
    explicit Inventory(const Clock& clock) : _clock(clock) {}

    [[nodiscard]] Decimal Amount(Item item) const;
    [[nodiscard]] int Count(Item item) const { return Amount(item).ToInt(); }
    /// Newest first.
    [[nodiscard]] const std::deque<Movement>& Movements() const { return _movements; }

    void Give(const Goods& goods, const std::string& reason) { Change(goods, reason, _clock.Now()); }
    /// Refused when the player is short.
    void Take(const Goods& goods, const std::string& reason) { TakeAll({goods}, reason); }
    /// Takes all or nothing. Each item is named once.
    void TakeAll(const std::vector<Goods>& costs, const std::string& reason);

    /// Unchecked and at any time, for the past that a player starts with.
    void Change(const Goods& goods, const std::string& reason, Millis time);

private:
    const Clock& _clock;
    std::map<Item, Decimal> _amounts;
    std::deque<Movement> _movements;
};

/// That many hundredths of the amount, to two places.
inline Decimal Percent(Decimal amount, Decimal percent) {
    return (amount * percent / 100).Rounded(2);
}

} // namespace Server
