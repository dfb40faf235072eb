/*
 * Lists the player's skills with their prices and cooldowns, trains them, and switches them on or
 * off. The requests name a skill by its ID, which SkillOf turns into a reference to the player's
 * own record, so a change made here is at once the player's state. The fixed titles and level
 * requirements come from a table that is read by the same ID.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

// Level 0 means not yet learned, so a skill can be trained six times in all.
constexpr int HighestLevel = 6;

struct Lore {
    const char* title;
    /// The player level that the skill needs.
    int neededLevel;
};

// The order is the skill ID, starting at 1. A new skill needs its row at the matching place.
constexpr std::array<Lore, 6> Lores{
    {{"御剑术", 1}, {"烈焰诀", 5}, {"九天神雷", 10}, {"玄冰刺", 15}, {"青莲剑阵", 25}, {"大日金掌", 40}}};

const Lore& LoreOf(const Skill& skill) {
    return Lores.at(skill.id - 1);
}

// The price of the next level, which grows with both the ID and the level. Skill 2 at level 0
// costs 2000 copper, and skill 4 at level 2 costs 10 * 4 * 3 = 120 stones.
Goods TrainingPrice(const Skill& skill) {
    const int units = skill.id * (skill.level + 1);
    return skill.id <= 3 ? Goods{Copper, 1000 * units} : Goods{Stone, 10 * units};
}

Json DescribeDrop(const Goods& drop) {
    return DescribeGoods(drop, "title", "num");
}

class Skills {
public:
    // The span borrows the player's skills and owns nothing, so they must stay where they are in
    // memory for as long as this object lives.
    explicit Skills(World& world) : _world(world), _skills(world.player.skills) {}

    Json SkillPage(const Request& request) const {
        return Page(request, _skills, [this](const Skill& skill) -> Json {
            // A cooldown that has ended lies in the past and would give a negative rest, so it is
            // held at zero.
            const Millis cooling = std::max<Millis>(0, skill.coolsUntil - _world.clock.Now());
            const auto [coin, price] = TrainingPrice(skill);
            // The remaining time is rounded up to whole seconds: 1500 ms shows as 2. So it reaches
            // 0 only when isCold turns off as well.
            return {{"id", skill.id},
                    {"title", LoreOf(skill).title},
                    {"gameLevel", LoreOf(skill).neededLevel},
                    {"picUrl", _world.site.Picture("skill", skill.id)},
                    {"property", _world.site.Picture("element", skill.id)},
                    {"isActivate", Flag(skill.level > 0)},
                    {"isOpen", Flag(skill.isOn)},
                    {"isCold", Flag(cooling > 0)},
                    {"cooling", skill.Cooling() / Second},
                    {"coolingTimes", (cooling + Second - 1) / Second},
                    {"memberLevel", skill.level},
                    {"memberSpiPower", skill.SpiritCost()},
                    {"release", skill.ReleasesLeft(_world.clock)},
                    {"nextLevel", price},
                    {"nextLevelType", Code(coin.kind)},
                    {"skillLevelPropConfigQueryResps", List(skill.Drops(), DescribeDrop)}};
        });
    }

    Json AllDrops() const {
        Json drops = Json::Array();
        // One flat list over all skills, without pages, so each drop has to carry the ID of its
        // skill.
        for (const Skill& skill : _skills)
            for (const Goods& drop : skill.Drops())
                drops.Add(DescribeDrop(drop).Set("skillId", skill.id));
        return drops;
    }

    /// Learns the skill, or raises it by a level.
    void Train(const Request& request) {
        Skill& skill = SkillOf(request);
        Require(_world.player.level >= LoreOf(skill).neededLevel,
                Format("人物等级达到{0}级后解锁", LoreOf(skill).neededLevel));
        Require(skill.level < HighestLevel, "技能已达最高等级");
        // Comes after both checks, so a refused request costs nothing, and before the level rises,
        // because the price depends on the level that the skill still has.
        _world.inventory.Take(TrainingPrice(skill), "修习技能");
        ++skill.level;
        _world.Note(Deed::TrainSkill);
    }

    void Switch(const Request& request) {
        Skill& skill = SkillOf(request);
        // An unlearned skill has no switch to turn. Train leaves the switch as it is, so the two
        // are independent.
        Require(skill.level > 0, "请先学习该技能");
        skill.isOn = !skill.isOn;
    }

private:
    Skill& SkillOf(const Request& request) { return FindById(_skills, request.Id("skillId"), "技能不存在"); }

    World& _world;
    std::span<Skill> _skills;
};

} // namespace

void ServeSkills(Router& router) {
    router.Add<Skills>()
        .Post("/mp/tMemberSkill/getSkillPageList", &Skills::SkillPage)
        .Post("/mp/tMemberSkill/getSkillDropList", &Skills::AllDrops)
        .Post("/mp/tMemberSkill/getUpSkill", &Skills::Train)
        .Post("/mp/tMemberSkill/isClose", &Skills::Switch);
}

} // namespace Server
