/*
 * Grows fruits from the time that has passed, and hands them to the player when picked. Nothing
 * ticks in the background: CatchUp works out the growth from the clock, and has to run before Tree
 * or Pick for the number of fruits to be current. The friends' contributions are listed and summed
 * for display, and do not affect the growth.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

constexpr int MostFruits = 20;
constexpr int AuraPerFruit = 60;
constexpr int AuraPerSecond = 2;

class SpiritTree {
public:
    explicit SpiritTree(World& world) : _world(world), _fruits(world.isNewPlayer ? 0 : 7) {}

    /// The aura rises steadily, and each full measure of it becomes a fruit.
    void CatchUp() {
        // Counts the fruits grown since the start, so only the difference from the last count is
        // new. At 18 fruits with a former count of 10, an aura of 900 gives 15, and 23 is cut to
        // 20. The count still moves to 15, so the three surplus fruits are lost and do not appear
        // after the next picking.
        const std::int64_t grown = Aura() / AuraPerFruit;
        _fruits = static_cast<int>(std::min<std::int64_t>(MostFruits, _fruits + grown - _grown));
        _grown = grown;
    }

    Json Tree() const {
        const std::string now = TimeText(_world.clock.Now());
        // The aura is never spent, so the rest of the division is the progress towards the next
        // fruit.
        return {{"num", _fruits},
                {"currents", Aura() % AuraPerFruit},
                {"dayPower", Received("dayPower")},
                {"allPower", Received("allPower")},
                {"createTime", now},
                {"updateTime", now}};
    }

    void Pick(const Request& request) {
        // One fruit or all of them. With none left both choices are refused below, before anything
        // changes.
        const int picked = request.Flag("type") ? 1 : _fruits;
        Require(_fruits > 0, "暂无可采摘的灵果");
        _fruits -= picked;
        _world.inventory.Give({Fruit, picked}, "灵树产出");
        _world.Note(Deed::Harvest);
    }

    Json Contributors(const Request& request) const {
        // An absent search field counts as an empty one.
        const std::string search = request.Has("devoteId") ? request.Text("devoteId") : "";
        return Page(
            request, Friends(_world, true), [&](const Person& person) { return Matches(person.inviteCode, search); },
            DescribeFriend);
    }

private:
    // Whole seconds only, at 2 aura each, so a fruit takes 30 seconds.
    std::int64_t Aura() const { return _world.clock.Elapsed() / Second * AuraPerSecond; }

    Decimal Received(std::string_view figure) const {
        Decimal sum;
        // Adds up the same figures that the contributor list shows, but over all of these friends,
        // whatever the search.
        for (const Person& person : Friends(_world, true))
            sum += DescribeFriend(person)[figure].As<Decimal>();
        return sum;
    }

    World& _world;
    int _fruits;
    std::int64_t _grown = 0;
};

} // namespace

void ServeSpiritTree(Router& router) {
    router.Add<SpiritTree>()
        .Get("/mp/tMemberSpirit/spiritInfo", &SpiritTree::Tree)
        .Post("/mp/tMemberSpirit/receiveFruit", &SpiritTree::Pick)
        .Post("/mp/tMemberSpirit/spiritProfferInfo", &SpiritTree::Contributors);
}

} // namespace Server
