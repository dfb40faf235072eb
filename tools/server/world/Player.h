/*
 * Holds the state of players and the small rules that go with it. `Person` is the part shared with
 * the other players, and `Player` adds private details, gauges and skills. Costs, cooling and
 * drops are derived from a skill's id and level rather than stored, and daily limits take the
 * clock as an argument.
 */
#pragma once

#include "world/Catalogue.h"
#include "world/Clock.h"

#include <algorithm>
#include <array>

namespace Server {

/// What players see of each other.
struct Person {
    int id = 0;
    /// The public id.
    std::string inviteCode;
    std::string nickName;
    std::string avatar;
    std::string qq;
    std::string wx;
    int vipLevel = 0;
};

/// Strength or spirit power.
struct Gauge {
    int value = 0;
    int max = 0;

    [[nodiscard]] bool IsFull() const { return value >= max; }
    // Negative points spend. At 490 of 500, adding 30 stops at 500, and taking 600 stops at 0.
    void Add(int points) { value = std::clamp(value + points, 0, max); }
};

struct Skill {
    int id = 0;
    /// 0 until it is learnt.
    int level = 0;
    bool isOn = true;
    DailyCount releases;
    Millis coolsUntil = 0;

    // Skill 3 at level 2 costs 8 spirit power, cools for 20 seconds and has 140 releases a day.
    [[nodiscard]] int SpiritCost() const { return 2 * id + level; }
    [[nodiscard]] Millis Cooling() const { return (8 + 4 * id) * Second; }
    [[nodiscard]] int ReleasesLeft(const Clock& clock) const { return 100 + 20 * level - releases.Get(clock); }

    /// The materials of the skill's own tier, and a pet's or a seat's fragment.
    [[nodiscard]] std::vector<Goods> Drops() const {
        // Skill 2 at level 3 lists materials 4, 5 and 6, three of each, and fragment 2. An
        // unlearnt skill lists one of each.
        std::vector<Goods> drops;
        for (const Item material : MaterialsOfTier(id))
            drops.push_back({material, std::max(level, 1)});
        drops.push_back({Fragment(id), 1});
        return drops;
    }
};

struct Player : Person {
    static constexpr int HighestLevel = 60;

    bool isVerified = false;
    std::string phone;
    std::string consignee;
    std::string consigneePhone;
    std::string address;
    // Not owned; null when nobody invited the player.
    const Person* inviter = nullptr;
    Millis vipUntil = 0;

    int level = 1;
    int exp = 0;
    Gauge strength{500, 500};
    Gauge spiritPower{300, 300};
    std::array<Skill, 6> skills{{{1}, {2}, {3}, {4}, {5}, {6}}};

    [[nodiscard]] int ExpForNextLevel() const { return 1000 * level; }
};

} // namespace Server
