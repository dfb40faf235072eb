#pragma once

#include "engine/data/Json.h"
#include "model/ItemKind.h"

inline namespace Model {

/// One order. Only sell orders have a `backpackId`.
struct MarketOrderData {
    std::string title; ///< the item's name
    int configId = 0;
    std::string createTime;
    std::int64_t id = 0;
    int num = 0;
    Decimal price;           ///< for one, in spirit stones
    int remaining = 0;       ///< how many of `num` are still open
    std::string status;      ///< "0" open, "1" completed, "2" cancelled
    std::string type;        ///< the item kind, which picks its pictures
    std::string requestType; ///< the item's type as market requests expect it

    // Sent, but not used:
    std::int64_t backpackId = 0, fragmentId = 0, memberId = 0, pillId = 0, propId = 0;
    std::string createBy, delFlag, remark, updateBy, updateTime;
    double totalPrice = 0;
    int version = 0;

    JSON_FIELDS(title, configId, createTime, id, num, price, remaining, status, type, requestType, backpackId,
                fragmentId, memberId, pillId, propId, createBy, delFlag, remark, updateBy, updateTime, totalPrice,
                version)
};

using WantProductData = MarketOrderData;
using SellProductData = MarketOrderData;

/// One purchase from a sell order.
struct MarketSellRecord {
    std::string title;
    std::string buyMemberHeadImg;
    std::string buyMemberInviteCode;
    std::string buyMemberNickName;
    std::string createTime;
    int num = 0;

    // Sent, but not used:
    std::int64_t backpackId = 0, buyBackpackId = 0, buyMemberId = 0, configId = 0, consignId = 0, fragmentId = 0;
    std::int64_t id = 0, memberId = 0, pillId = 0, propId = 0;
    std::string buyMember, createBy, delFlag, orderCode, remark, status, type, updateBy, updateTime;
    double price = 0, totalPrice = 0;
    int remaining = 0;

    JSON_FIELDS(title, buyMemberHeadImg, buyMemberInviteCode, buyMemberNickName, createTime, num, backpackId,
                buyBackpackId, buyMemberId, configId, consignId, fragmentId, id, memberId, pillId, propId, buyMember,
                createBy, delFlag, orderCode, remark, status, type, updateBy, updateTime, price, totalPrice, remaining)
};

/// One sale into a buy order.
struct MarketWantRecord {
    std::string title;
    std::string createTime;
    int num = 0;
    std::string saleMemberHeadImg;
    std::string saleMemberInviteCode;
    std::string saleMemberNickName;

    // Sent, but not used:
    std::int64_t configId = 0, fragmentId = 0, id = 0, memberId = 0, pillId = 0, propId = 0, saleBackpackId = 0;
    std::int64_t saleMemberId = 0, wantId = 0;
    std::string createBy, delFlag, orderCode, remark, saleMember, status, type, updateBy, updateTime;
    Decimal price, totalPrice;
    int remaining = 0;

    JSON_FIELDS(title, createTime, num, saleMemberHeadImg, saleMemberInviteCode, saleMemberNickName, configId,
                fragmentId, id, memberId, pillId, propId, saleBackpackId, saleMemberId, wantId, createBy, delFlag,
                orderCode, remark, saleMember, status, type, updateBy, updateTime, price, totalPrice, remaining)
};

/// One item that can be traded.
struct ProductSelectData {
    int id = 0; ///< the item's `configId`
    std::string title;
    std::string type;
    std::string requestType; ///< the item's type as market requests expect it

    // Sent, but not used:
    std::string picUrl;

    [[nodiscard]] int Kind() const { return ItemKind::Of(type); }

    JSON_FIELDS(id, title, type, requestType, picUrl)
};

} // namespace Model
