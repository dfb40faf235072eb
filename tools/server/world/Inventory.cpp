/*
 * Changes balances and logs each change. `Give` and `TakeAll` both end in `Change`, which updates
 * the two together.
 */
#include "world/Inventory.h"

#include "net/Request.h"

namespace Server {

Decimal Inventory::Amount(Item item) const {
    const auto found = _amounts.find(item);
    return found == _amounts.end() ? 0 : found->second;
}

void Inventory::TakeAll(const std::vector<Goods>& costs, const std::string& reason) {
    // Checked in full before anything is taken, so a refusal leaves the balances untouched.
    for (const auto& [item, amount] : costs)
        Require(Amount(item) >= amount, item.Title() + "不足");
    for (const auto& [item, amount] : costs)
        Give({item, -amount}, reason);
}

void Inventory::Change(const Goods& goods, const std::string& reason, Millis time) {
    if (goods.amount == 0)
        return;
    const Decimal after = _amounts[goods.item] += goods.amount;
    // Ids run 1, 2, 3, with the highest in front.
    _movements.push_front({static_cast<int>(_movements.size()) + 1, goods.item, goods.amount, after, reason, time});
}

} // namespace Server
