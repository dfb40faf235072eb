/*
 * Plays the room game over the server's clock and checks when a period's result may be seen and
 * how a stake is paid. Ask adds the scene to each request, and Join stakes on room 1. Time passes
 * only through server.Advance.
 */
#include "harness/LocalServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

class RoomGamePeriods : public testing::Test {
protected:
    Json Ask(const std::string& action, Json body = Json::Object()) {
        return server.Post("/mp/game/" + action, body.Set("sceneType", 2));
    }

    Json State() { return Ask("runTimeData")["data"]; }
    Json Join() { return Ask("joinGame", {{"id", 3}, {"roomNum", 1}}); }
    Decimal Stones() { return server.Get("/mp/tMember/info")["data"]["gemstone"].As<Decimal>(); }

    LocalServer server;
};

TEST_F(RoomGamePeriods, KeepTheStrikeSecretUntilStakingHasClosed) {
    const Json period = State()["periodNum"];
    const int early = State()["num"].As<int>();
    Join();
    // Staking closes 20 seconds into the period: at 19.9 the strike is still withheld, and 0.2
    // later it is shown while joining and changing rooms are refused.
    server.Advance(19.9);
    EXPECT_GT(State()["num"].As<int>(), early + 10);
    EXPECT_EQ(Ask("getKillInfo", {{"periodNum", period}})["msg"].Text(), "本期尚未揭晓");

    server.Advance(0.2);
    EXPECT_EQ(State()["gameStatus"].As<int>(), 1);
    EXPECT_TRUE(Ask("getKillInfo", {{"periodNum", period}})["isSuccess"].As<bool>());
    EXPECT_EQ(Join()["msg"].Text(), "已停止投入");
    EXPECT_EQ(Ask("transferRoom", {{"roomNum", 2}})["msg"].Text(), "已停止投入");
}

TEST_F(RoomGamePeriods, SettleAStakeOnceEvenWhenNobodyWatches) {
    std::set<bool> outcomes;
    // The struck rooms vary, so rounds repeat until both a win and a loss were seen, 40 at most.
    for (int round = 0; round < 40 && outcomes.size() < 2; ++round) {
        const int period = State()["periodNum"].As<int>();
        const Decimal before = Stones();
        Join();
        // No request falls into these 78 seconds, so the period must settle without being asked
        // about.
        server.Advance(2 * 39);

        const auto struck = Ask("getKillInfo", {{"periodNum", period}})["data"].As<std::vector<int>>();
        // The stake lies on room 1, so it wins when 1 is not among the struck rooms.
        const bool hasWon = std::ranges::count(struck, 1) == 0;
        const Json result = Ask("gameSettlement", {{"periodNum", std::to_string(period)}})["data"];
        const auto profit = result["profit"].As<Decimal>();
        outcomes.insert(hasWon);
        EXPECT_EQ(result["status"].As<int>(), hasWon ? 0 : 1);
        EXPECT_TRUE(hasWon ? profit >= 10 : profit == 0);
        // The stake of 10 is gone either way; a win's profit includes it, hence at least 10.
        EXPECT_EQ(Stones(), before - 10 + profit);
        EXPECT_EQ(State()["roomNum"].As<int>(), 0);
        // The player had no stake in the following period, which is answered by -1 and not as a
        // win or loss.
        EXPECT_EQ(Ask("gameSettlement", {{"periodNum", std::to_string(period + 1)}})["data"]["status"].As<int>(), -1);
    }
    EXPECT_EQ(outcomes.size(), 2);
}

} // namespace
