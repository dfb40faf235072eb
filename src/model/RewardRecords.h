#pragma once

#include "engine/data/Json.h"
#include "model/ItemKind.h"

inline namespace Model {

/// One day of the sign-in month.
struct SignInConfig {
    int days = 0; ///< the day's number
    int configId = 0;
    int twoConfigId = 0;
    Decimal reward;
    std::string status; ///< "0" not available, "1" missed, "2" signed
    Decimal twoReward;
    std::string twoType;
    std::string type;

    // Sent, but not used:
    std::string createBy, createTime, delFlag, remark, updateBy, updateTime, isTwo;
    std::int64_t fragmentId = 0, pillId = 0, propId = 0, id = 0, twoFragmentId = 0, twoPillId = 0, twoPropId = 0;

    [[nodiscard]] int Kind() const { return ItemKind::Of(type); }
    [[nodiscard]] int TwoKind() const { return ItemKind::Of(twoType); }
    [[nodiscard]] bool IsMilestone() const { return days == 7 || days == 14 || days == 21 || days == 28; }
    [[nodiscard]] bool IsNotDue() const { return status == "0"; }
    [[nodiscard]] bool IsMissed() const { return status == "1"; }
    [[nodiscard]] bool IsSigned() const { return status == "2"; }

    JSON_FIELDS(days, configId, twoConfigId, reward, status, twoReward, twoType, type, createBy, createTime, delFlag,
                remark, updateBy, updateTime, isTwo, fragmentId, pillId, propId, id, twoFragmentId, twoPillId,
                twoPropId)
};

/// One task.
struct TaskConfig {
    Decimal amount; ///< the reward
    std::string amountType;
    int id = 0;
    std::string isDemo;
    std::string status;
    std::string title; ///< what it asks for
    std::string type;  ///< "0" daily, "1" novice

    // Sent, but not used:
    int alchemy = 0, buyBeans = 0, complete = 0, days = 0, daysPoster = 0, level = 0, lottery = 0, pillSpiPower = 0;
    int pillStrength = 0, poster = 0, trial = 0;
    std::string createBy, createTime, delFlag, remark, updateBy, updateTime, demoUrl, isTop;

    [[nodiscard]] bool PaysCopper() const { return amountType == "0"; }
    [[nodiscard]] bool IsTrial() const { return isDemo == "0"; }
    [[nodiscard]] bool IsOpen() const { return status == "0"; }
    [[nodiscard]] bool IsClaimable() const { return status == "1"; }
    [[nodiscard]] bool IsClaimed() const { return status == "2"; }

    JSON_FIELDS(amount, amountType, id, isDemo, status, title, type, alchemy, buyBeans, complete, days, daysPoster,
                level, lottery, pillSpiPower, pillStrength, poster, trial, createBy, createTime, delFlag, remark,
                updateBy, updateTime, demoUrl, isTop)
};

/// One VIP level.
struct VipConfig {
    std::string content; ///< its benefits, in words
    std::string iconUrl;
    int level = 0;

    // Sent, but not used:
    int beans = 0, pill = 0, poster = 0, skill = 0, skillNum = 0, spiPower = 0, strength = 0, times = 0;
    std::string createBy, createTime, delFlag, remark, updateBy, updateTime, picUrl, subgraph;
    std::int64_t id = 0;
    double price = 0;

    JSON_FIELDS(content, iconUrl, level, beans, pill, poster, skill, skillNum, spiPower, strength, times, createBy,
                createTime, delFlag, remark, updateBy, updateTime, picUrl, subgraph, id, price)
};

} // namespace Model
