#pragma once

#include "engine/data/Json.h"
#include "model/ItemKind.h"

inline namespace Model {

/// An item that a skill can drop.
struct SkillLevelPropConfig {
    int configId = 0;
    int num = 0;
    std::string title;
    std::string type;

    // Sent, but not used:
    std::string createBy, createTime, delFlag, picUrl, remark, updateBy, updateTime;
    std::int64_t id = 0, levelId = 0, skillId = 0;
    double lottery = 0;

    [[nodiscard]] int Kind() const { return ItemKind::Of(type); }

    JSON_FIELDS(configId, num, title, type, createBy, createTime, delFlag, picUrl, remark, updateBy, updateTime, id,
                levelId, skillId, lottery)
};

/// A skill and the player's state in it.
struct SkillConfig {
    int coolingTimes = 0; ///< seconds of cooling left
    int id = 0;
    std::string isActivate;
    std::string isCold;
    std::string isOpen;
    int memberLevel = 0;       ///< the player's level in the skill
    int gameLevel = 0;         ///< the player level that unlocks it
    int memberSpiPower = 0;    ///< spirit power that it spends
    double nextLevel = 0;      ///< what learning it, or its next level, costs
    std::string nextLevelType; ///< "0" copper coins, "1" spirit stones
    std::string picUrl;
    std::string property; ///< the address of its property picture
    int release = 0;      ///< releases left today
    std::string title;
    std::vector<SkillLevelPropConfig> skillLevelPropConfigQueryResps; ///< what it can drop now

    // Sent, but not used:
    std::string content, createBy, createTime, delFlag, remark, updateBy, updateTime;
    int cooling = 0, nextRelease = 0, nextSpiPower = 0;
    std::vector<SkillLevelPropConfig> nextSkillLevelPropConfigResps;
    std::int64_t total = 0, size = 0;

    [[nodiscard]] int CostKind() const { return ItemKind::Of(nextLevelType); }
    [[nodiscard]] bool IsLearnt() const { return isActivate == "0"; }
    [[nodiscard]] bool IsCooling() const { return isCold == "0"; }
    [[nodiscard]] bool IsSwitchedOff() const { return isOpen == "1"; }
    [[nodiscard]] bool IsAtMaxLevel() const { return memberLevel >= 6; }

    JSON_FIELDS(coolingTimes, id, isActivate, isCold, isOpen, memberLevel, gameLevel, memberSpiPower, nextLevel,
                nextLevelType, picUrl, property, release, title, skillLevelPropConfigQueryResps, content, createBy,
                createTime, delFlag, remark, updateBy, updateTime, cooling, nextRelease, nextSpiPower,
                nextSkillLevelPropConfigResps, total, size)
};

} // namespace Model
