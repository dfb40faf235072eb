#pragma once

#include "engine/data/Format.h"
#include "engine/data/Json.h"

#include <cmath>

inline namespace Model {

/// The `sceneType` that tells the two room games apart.
namespace RoomGameScene {
inline constexpr int Island = 1;
inline constexpr int Realm = 2;
} // namespace RoomGameScene

/// One room of the running period.
struct RoomData {
    std::vector<std::string> nickNameList;
    Decimal amount;  ///< staked in the room
    int roomNum = 0; ///< from 1
    int num = 0;     ///< players in the room

    // Sent, but not used:
    std::string roomName;

    JSON_FIELDS(nickNameList, amount, roomNum, num, roomName)
};

/// The running period of one game.
struct GameInfoData {
    enum Phase { Staking, Strike, Result };

    std::int64_t periodNum = 0;
    Decimal worldMoney;                 ///< the game's stone total
    int roomNum = 0;                    ///< where the player has staked, from 1; 0 for nowhere
    int gameStatus = 0;                 ///< a `Phase`
    int num = 0;                        ///< players in the period
    std::int64_t time = 0;              ///< milliseconds left for staking
    std::vector<RoomData> roomList;     ///< the rooms that hold players
    Decimal myselfMoney;                ///< the player's stake
    std::vector<std::string> killNames; ///< the rooms of the latest strike
    Decimal totalPrice;                 ///< the current reward

    // Sent, but not used:
    std::string nickName;
    std::vector<int> c;

    [[nodiscard]] bool IsStaking() const { return gameStatus == Staking; }
    /// The whole seconds left for staking; nothing in another phase.
    [[nodiscard]] std::optional<int> Countdown() const {
        return IsStaking() ? std::optional(ClampToInt(std::floor(static_cast<double>(time) / 1000))) : std::nullopt;
    }

    JSON_FIELDS(periodNum, worldMoney, roomNum, gameStatus, num, time, roomList, myselfMoney, killNames, totalPrice,
                nickName, c)
};

/// One stake tier.
struct GamePriceData {
    Decimal price;
    int id = 0;

    JSON_FIELDS(price, id)
};

/// The player's settlement of one period.
struct GameResultData {
    enum Outcome { Absent = -1, Won, Lost };

    Decimal amount; ///< the stake
    Decimal profit;
    int status = 0; ///< an `Outcome`

    // Sent, but not used:
    std::int64_t periodNum = 0;

    JSON_FIELDS(amount, profit, status, periodNum)
};

/// One room in the strike statistics.
struct KillInfoData {
    int num = 0;
    std::string roomTitle; ///< also names its picture

    JSON_FIELDS(num, roomTitle)
};

/// The player's totals in one game.
struct InvolvedInfoData {
    Decimal profitMoney; ///< won
    Decimal totalMoney;  ///< staked

    JSON_FIELDS(profitMoney, totalMoney)
};

/// One period in which the player took part.
struct GameRecordData {
    int periodNum = 0;
    Decimal profitMoney;
    std::string createTime;
    std::optional<Decimal> totalMoney; ///< the stake
    std::string roomTitle;             ///< the player's room
    int status = 0;
    std::vector<std::string> killRooms; ///< the rooms that were struck

    // Sent, but not used:
    int roomNum = 0;

    [[nodiscard]] bool IsWon() const { return status == 0; }

    JSON_FIELDS(periodNum, profitMoney, createTime, totalMoney, roomTitle, status, killRooms, roomNum)
};

/// A page of the player's periods.
struct GameRecordListData {
    std::vector<GameRecordData> records;
    int total = 0; ///< rows in all pages

    JSON_FIELDS(records, total)
};

/// One row of a room game's ranking.
struct RankingData {
    std::string head;
    float totalProfit = 0;
    std::string nickName;
    int rank = 0;

    JSON_FIELDS(head, totalProfit, nickName, rank)
};

/// A page of a room game's ranking.
struct RankingListData {
    int total = 0;
    std::vector<RankingData> records;
    bool searchCount = false;
    std::vector<std::string> orders;

    JSON_FIELDS(total, records, searchCount, orders)
};

/// A room game's ranking board.
struct GameRakingPageData {
    std::string head;
    float totalProfit = 0;
    std::string nickName;
    int num = 0;
    RankingListData rankingList;
    std::string threeRank;
    std::string oneRank;
    std::string twoRank;

    JSON_FIELDS(head, totalProfit, nickName, num, rankingList, threeRank, oneRank, twoRank)
};

} // namespace Model
