#pragma once

#include "engine/data/Json.h"

inline namespace Model {

/// One reward tier of the invitation activity.
struct LachineConfigData {
    int becomeVipNum = 0;      ///< invitees who must reach the VIP level
    int memberInviterVips = 0; ///< invitees who reached it
    int memberInviters = 0;    ///< players invited
    int inviters = 0;          ///< invitations needed
    std::int64_t id = 0;
    int poster = 0;             ///< the VIP level that counts
    std::int64_t remaining = 0; ///< time left in the activity
    double reward = 0;
    std::string status;

    // Sent, but not used:
    std::int64_t beginDate = 0;
    int complete = 0;
    std::string createBy, createTime, delFlag, remark, updateBy, updateTime;
    std::optional<std::int64_t> endDate;

    [[nodiscard]] bool IsOpen() const { return status == "0"; }
    [[nodiscard]] bool IsClaimable() const { return status == "1"; }
    [[nodiscard]] bool IsClaimed() const { return status == "2"; }

    JSON_FIELDS(becomeVipNum, memberInviterVips, memberInviters, inviters, id, poster, remaining, reward, status,
                beginDate, complete, createBy, createTime, delFlag, remark, updateBy, updateTime, endDate)
};

/// One invited player.
struct MyFriendData {
    Decimal allPower;
    std::string createTime; ///< when the invitation was recorded
    Decimal dayPower;
    std::string headImage;
    std::string inviteCode; ///< the public id
    std::string nickName;
    std::string qq;
    int vipLevel = 0;
    std::string wx;

    // Sent, but not used:
    std::string createBy, delFlag, remark, updateBy, updateTime, isTotal, loginTime, vipPicUrl;
    std::int64_t id = 0, inviteId = 0, memberId = 0;

    JSON_FIELDS(allPower, createTime, dayPower, headImage, inviteCode, nickName, qq, vipLevel, wx, createBy, delFlag,
                remark, updateBy, updateTime, isTotal, loginTime, vipPicUrl, id, inviteId, memberId)
};

} // namespace Model
