#pragma once

#include "engine/data/Json.h"

inline namespace Model {

/// The player's spirit tree.
struct SpiritTreeInfo {
    double allPower = 0; ///< spirit power received in total
    double currents = 0; ///< its aura
    double dayPower = 0; ///< spirit power received today
    int num = 0;         ///< fruits ready to collect

    // Sent, but not used:
    std::string content, createBy, createTime, delFlag, picUrl, remark, updateBy, updateTime;
    std::int64_t id = 0, memberId = 0, spiritId = 0;
    double reward = 0;
    int version = 0;

    JSON_FIELDS(allPower, currents, dayPower, num, content, createBy, createTime, delFlag, picUrl, remark, updateBy,
                updateTime, id, memberId, spiritId, reward, version)
};

/// A player who contributed to the tree.
struct SpiritTreeRecord {
    double allPower = 0; ///< contributed in total
    double dayPower = 0; ///< contributed today
    std::string headImage;
    std::string inviteCode;
    std::string nickName;
    std::string qq;
    std::string wx;

    // Sent, but not used:
    std::string createBy, createTime, delFlag, remark, updateBy, updateTime, vipPicUrl;
    std::optional<int> devoteId, id, memberId, vipLevel;
    double power = 0;

    JSON_FIELDS(allPower, dayPower, headImage, inviteCode, nickName, qq, wx, createBy, createTime, delFlag, remark,
                updateBy, updateTime, vipPicUrl, devoteId, id, memberId, vipLevel, power)
};

} // namespace Model
