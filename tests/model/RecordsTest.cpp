/*
 * Reads records from JSON literals and checks what becomes of missing, null, unknown and very
 * large values. A null gives a plain field its default, but leaves an optional one empty, which
 * screens can tell from an empty string.
 */
#include "harness/Wire.h"
#include "model/AnimalRecords.h"
#include "model/BattleRecords.h"
#include "model/MarketProductData.h"
#include "model/PageData.h"
#include "model/PlayerRecords.h"
#include "model/PunchClockRecords.h"

#include <gtest/gtest.h>

namespace {

TEST(Records, SkipUnknownKeysAndKeepTheDefaultsOfMissingOnes) {
    const auto user =
        R"({"novelty": [{"a": 1}], "nickName": null, "beans": 7, "isPay": null, "isAuth": "2"})"_json.As<UserInfo>();
    EXPECT_EQ(user.nickName, "");
    EXPECT_EQ(user.beans, 7);
    // The default is "1", not an empty string, and a null does not overwrite it.
    EXPECT_EQ(user.isPay, "1");
    EXPECT_TRUE(user.IsVerified());

    const auto pet = R"({"pillConfig": null, "times": 40})"_json.As<AnimalInfoData>();
    EXPECT_FALSE(pet.pillConfig);
    EXPECT_EQ(pet.times, 40.0);
    EXPECT_TRUE(R"({"records": null})"_json.As<PageData<UserInfo>>().records.empty());
}

TEST(Records, TellNullFromEmptyWhereAScreenDoes) {
    EXPECT_FALSE(R"({"recommendInvite": null})"_json.As<UserInfo>().recommendInvite);
    // An empty string counts as present; only the null above leaves the field unset.
    EXPECT_TRUE(R"({"recommendInvite": ""})"_json.As<UserInfo>().recommendInvite);
    EXPECT_FALSE(R"({"totalMoney": null})"_json.As<GameRecordData>().totalMoney);
    EXPECT_FALSE(R"({"endTimes": null})"_json.As<AnimalInfoData>().endTimes);
    EXPECT_FALSE(R"({"todayInfo": null})"_json.As<ClockInfoData>().todayInfo);
}

TEST(Records, AnOrderKeepsItsWholeIdAndItsPricesScale) {
    // The id is 2^53 + 1, the first whole number a double cannot hold: it would turn into
    // 9007199254740992. The price must likewise keep its trailing zero and print as 12.50, not
    // 12.5.
    const Json json = R"({"id": 9007199254740993, "price": 12.50, "num": 5, "remaining": 2, "title": "寒潭莲"})"_json;
    const auto order = MarketProductData::From(json.As<SellProductData>(), true);
    EXPECT_EQ(order.id, 9007199254740993);
    EXPECT_EQ(Format("{0} {1}/{2} {3}", order.name, order.remaining, order.count, order.price), "寒潭莲 2/5 12.50");

    // Its trades name it too, and must stay readable.
    EXPECT_EQ(R"({"consignId": 9007199254740993})"_json.As<MarketSellRecord>().consignId, order.id);
    EXPECT_EQ(R"({"wantId": 9007199254740993})"_json.As<MarketWantRecord>().wantId, order.id);
}

} // namespace
