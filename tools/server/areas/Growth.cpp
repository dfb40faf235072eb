/*
 * Raises the player's level, fills the strength and spirit power gauges, and handles VIP cards.
 * One request field, the aspect, selects what an upgrade or a free daily claim works on. The
 * methods change the world's player directly and pay through the inventory, checking their
 * conditions before taking anything. Free claims are counted per aspect and per day, and LevelInfo
 * reports the same costs and counts that the other methods enforce.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

// The request's type field is cast straight to this enum, so the order is fixed by the client and
// the bound of 2 in AspectOf must follow the last value.
enum class Aspect { Level, Strength, SpiritPower };

constexpr int FreeCopper = 10000;
constexpr int FreeStrength = 50;
constexpr int FreeSpiritPower = 5;
constexpr int PointsPerPill = 100;
constexpr int VipCardDays = 30;

Aspect AspectOf(const Request& request) {
    return static_cast<Aspect>(request.Int("type", 0, 2));
}

/// Levels, strength, spirit power and VIP.
class Growth {
public:
    explicit Growth(World& world) : _world(world), _player(world.player) {}

    // Sends the copper cost and the breakthrough cost together, and isNeed tells which of them
    // applies at this level. It cannot be const, because ClaimsLeft may add an entry to the map.
    Json LevelInfo() {
        return {{"gameLevel", _player.level},
                {"gameNextLevel", std::min(_player.level + 1, Player::HighestLevel)},
                {"gameExp", _player.exp},
                {"gameNextExp", _player.ExpForNextLevel()},
                {"stage", StageName(_player.level)},
                {"isNeed", Flag(NeedsBreakthrough())},
                {"beans", LevelCost().amount},
                {"barrier", BreakthroughCost().amount},
                {"expPoster", ClaimsLeft(Aspect::Level)},
                {"expPosterMax", _world.freeClaimsPerDay},
                {"strength", _player.strength.value},
                {"strengthMax", _player.strength.max},
                {"strengthEffect", PointsPerPill},
                {"strengthPoster", ClaimsLeft(Aspect::Strength)},
                {"strengthPosterMax", _world.freeClaimsPerDay},
                {"spiPower", _player.spiritPower.value},
                {"spiPowerMax", _player.spiritPower.max},
                {"spiPowerEffect", PointsPerPill},
                {"spiPowerPoster", ClaimsLeft(Aspect::SpiritPower)},
                {"spiPowerPosterMax", _world.freeClaimsPerDay}};
    }

    void Upgrade(const Request& request) {
        const Aspect aspect = AspectOf(request);
        if (aspect == Aspect::Level)
            return LevelUp();
        // Fetched before the pill is taken, so that a full gauge costs the player nothing.
        Gauge& gauge = GaugeToFill(aspect);
        _world.inventory.Take({Pill(aspect == Aspect::Strength ? 2 : 3), 1}, "服用丹药");
        gauge.Add(PointsPerPill);
        _world.Note(Deed::TakePill);
    }

    // The claim is counted last. A gauge that is already full is rejected before that and does not
    // use up one of the day's claims.
    void ClaimFree(const Request& request) {
        const Aspect aspect = AspectOf(request);
        Require(ClaimsLeft(aspect) > 0, "今日免费次数已用完");
        if (aspect == Aspect::Level)
            _world.inventory.Give({Copper, FreeCopper}, "免费领取");
        else
            GaugeToFill(aspect).Add(aspect == Aspect::Strength ? FreeStrength : FreeSpiritPower);
        _claims[aspect].Add(_world.clock);
        _world.Note(Deed::WatchAdvert);
    }

    // The text is computed from the level alone: level 3 promises 30% more copper, 60 more skill
    // uses and 4 + 3 * 4 = 16 hours of offline income.
    Json VipLevels(const Request& request) const {
        return Page(request, Numbers(HighestVip), [this](int level) -> Json {
            return {{"id", level},
                    {"level", level},
                    {"iconUrl", _world.site.Picture("vip", level)},
                    {"content", Format("VIP{0}特权\n1. 历练铜币收益提升{1}%\n2. 技能每日释放次数增加{2}次\n"
                                       "3. 离线收益最多累计{3}小时\n4. 点亮VIP{0}专属标识",
                                       level, level * 10, level * 20, 4 + level * 4)}};
        });
    }

    /// A card of the present level adds its days; a higher one starts afresh.
    void UseVipCard(const Request& request) {
        const int level = request.Int("vipId", 1, HighestVip);
        Require(level >= _player.vipLevel, "当前VIP等级更高，无需使用");
        _world.inventory.Take({VipCard(level), 1}, "使用VIP卡");
        // Must come before the level is assigned, since it compares the card with the old level.
        // With ten days left at level 2, another level 2 card makes it 40 days, while a level 3
        // card gives 30 days from now and the ten are dropped.
        _player.vipUntil = (level == _player.vipLevel ? _player.vipUntil : _world.clock.Now()) + VipCardDays * Day;
        _player.vipLevel = level;
    }

private:
    // Holds at levels 10, 20, 30 and so on, where LevelUp asks for pills and not for experience.
    bool NeedsBreakthrough() const { return _player.level % 10 == 0; }
    Goods LevelCost() const { return {Copper, 500 * _player.level}; }
    // Half the level, rounded down: leaving level 20 takes 10 pills.
    Goods BreakthroughCost() const { return {Pill(1), _player.level / 2}; }
    // The index operator creates the counter for an aspect on its first use.
    int ClaimsLeft(Aspect aspect) { return _world.freeClaimsPerDay - _claims[aspect].Get(_world.clock); }

    // Returns the player's own gauge to be changed in place. Anything but Strength ends up at
    // spirit power, so callers must deal with Level first.
    Gauge& GaugeToFill(Aspect aspect) {
        Gauge& gauge = aspect == Aspect::Strength ? _player.strength : _player.spiritPower;
        Require(!gauge.IsFull(), aspect == Aspect::Strength ? "体力已满" : "灵力已满");
        return gauge;
    }

    /// A breakthrough is paid in pills alone, and a level in experience and copper.
    void LevelUp() {
        Require(_player.level < Player::HighestLevel, "已达最高等级");
        if (NeedsBreakthrough()) {
            _world.inventory.Take(BreakthroughCost(), "境界突破");
        } else {
            // Checked before the copper is taken, so that missing experience costs nothing.
            Require(_player.exp >= _player.ExpForNextLevel(), "经验不足");
            _world.inventory.Take(LevelCost(), "人物升级");
            // Has to happen before the level rises, because the amount is asked of the player at
            // the present level. Experience beyond it is kept.
            _player.exp -= _player.ExpForNextLevel();
        }
        // Only the gauges' limits grow; their present values stay as they were.
        ++_player.level;
        _player.strength.max += 50;
        _player.spiritPower.max += 30;
        _world.Note(Deed::LevelUp);
    }

    World& _world;
    Player& _player;
    std::map<Aspect, DailyCount> _claims;
};

} // namespace

void ServeGrowth(Router& router) {
    router.Add<Growth>()
        .Get("/mp/tMember/levelInfo", &Growth::LevelInfo)
        .Post("/mp/tMember/upLevelOrPill", &Growth::Upgrade)
        .Post("/mp/tMember/levelPoster", &Growth::ClaimFree)
        .Post("/mp/baseConfig/getVipConfigPageList", &Growth::VipLevels)
        .Post("/mp/tMemberBack/useVip", &Growth::UseVipCard);
}

} // namespace Server
