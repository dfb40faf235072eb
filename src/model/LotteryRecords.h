#pragma once

#include "engine/data/Json.h"
#include "model/ItemKind.h"

inline namespace Model {

/// One prize on the board.
struct LotteryConfig {
    std::int64_t configId = 0;
    std::string title;
    Decimal reward; ///< how many
    std::string type;

    // Sent, but not used:
    std::int64_t id = 0;
    int index = 0;
    std::string picUrl;

    [[nodiscard]] int Kind() const { return ItemKind::Of(type); }

    JSON_FIELDS(configId, title, reward, type, id, index, picUrl)
};

/// The prices of a multi-draw and a single draw, in spirit stones.
struct LotteryPriceConfig {
    Decimal many;
    Decimal one;

    JSON_FIELDS(many, one)
};

/// One prize of the last draw.
struct LotteryReward {
    Decimal amount;
    std::int64_t configId = 0;
    std::string name;
    std::string type;

    // Sent, but not used:
    int index = 0;
    std::string picUrl;

    [[nodiscard]] int Kind() const { return ItemKind::Of(type); }

    JSON_FIELDS(amount, configId, name, type, index, picUrl)
};

/// One prize of a past draw.
struct MemberLotteryRecord {
    int item_id = 0;
    Decimal reward; ///< how many
    std::string name;
    std::string item_type;

    // Sent, but not used:
    std::string pic;

    [[nodiscard]] int Kind() const { return ItemKind::Of(item_type); }

    JSON_FIELDS(item_id, reward, name, item_type, pic)
};

/// One past draw.
struct UserLotteryRecord {
    std::string createTime;
    Decimal gemstone;                      ///< spirit stones spent
    std::vector<MemberLotteryRecord> list; ///< one prize for a single draw, more for a multi-draw

    // Sent, but not used:
    std::string createBy, delFlag, remark, updateBy, updateTime, fragmentIds, lotteryConfigIds, pillIds, propIds;
    std::string rewards;
    std::int64_t id = 0, memberId = 0;
    int sort = 0, type = 0;

    [[nodiscard]] bool IsMultiDraw() const { return list.size() > 1; }

    JSON_FIELDS(createTime, gemstone, list, createBy, delFlag, remark, updateBy, updateTime, fragmentIds,
                lotteryConfigIds, pillIds, propIds, rewards, id, memberId, sort, type)
};

} // namespace Model
