#pragma once

#include "model/MarketRecords.h"

inline namespace Model {

/// The want market lists buy orders, into which the player sells; the consign market lists sell orders.
inline constexpr int WantMarket = 0;
inline constexpr int ConsignMarket = 1;

/// What a seller is left with. It has two more decimal places than the price.
inline Decimal ProceedsAfterFee(Decimal price, int count, Decimal feePercent) {
    return price * count * (100 - feePercent) * 0.01_m;
}

/// One order as the market's panels hand it to each other.
struct MarketProductData {
    std::int64_t id = 0;
    int configId = 0;
    int count = 0;
    int remaining = 0;
    std::string name;
    std::string type;
    std::string requestType;
    Decimal price;
    bool isSell = false;
    std::string status;
    std::string createTime;

    static MarketProductData From(const MarketOrderData& order, bool isSell) {
        return {.id = order.id,
                .configId = order.configId,
                .count = order.num,
                .remaining = order.remaining,
                .name = order.title,
                .type = order.type,
                .requestType = order.requestType,
                .price = order.price,
                .isSell = isSell,
                .status = order.status,
                .createTime = order.createTime};
    }

    [[nodiscard]] int Kind() const { return ItemKind::Of(type); }
    [[nodiscard]] std::string_view SideName() const { return isSell ? "寄售" : "求购"; }
    [[nodiscard]] bool IsOpen() const { return status == "0"; }
    [[nodiscard]] bool IsCompleted() const { return status == "1"; }
    [[nodiscard]] bool IsCancelled() const { return status == "2"; }
};

} // namespace Model
