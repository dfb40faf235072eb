#pragma once

#include "engine/data/Json.h"

inline namespace Model {

/// The player's bars and balances, as the battle changes them.
struct WebUserInfo {
    int gameExp = 0;
    int gameNextExp = 0;
    int strength = 0;
    int strengthMax = 0;
    Decimal spiPower;
    int spiPowerMax = 0;
    Decimal beans;    ///< copper coins
    Decimal gemstone; ///< spirit stones
    std::string isStart;

    // Sent, but not used:
    std::int64_t id = 0;
    int gameLevel = 0, posterMax = 0, poster = 0, attack = 0;
    std::string stage;

    [[nodiscard]] bool IsAutoAttacking() const { return isStart == "1"; }

    JSON_FIELDS(gameExp, gameNextExp, strength, strengthMax, spiPower, spiPowerMax, beans, gemstone, isStart, id,
                gameLevel, posterMax, poster, attack, stage)
};

/// The release of a skill.
struct attackInfo {
    std::int64_t skillId = 0;

    // Sent, but not used:
    std::string attackType;

    JSON_FIELDS(skillId, attackType)
};

/// An item that a kill drops.
struct SkillDropData {
    int configId = 0;
    std::string type;

    JSON_FIELDS(configId, type)
};

/// What the client asks of the battle.
struct GameTypeReq {
    int configId = 0;
    std::string type;

    static GameTypeReq SwitchAutoAttack() { return {0, "3"}; }

    [[nodiscard]] std::string ToJson() const { return Json{{"configId", configId}, {"type", type}}.Dump(); }
};

} // namespace Model
