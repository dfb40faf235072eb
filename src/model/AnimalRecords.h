#pragma once

#include "engine/data/Json.h"

inline namespace Model {

/// The pill that a pet eats.
struct pillConfigs {
    Decimal effect; ///< satiety that one pill adds
    std::string title;

    // Sent, but not used:
    std::string content, createBy, createTime, delFlag, picUrl, remark, updateBy, updateTime;
    std::int64_t id = 0;
    Decimal lottery;

    JSON_FIELDS(effect, title, content, createBy, createTime, delFlag, picUrl, remark, updateBy, updateTime, id,
                lottery)
};

/// One of the player's pets.
struct AnimalInfoData {
    double activity = 0; ///< what activating it costs
    float egg = 0;       ///< eggs at each laying
    float nextEgg = 0;
    int animalId = 0;                     ///< 1 to 6
    std::optional<int> backPackNum;       ///< its fragments in the backpack
    int consume = 0;                      ///< satiety used up
    std::optional<std::int64_t> endTimes; ///< milliseconds of life left
    std::string isActivity;
    int level = 0;
    std::int64_t maxLevel = 0;
    double nextLevel = 0;                   ///< what the next level costs
    std::optional<std::int64_t> nextOutput; ///< the next laying, in milliseconds since 1970 UTC
    double nextTimes = 0;
    int num = 0; ///< eggs ready to collect
    std::optional<pillConfigs> pillConfig;
    int pillNum = 0; ///< its pills in the backpack
    int satiety = 0;
    double satietyMax = 0;
    std::int64_t throneId = 0; ///< its seat
    double times = 0;          ///< seconds between layings
    std::string title;
    std::string upType;

    // Sent, but not used:
    std::string activityType, isUse;
    int currentConsume = 0;
    std::optional<std::int64_t> endTime, output;

    [[nodiscard]] bool IsActivated() const { return isActivity == "0"; }
    [[nodiscard]] bool LevelCostsStones() const { return upType == "1"; }

    JSON_FIELDS(activity, egg, nextEgg, animalId, backPackNum, consume, endTimes, isActivity, level, maxLevel,
                nextLevel, nextOutput, nextTimes, num, pillConfig, pillNum, satiety, satietyMax, throneId, times, title,
                upType, activityType, isUse, currentConsume, endTime, output)
};

/// Calls the action with each record that the list has for that pet, in the list's order.
void ForEachRecordOf(int petId, const std::vector<AnimalInfoData>& pets, const auto& action) {
    for (const AnimalInfoData& pet : pets) {
        if (pet.animalId == petId)
            action(pet);
    }
}

/// One pet seat, which the server calls a throne.
struct SeatInfoData {
    double activity = 0; ///< what activating it costs
    int backPackNum = 0; ///< its fragments in the backpack
    std::string isActivity;
    int level = 0;
    double nextLevel = 0; ///< what the next level costs
    std::int64_t throneId = 0;
    int times = 0; ///< how much it shortens laying
    std::string title;

    // Sent, but not used:
    std::string activityType, upType;
    std::int64_t maxLevel = 0;

    [[nodiscard]] bool IsActivated() const { return isActivity == "0"; }

    JSON_FIELDS(activity, backPackNum, isActivity, level, nextLevel, throneId, times, title, activityType, upType,
                maxLevel)
};

} // namespace Model
