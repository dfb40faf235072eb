#pragma once

#include "engine/data/Json.h"
#include "model/ItemKind.h"

inline namespace Model {

/// One stack in the backpack.
struct PacksackData {
    std::string content;  ///< the item's description
    std::string elseType; ///< which prop it is: "0" fruit, "2" a VIP card, otherwise eggs
    int configId = 0;
    int num = 0;
    std::string title;
    std::string type;
    int vipId = 0;
    Decimal eggs;  ///< what an egg sells back for
    Decimal fruit; ///< what a fruit sells back for

    // Sent, but not used:
    std::string createBy, createTime, delFlag, isElse, picUrl, remark, requestType, updateBy, updateTime;
    std::int64_t fragmentId = 0, id = 0, memberId = 0, pillId = 0, propId = 0;
    int level = 0, version = 0;

    [[nodiscard]] int Kind() const { return ItemKind::Of(type); }
    [[nodiscard]] bool IsProp() const { return Kind() == ItemKind::Prop; }
    [[nodiscard]] bool IsFruit() const { return elseType == "0"; }
    [[nodiscard]] bool IsVipCard() const { return elseType == "2"; }

    JSON_FIELDS(content, elseType, configId, num, title, type, vipId, eggs, fruit, createBy, createTime, delFlag,
                isElse, picUrl, remark, requestType, updateBy, updateTime, fragmentId, id, memberId, pillId, propId,
                level, version)
};

/// One change of the backpack.
struct PacksackChangeRecord {
    std::string createTime;
    int configId = 0;
    int num = 0;
    std::string title;
    std::string type;

    // Sent, but not used:
    std::string breed, content, createBy, delFlag, elseType, isElse, picUrl, remark, typeTitle, updateBy, updateTime;
    std::int64_t fragmentId = 0, id = 0, memberId = 0, pillId = 0, propId = 0, vipId = 0;
    int level = 0;

    [[nodiscard]] int Kind() const { return ItemKind::Of(type); }

    JSON_FIELDS(createTime, configId, num, title, type, breed, content, createBy, delFlag, elseType, isElse, picUrl,
                remark, typeTitle, updateBy, updateTime, fragmentId, id, memberId, pillId, propId, vipId, level)
};

} // namespace Model
