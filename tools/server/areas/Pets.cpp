/*
 * Keeps a player's pets, which turn food into eggs as time passes, and serves the requests to
 * list, raise, feed and empty them. A pet stores only the moment of its next laying, and CatchUp
 * replays the layings that have fallen due since the last call. The other methods read satiety and
 * eggs as they stand, so CatchUp has to run before them. An activation lasts for a limited time,
 * after which Raise activates the pet again at the level it had.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

constexpr int HighestLevel = 10;
constexpr int FullSatiety = 200;
constexpr int SatietyPerLaying = 5;
constexpr int SatietyPerPill = 20;
constexpr Millis Lifespan = 30 * Day;

/// A pet and, from the second on, its seat. A level of 0 is one that was never activated.
struct Pet {
    int id = 0;
    int level = 0;
    int seatLevel = 0;
    int satiety = 0;
    int eggs = 0;
    Millis nextLaying = 0;
    // Moment at which the activation runs out. It stays 0 for a pet that was never activated, so
    // IsActive treats that pet like an expired one.
    Millis livesUntil = 0;

    [[nodiscard]] int SeatId() const { return id - 1; }
    [[nodiscard]] int ShownLevel() const { return std::max(level, 1); }
    [[nodiscard]] Item Food() const { return Pill(id + 3); }
    // Higher ids lay more slowly, while a pet level saves two seconds and a seat level one. Pet 2
    // at level 3 with a seat of level 1 needs 40 + 10 - 6 - 1 = 43 seconds.
    [[nodiscard]] int LayingSeconds(int atLevel) const { return 40 + 5 * id - 2 * atLevel - seatLevel; }
    [[nodiscard]] Millis LayingTime() const { return LayingSeconds(level) * Second; }

    // The fragments are those whose pictures the client puts beside these prices.
    [[nodiscard]] Goods Price(int units) const {
        // Pet 1 pays ten stones a unit and the others one fragment a unit, so a raise from level 3
        // costs 60 stones or 6 fragments.
        return id == 1 ? Goods{Stone, units * 10} : Goods{Fragment(id - 1), units};
    }
    [[nodiscard]] Goods ActivationPrice() const { return Price(10); }
    [[nodiscard]] Goods UpgradePrice() const { return Price(2 * ShownLevel()); }
    // Counts from the level before the raise: the first purchase costs 5, the second 8 and the
    // tenth 32.
    [[nodiscard]] Goods SeatPrice() const { return {Fragment(SeatId() + 5), 5 + 3 * seatLevel}; }
};

class Pets {
public:
    explicit Pets(World& world) : _world(world) {
        for (const int id : Numbers(PetCount))
            _pets.push_back({id});
        if (world.isNewPlayer)
            return;
        // A returning player starts with pets 1 to 3 at levels 3, 2 and 1. The seat level has to
        // be set before Awaken, whose first laying depends on it.
        for (Pet& pet : std::span(_pets).first(3)) {
            pet.level = 4 - pet.id;
            pet.seatLevel = pet.SeatId() > 0 ? pet.level : 0;
            pet.eggs = 4 * pet.level;
            Awaken(pet);
            // Brings the first laying forward by a half, a third or a quarter of the wait. Pet 1
            // waits 39 seconds at level 3, so its first eggs come after 19.5.
            pet.nextLaying -= pet.LayingTime() / (1 + pet.id);
        }
    }

    void CatchUp() {
        for (Pet& pet : _pets) {
            // Laying stops when the food or the activation runs out, whichever comes first, and a
            // laying due exactly at the end still counts. Going on from nextLaying, not from the
            // present, keeps the rhythm however late the call comes. With 100 satiety a pet lays
            // 20 times.
            while (pet.satiety > 0 && pet.nextLaying <= std::min(_world.clock.Now(), pet.livesUntil)) {
                pet.eggs += pet.level;
                pet.satiety = std::max(0, pet.satiety - SatietyPerLaying);
                pet.nextLaying += pet.LayingTime();
            }
        }
    }

    Json AllPets() const {
        return List(_pets, [this](const Pet& pet) { return Describe(pet); });
    }

    Json AllSeats() const {
        // Pet 1 has no seat, so the list starts with the second pet.
        return List(std::span(_pets).subspan(1), [this](const Pet& pet) -> Json {
            const auto [fragment, price] = pet.SeatPrice();
            const int level = std::max(pet.seatLevel, 1);
            return {{"throneId", pet.SeatId()},
                    {"title", SeatName(pet.SeatId())},
                    {"isActivity", Flag(pet.seatLevel > 0)},
                    {"level", level},
                    {"maxLevel", HighestLevel},
                    {"times", level},
                    {"activity", price},
                    {"nextLevel", price},
                    {"backPackNum", _world.inventory.Count(fragment)}};
        });
    }

    /// Activates a pet or a seat, or raises one that is active.
    void Raise(const Request& request) {
        // The seat's number serves directly as an index: seat 1 belongs to the pet at index 1,
        // whose id is 2.
        if (request.Flag("type"))
            return RaiseSeat(_pets.at(request.Int("id", 1, PetCount - 1)));
        Pet& pet = PetOf(request);
        if (IsActive(pet)) {
            Require(pet.level < HighestLevel, "灵兽已达最高等级");
            // The price depends on the current level, so it has to be taken before the level goes
            // up.
            _world.inventory.Take(pet.UpgradePrice(), "灵兽升级");
            ++pet.level;
        } else {
            _world.inventory.Take(pet.ActivationPrice(), "激活灵兽");
            Awaken(pet);
        }
    }

    void CollectEggs(const Request& request) {
        Pet& pet = PetOf(request);
        Require(pet.eggs > 0, "暂无可领取的灵兽蛋");
        _world.inventory.Give({Egg, std::exchange(pet.eggs, 0)}, "灵兽产出");
    }

    void Feed(const Request& request) {
        Pet& pet = PetOf(request);
        const int pills = request.Count("num");
        Require(IsActive(pet), "请先激活灵兽");
        // Rounds up, so the last pill may be partly wasted. At 95 satiety 105 are missing, which
        // allows 6 pills, and the sum of 215 is then capped at 200.
        const int appetite = (FullSatiety - pet.satiety + SatietyPerPill - 1) / SatietyPerPill;
        Require(pills <= appetite, appetite == 0 ? "灵兽已经吃饱了" : Format("灵兽最多还能吃{0}颗丹药", appetite));
        _world.inventory.Take({pet.Food(), pills}, "喂养灵兽");
        // A starved pet keeps the old time of its next laying. Without a fresh start here, CatchUp
        // would pay out the layings missed while it was hungry.
        if (pet.satiety == 0)
            pet.nextLaying = _world.clock.Now() + pet.LayingTime();
        pet.satiety = std::min(FullSatiety, pet.satiety + pills * SatietyPerPill);
        _world.Note(Deed::FeedPet);
    }

    /// A seat is always in use here, so there is nothing to switch.
    void UseSeat(const Request& request) const { Require(request.Id("id") <= PetCount, "宝座不存在"); }

private:
    Pet& PetOf(const Request& request) { return FindById(_pets, request.Id("id"), "灵兽不存在"); }
    bool IsActive(const Pet& pet) const { return pet.livesUntil > _world.clock.Now(); }

    // Starts a new life with half a stomach. A pet of level 0 becomes level 1 and an expired one
    // keeps its level, which must be settled before the laying time is worked out.
    void Awaken(Pet& pet) const {
        pet.level = pet.ShownLevel();
        pet.satiety = FullSatiety / 2;
        pet.nextLaying = _world.clock.Now() + pet.LayingTime();
        pet.livesUntil = _world.clock.Now() + Lifespan;
    }

    void RaiseSeat(Pet& pet) {
        Require(pet.seatLevel < HighestLevel, "宝座已达最高等级");
        _world.inventory.Take(pet.SeatPrice(), "宝座升级");
        ++pet.seatLevel;
    }

    // At the highest level the next figures repeat the current ones. For an active pet
    // `nextOutput` is a point in time but `endTimes` a remaining duration, and both are null for
    // an inactive one.
    Json Describe(const Pet& pet) const {
        const int level = pet.ShownLevel();
        const int nextLevel = std::min(level + 1, HighestLevel);
        const Goods upgrade = pet.UpgradePrice();
        return {{"animalId", pet.id},
                {"title", PetName(pet.id)},
                {"throneId", pet.SeatId()},
                {"isActivity", Flag(IsActive(pet))},
                {"activity", pet.ActivationPrice().amount},
                {"level", level},
                {"maxLevel", HighestLevel},
                {"nextLevel", upgrade.amount},
                {"upType", Code(upgrade.item.kind)},
                {"backPackNum", _world.inventory.Count(upgrade.item)},
                {"egg", level},
                {"nextEgg", nextLevel},
                {"times", pet.LayingSeconds(level)},
                {"nextTimes", pet.LayingSeconds(nextLevel)},
                {"num", pet.eggs},
                {"nextOutput", IsActive(pet) ? Json(pet.nextLaying) : Json()},
                {"endTimes", IsActive(pet) ? Json(pet.livesUntil - _world.clock.Now()) : Json()},
                {"satiety", pet.satiety},
                {"satietyMax", FullSatiety},
                {"consume", SatietyPerLaying},
                {"pillNum", _world.inventory.Count(pet.Food())},
                {"pillConfig", Json{{"id", pet.Food().id}, {"title", pet.Food().Title()}, {"effect", SatietyPerPill}}}};
    }

    World& _world;
    // Ordered by id without gaps, so a pet sits at index id - 1. The constructor, AllSeats and
    // Raise rely on this.
    std::vector<Pet> _pets;
};

} // namespace

void ServePets(Router& router) {
    router.Add<Pets>()
        .Get("/mp/tMemberAnimal/animalInfo", &Pets::AllPets)
        .Get("/mp/tMemberAnimal/throneInfo", &Pets::AllSeats)
        .Post("/mp/tMemberAnimal/upAnimalLevel", &Pets::Raise)
        .Post("/mp/tMemberAnimal/receiveEgg", &Pets::CollectEggs)
        .Post("/mp/tMemberAnimal/supplement", &Pets::Feed)
        .Post("/mp/tMemberAnimal/isUse", &Pets::UseSeat);
}

} // namespace Server
