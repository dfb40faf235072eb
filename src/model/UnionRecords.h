#pragma once

#include "engine/data/Json.h"

inline namespace Model {

/// One chamber in the list.
struct ChamberData {
    int chamberId = 0;
    std::optional<std::string> head; ///< the president's avatar
    std::string isJoin;
    std::string nickName; ///< the president's
    double pledge = 0;

    // Sent, but not used:
    std::int64_t id = 0;
    std::string inviteCode;

    [[nodiscard]] bool IsJoined() const { return isJoin == "Y"; }

    JSON_FIELDS(chamberId, head, isJoin, nickName, pledge, id, inviteCode)
};

/// Where the player stands as an applicant for a presidency.
struct ApplyChamberInfo {
    double currentNum = 0; ///< the balance that the pledge would come from
    std::string isPresident;
    std::string pledge;    ///< a decimal number
    std::string pledgeFee; ///< a decimal number, due on top of the pledge

    [[nodiscard]] bool MayApply() const { return isPresident == "0"; }
    [[nodiscard]] bool IsPending() const { return isPresident == "1"; }
    [[nodiscard]] bool IsPresident() const { return isPresident == "2"; }

    JSON_FIELDS(currentNum, isPresident, pledge, pledgeFee)
};

/// One player's joining of the player's chamber.
struct AddMemberChamberRecord {
    std::string head;
    std::string status;
    std::string nickName;
    std::string qqNo;
    std::string wxNo;

    // Sent, but not used:
    std::string inviteCode;
    std::int64_t memberId = 0;

    [[nodiscard]] bool IsPending() const { return status == "0"; }
    [[nodiscard]] bool IsAgreed() const { return status == "1"; }
    [[nodiscard]] bool IsRefused() const { return status == "2"; }

    JSON_FIELDS(head, status, nickName, qqNo, wxNo, inviteCode, memberId)
};

/// One member of a chamber.
struct MemberChamberData {
    std::string head;
    std::string nickName;
    std::string qqNo;
    std::string wxNo;

    // Sent, but not used:
    std::string inviteCode;
    std::int64_t memberId = 0;

    JSON_FIELDS(head, nickName, qqNo, wxNo, inviteCode, memberId)
};

/// A chamber's president.
struct ChamberInfo {
    std::string head;
    std::string nickName;
    std::string qqNo;
    std::string wxNo;
    std::string isMySelfChamber;

    // Sent, but not used:
    std::string inviteCode;

    [[nodiscard]] bool IsThePlayer() const { return isMySelfChamber == "Y"; }

    JSON_FIELDS(head, nickName, qqNo, wxNo, isMySelfChamber, inviteCode)
};

/// A chamber's president card.
struct ChamberInfoData {
    ChamberInfo chamberResp;

    JSON_FIELDS(chamberResp)
};

} // namespace Model
