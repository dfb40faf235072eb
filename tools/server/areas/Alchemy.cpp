/*
 * Runs a single furnace that turns materials and coins into pills over time. No timer runs:
 * `Status` works out the state from the pill count and the finishing time against the world's
 * clock. `Start` takes the costs and sets both values, `Hasten` brings the finishing time nearer,
 * and `Collect` hands over the pills and clears the count, which frees the furnace.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

constexpr int LargestBatch = 99;
constexpr int StonesPerMinute = 2;
constexpr int MinutesPerAdvert = 1;
constexpr int AdvertsPerDay = 3;

enum class FurnaceStatus { Idle, Refining, Finished };

struct Recipe {
    int pillId = 0;

    // Time for one pill: 20 seconds for pill 1, 40 for pill 5.
    [[nodiscard]] int Seconds() const { return 15 + 5 * pillId; }
    // The currency changes after pill 4, which costs 800 copper, while pill 5 costs 2 stones.
    [[nodiscard]] Goods Price() const { return pillId <= 4 ? Goods{Copper, 200 * pillId} : Goods{Stone, pillId - 3}; }

    [[nodiscard]] std::vector<Goods> Materials() const {
        std::vector<Goods> materials;
        // The first material is needed `MaterialsPerPill` times and each later one once less. A
        // tier must not list more materials than that, or an amount would reach zero and
        // `MostPills` would divide by it.
        for (int amount = MaterialsPerPill; const Item material : MaterialsOfTier(pillId))
            materials.push_back({material, amount--});
        return materials;
    }

    [[nodiscard]] std::vector<Goods> Costs(int pills) const {
        std::vector<Goods> costs = Materials();
        costs.push_back(Price());
        // The price is scaled along with the materials, so three of pill 2 cost 3 × 400 = 1200
        // copper.
        for (Goods& cost : costs)
            cost.amount = cost.amount * pills;
        return costs;
    }
};

Recipe RecipeOf(const Request& request) {
    return {request.Int("id", 1, PillCount)};
}

Json DescribeRecipe(int pillId) {
    const Recipe recipe{pillId};
    const auto describeMaterial = [](const Goods& material) -> Json {
        return {{"id", material.item.id}, {"title", material.item.Title()}, {"num", material.amount}};
    };
    return {{"pillId", pillId},
            {"pillTitle", Pill(pillId).Title()},
            {"content", Pill(pillId).Description()},
            {"times", recipe.Seconds()},
            {"amount", recipe.Price().amount},
            {"type", Code(recipe.Price().item.kind)},
            {"propInfoResps", List(recipe.Materials(), describeMaterial)}};
}

class Alchemy {
public:
    explicit Alchemy(World& world) : _world(world) {}

    Json Furnace() const {
        // `times` here is the milliseconds left for the whole batch, while `oneTimes` and the
        // `times` of each recipe are seconds for one pill.
        Json furnace{{"status", Code(Status())},
                     {"times", TimeLeft()},
                     {"poster", _adverts.Get(_world.clock)},
                     {"posterMax", AdvertsPerDay},
                     {"num", _pills},
                     {"pillInfoResps", List(Numbers(PillCount), DescribeRecipe)}};
        if (Status() != FurnaceStatus::Idle)
            furnace.Set("pillId", _recipe.pillId)
                .Set("pillTitle", Pill(_recipe.pillId).Title())
                .Set("oneTimes", _recipe.Seconds());
        return furnace;
    }

    Json MostPills(const Request& request) const {
        int most = LargestBatch;
        // The scarcest cost decides: a stock of 6 with 3 needed for each pill limits the batch to
        // 2.
        for (const auto& [item, amount] : RecipeOf(request).Costs(1))
            most = std::min(most, (_world.inventory.Amount(item) / amount).ToInt());
        return most;
    }

    void Start(const Request& request) {
        const Recipe recipe = RecipeOf(request);
        const int pills = request.Int("num", 1, LargestBatch);
        // A finished batch also blocks the furnace, since starting over it would overwrite the
        // count of uncollected pills.
        Require(Status() == FurnaceStatus::Idle, "丹炉正在使用中");
        // Payment comes before the furnace is touched, so if it throws, the furnace stays idle.
        _world.inventory.TakeAll(recipe.Costs(pills), "炼制丹药");
        _recipe = recipe;
        _pills = pills;
        // Pills are made one after another: ten of pill 1 take 10 × 20 = 200 seconds.
        _doneAt = _world.clock.Now() + Second * pills * recipe.Seconds();
        _world.Note(Deed::Refine);
    }

    Json HastenTerms() const { return {{"minute", StonesPerMinute}, {"posters", MinutesPerAdvert}}; }

    /// Stones buy all the time that is left, a started minute counting as a whole one.
    void Hasten(const Request& request) {
        const bool withStones = request.Flag("type");
        Require(Status() == FurnaceStatus::Refining, "当前没有正在炼制的丹药");
        if (withStones) {
            // Adding a minute less one millisecond rounds up: 61 seconds left count as 2 minutes
            // and cost 4 stones.
            _world.inventory.Take({Stone, (TimeLeft() + Minute - 1) / Minute * StonesPerMinute}, "炼丹加速");
            _doneAt = _world.clock.Now();
        } else {
            Require(_adverts.Get(_world.clock) < AdvertsPerDay, "今日广告加速次数已用完");
            _adverts.Add(_world.clock);
            // This may put the finishing time in the past, which `TimeLeft` reports as zero and
            // `Status` as finished.
            _doneAt -= MinutesPerAdvert * Minute;
            _world.Note(Deed::WatchAdvert);
        }
    }

    void Collect() {
        Require(Status() == FurnaceStatus::Finished, "丹药尚未炼成");
        // The count is cleared as it is read, so a second call finds the furnace idle and is
        // refused.
        _world.inventory.Give({Pill(_recipe.pillId), std::exchange(_pills, 0)}, "炼丹所得");
    }

private:
    Millis TimeLeft() const { return std::max<Millis>(0, _doneAt - _world.clock.Now()); }

    FurnaceStatus Status() const {
        // The count is tested first because an unused furnace has a finishing time of 0, which
        // would otherwise read as finished.
        if (_pills == 0)
            return FurnaceStatus::Idle;
        return TimeLeft() > 0 ? FurnaceStatus::Refining : FurnaceStatus::Finished;
    }

    World& _world;
    Recipe _recipe;
    int _pills = 0;
    Millis _doneAt = 0;
    DailyCount _adverts;
};

} // namespace

void ServeAlchemy(Router& router) {
    router.Add<Alchemy>()
        .Get("/mp/tMemberAlchemy/alchemyInfo", &Alchemy::Furnace)
        .Post("/mp/tMemberAlchemy/maxAlchemy", &Alchemy::MostPills)
        .Post("/mp/tMemberAlchemy/alchemy", &Alchemy::Start)
        .Get("/mp/tMemberAlchemy/hastenInfo", &Alchemy::HastenTerms)
        .Post("/mp/tMemberAlchemy/hastenAlchemy", &Alchemy::Hasten)
        .Post("/mp/tMemberAlchemy/receivePill", &Alchemy::Collect);
}

} // namespace Server
