/*
 * Lists the items the player holds, lists the past movements of items, and buys fruits and eggs
 * back for copper. It has no state of its own and works on the world's inventory, which other
 * areas change too.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

constexpr int FruitPrice = 120;
constexpr int EggPrice = 300;

/// The `elseType` of a prop: "0" a fruit, "1" an egg, "2" a VIP card.
std::string PropType(Item item) {
    if (item.kind != Kind::Prop)
        return "";
    // The VIP test comes first, and a prop that is neither a VIP card nor the fruit counts as an
    // egg.
    return VipLevelOf(item) > 0 ? "2" : Flag(item == Fruit);
}

class Backpack {
public:
    explicit Backpack(World& world) : _inventory(world.inventory) {}

    Json Stacks(const Request& request) const {
        const int tab = request.Code("type", 0, TabOf(Kind::Prop));
        const std::string propType = request.Text("elseType");
        // The search runs over all the items there are, so those the player has none of must be
        // dropped here.
        const auto wanted = [&](Item item) {
            return TabOf(item.kind) == tab && _inventory.Count(item) > 0 && Matches(PropType(item), propType);
        };
        return Page(request, AllItems(), wanted, [this](Item item) {
            // Both buy-back prices go with every stack, whatever its item.
            return DescribeGoods({item, _inventory.Count(item)}, "title", "num")
                .Set("content", item.Description())
                .Set("elseType", PropType(item))
                .Set("vipId", VipLevelOf(item))
                .Set("fruit", FruitPrice)
                .Set("eggs", EggPrice);
        });
    }

    Json Changes(const Request& request) const {
        // Coin movements are left out, so only items appear in this record.
        return Page(
            request, _inventory.Movements(), [](const Movement& movement) { return !movement.item.IsCoin(); },
            [](const Movement& movement) {
                return DescribeGoods({movement.item, movement.Amount()}, "title", "num")
                    .Set("breed", Flag(movement.IsOutgoing()))
                    .Set("typeTitle", movement.reason)
                    .Set("createTime", TimeText(movement.time));
            });
    }

    void SellBack(const Request& request) {
        const bool isFruit = request.Flag("type");
        const Decimal count = request.Count("num");
        // Taking comes first, so that a shortage that throws pays nothing. Three eggs bring 3 ×
        // 300 = 900 copper.
        _inventory.Take({isFruit ? Fruit : Egg, count}, "道具兑换");
        _inventory.Give({Copper, count * (isFruit ? FruitPrice : EggPrice)}, "道具兑换");
    }

private:
    Inventory& _inventory;
};

} // namespace

void ServeBackpack(Router& router) {
    router.Add<Backpack>()
        .Post("/mp/tMemberBack/getBackPageList", &Backpack::Stacks)
        .Post("/mp/tMemberBack/getBackRecordPageList", &Backpack::Changes)
        .Post("/mp/tMemberBack/saleBackpackProp", &Backpack::SellBack);
}

} // namespace Server
