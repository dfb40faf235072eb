#pragma once

#include "engine/data/Json.h"

#include <algorithm>

inline namespace Model {

/// The player's profile and balances.
struct UserInfo {
    std::int64_t id = 0;
    Decimal totalLockNum;      ///< frozen in total
    Decimal needLockNum;       ///< to be frozen next
    Decimal userLockNum;       ///< thawed
    std::string inviteAddress; ///< the invitation link
    std::string qq;
    std::string wx;
    std::string consignee; ///< who receives deliveries
    std::string consigneePhone;
    std::string address;
    std::string nickName;
    std::string isAuth;
    std::string headImage;
    std::string inviteCode;                     ///< the public id
    std::optional<std::string> recommendInvite; ///< the inviter's public id; absent without an inviter
    std::string recommendQq;
    std::string recommendWx;
    std::string recommendHeadImg;
    std::string recommendNickName;
    Decimal beans;    ///< copper coins
    Decimal gemstone; ///< spirit stones
    int gameLevel = 0;
    std::optional<Decimal> spiritNum; ///< spirit energy produced by friends
    std::optional<Decimal> spiritNumMax;
    int vipLevel = 0;
    std::int64_t endTimes = 0; ///< VIP time left, in milliseconds
    std::string endDate;       ///< when VIP ends
    std::string isChannel;
    std::optional<int> vipChannelCount; ///< direct invitees who opened VIP 4
    std::optional<int> vipChannelCountMax;
    std::string title; ///< shown once the channel is open

    // Sent, but not used:
    std::string type, openId, unionId, member, email, phone, authCard, authName, authNameDeal, authCardDeal, isStart;
    std::string loginIp, isBlack, isOff, isPay = "1", isStore, saToken;
    std::optional<std::int64_t> recommendId, loginTime;
    int gameExp = 0, strength = 0, offRevenue = 0, offDuration = 0, version = 0;
    Decimal spiPower;

    [[nodiscard]] bool IsVerified() const { return isAuth == "2"; }
    [[nodiscard]] bool IsChannelOpen() const { return isChannel == "0"; }
    [[nodiscard]] bool CanApplyForChannel() const { return isChannel == "1"; }
    [[nodiscard]] bool MeetsChannelTerms() const {
        return vipChannelCount && vipChannelCountMax && *vipChannelCount >= *vipChannelCountMax && spiritNum &&
               spiritNumMax && *spiritNum >= *spiritNumMax;
    }

    JSON_FIELDS(id, totalLockNum, needLockNum, userLockNum, inviteAddress, qq, wx, consignee, consigneePhone, address,
                nickName, isAuth, headImage, inviteCode, recommendInvite, recommendQq, recommendWx, recommendHeadImg,
                recommendNickName, beans, gemstone, gameLevel, spiritNum, spiritNumMax, vipLevel, endTimes, endDate,
                isChannel, vipChannelCount, vipChannelCountMax, title, type, openId, unionId, member, email, phone,
                authCard, authName, authNameDeal, authCardDeal, isStart, loginIp, isBlack, isOff, isPay, isStore,
                saToken, recommendId, loginTime, gameExp, strength, offRevenue, offDuration, version, spiPower)
};

/// The player's growth. A `…Poster` counts the free claims of its kind.
struct UserLevelInfo {
    static constexpr int MaxLevel = 60;

    Decimal beans;            ///< what a level-up costs
    std::int64_t barrier = 0; ///< what a breakthrough costs
    std::string isNeed;
    int expPoster = 0;
    int expPosterMax = 0;
    int gameExp = 0;
    int gameLevel = 0;
    int gameNextExp = 0; ///< experience needed for the next level
    int spiPower = 0;
    int spiPowerEffect = 0; ///< gained by one strengthening
    int spiPowerMax = 0;
    int spiPowerPoster = 0;
    int spiPowerPosterMax = 0;
    int strength = 0;
    int strengthEffect = 0; ///< gained by one strengthening
    int strengthMax = 0;
    int strengthPoster = 0;
    int strengthPosterMax = 0;

    // Sent, but not used:
    int expDraft = 0, gameNextLevel = 0, spiPowerBackPack = 0, strengthBackPack = 0;
    std::int64_t memberId = 0;
    std::string spiPowerPic, strengthBackPic, stage;

    [[nodiscard]] bool IsBreakthroughDue() const { return isNeed == "0"; }
    /// From 1 to 6, ten levels each.
    [[nodiscard]] int Grade() const { return (std::clamp(gameLevel, 1, MaxLevel) + 9) / 10; }

    JSON_FIELDS(beans, barrier, isNeed, expPoster, expPosterMax, gameExp, gameLevel, gameNextExp, spiPower,
                spiPowerEffect, spiPowerMax, spiPowerPoster, spiPowerPosterMax, strength, strengthEffect, strengthMax,
                strengthPoster, strengthPosterMax, expDraft, gameNextLevel, spiPowerBackPack, strengthBackPack,
                memberId, spiPowerPic, strengthBackPic, stage)
};

} // namespace Model
