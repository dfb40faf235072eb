#pragma once

#include "engine/data/Json.h"

inline namespace Model {

/// One mail with its gift.
struct UserMailRecord {
    int id = 0;
    std::string acceptInviteCode; ///< the receiver's public id
    std::int64_t senderId = 0;
    std::string senderInviteCode;
    Decimal amount;
    int configId = 0;
    std::string configPicUrl;
    std::string configTitle; ///< the item's name
    std::string remark;      ///< the sender's message
    std::string status;
    std::string type; ///< an item kind, except that "0" is spirit stones and "1" copper coins
    std::string createTime;

    // Sent, but not used:
    std::int64_t acceptId = 0;
    int level = 0;
    std::string createBy, updateBy, updateTime, delFlag;

    [[nodiscard]] bool IsFromSystem() const { return senderId == -1; }
    [[nodiscard]] bool IsCollectable() const { return status == "0"; }
    [[nodiscard]] bool IsCollected() const { return status == "1"; }

    JSON_FIELDS(id, acceptInviteCode, senderId, senderInviteCode, amount, configId, configPicUrl, configTitle, remark,
                status, type, createTime, acceptId, level, createBy, updateBy, updateTime, delFlag)
};

} // namespace Model
