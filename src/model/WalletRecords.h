#pragma once

#include "engine/data/Json.h"

inline namespace Model {

/// The terms of exchanging spirit stones for copper coins.
struct ExchangeFeeConfig {
    Decimal fee;         ///< percent
    Decimal min;         ///< fewest spirit stones in one exchange
    Decimal proportions; ///< spirit stones for one copper coin

    [[nodiscard]] Decimal CoinsPerStone() const { return 1 / proportions; }

    /// After the fee.
    [[nodiscard]] Decimal CoinsFor(int stones) const {
        return proportions == 0 ? 0 : stones / proportions * (1 - fee / 100);
    }

    JSON_FIELDS(fee, min, proportions)
};

/// One filter of the balance movements.
struct FlowRecordTypeData {
    std::string typeName; ///< sent back as `remark`

    JSON_FIELDS(typeName)
};

/// One balance movement.
struct UserAssetFlowRecord {
    Decimal amount; ///< without a sign
    std::string breed;
    std::string createTime;
    std::string remark;
    std::string title;
    std::string type; ///< "0" copper coins, "1" spirit stones

    // Sent, but not used:
    Decimal afterChange, beforeChange, handlingFees;
    std::string createBy, delFlag, updateBy, updateTime;
    std::int64_t id = 0, memberId = 0;

    [[nodiscard]] bool IsOutgoing() const { return breed == "0"; }

    JSON_FIELDS(amount, breed, createTime, remark, title, type, afterChange, beforeChange, handlingFees, createBy,
                delFlag, updateBy, updateTime, id, memberId)
};

/// A nice ID on sale.
struct NiceIdData {
    int id = 0;
    std::string num; ///< the ID itself
    double price = 0;
    std::string type; ///< "0" copper coins, "1" spirit stones

    // Sent, but not used:
    std::string createBy, createTime, delFlag, remark, updateBy, updateTime, status;
    int version = 0;

    JSON_FIELDS(id, num, price, type, createBy, createTime, delFlag, remark, updateBy, updateTime, status, version)
};

/// A nice ID that the player bought.
struct UserGetNumberRecord {
    std::string num; ///< the ID itself
    Decimal price;
    std::string type; ///< "0" copper coins, "1" spirit stones
    std::string createTime;

    // Sent, but not used:
    std::int64_t id = 0, memberId = 0;
    std::string remark, createBy, updateBy, updateTime, delFlag;

    JSON_FIELDS(num, price, type, createTime, id, memberId, remark, createBy, updateBy, updateTime, delFlag)
};

/// One row of a ranking board.
struct RankRecordInfo {
    std::string head;
    std::string nickName;
    int rank = 0;
    double totalProfit = 0; ///< the figure that the board ranks by

    // Sent, but not used:
    std::int64_t memberId = 0;

    JSON_FIELDS(head, nickName, rank, totalProfit, memberId)
};

/// A ranking board, with the player's own place.
struct RankRecordData {
    std::string head;
    std::string nickName;
    int num = 0;                             ///< the player's rank
    std::vector<RankRecordInfo> rankingList; ///< best first
    double totalProfit = 0;
    std::string time; ///< when the board was last updated

    JSON_FIELDS(head, nickName, num, rankingList, totalProfit, time)
};

} // namespace Model
