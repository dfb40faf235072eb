#pragma once

#include "engine/data/Json.h"

inline namespace Model {

/// Today's summary, with one featured player.
struct ClockTodayInfo {
    std::string head;
    std::string nickName;
    int punchClockNum = 0; ///< players who clocked in
    std::string profit;
    int noPunchClockNum = 0; ///< players who did not

    // Sent, but not used:
    int periods = 0;

    JSON_FIELDS(head, nickName, punchClockNum, profit, noPunchClockNum, periods)
};

/// Today's pool and the player's place in it.
struct ClockInfoData {
    enum Status { MaySignUp, SignedUp, Waiting, MayClockIn, ClockedIn, ClockedInToo, NotSignedUp };

    std::string isOpen;
    Decimal totalPrice;                ///< the pool
    std::vector<std::string> headList; ///< avatars of players in it
    int periods = 0;                   ///< the period's number
    int totalPunchClockNum = 0;        ///< players signed up
    std::optional<ClockTodayInfo> todayInfo;
    int status = 0;      ///< a `Status`
    Decimal myselfMoney; ///< the player's stake

    // Sent, but not used:
    std::vector<float> punchClockPrices;

    [[nodiscard]] bool IsOpen() const { return isOpen == "Y"; }

    JSON_FIELDS(isOpen, totalPrice, headList, periods, totalPunchClockNum, todayInfo, status, myselfMoney,
                punchClockPrices)
};

/// The player's totals.
struct ClockRecordPageData {
    Decimal totalProfit;   ///< won
    Decimal totalPrice;    ///< paid in
    int totalPunchNum = 0; ///< times
    int punchNum = 0;      ///< days

    JSON_FIELDS(totalProfit, totalPrice, totalPunchNum, punchNum)
};

/// One period that the player signed up for.
struct ClockRecordData {
    int periodNum = 0;
    Decimal price;  ///< paid in
    Decimal profit; ///< 0 when the player did not clock in

    JSON_FIELDS(periodNum, price, profit)
};

/// A page of the player's periods.
struct ClockRecordListData {
    std::vector<ClockRecordData> records;
    int total = 0; ///< rows in all pages

    JSON_FIELDS(records, total)
};

} // namespace Model
