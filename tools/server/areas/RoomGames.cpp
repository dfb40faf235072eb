#include "areas/Areas.h"

namespace Server {
namespace {

constexpr int Period = 1024;
constexpr Millis StakingTime = 20 * Second;
constexpr std::array Stakes{1, 5, 10, 50, 100};

struct Game {
    std::vector<std::string> rooms;
    /// From 1; 0 until the player stakes.
    int ownRoom = 0;
    Decimal ownStake;

    [[nodiscard]] int RoomCount() const { return static_cast<int>(rooms.size()); }
    [[nodiscard]] int StruckRoom(std::int64_t period) const { return static_cast<int>(period * 7 % RoomCount()) + 1; }
    [[nodiscard]] const std::string& StruckName(int period) const { return rooms.at(StruckRoom(period) - 1); }
};

/// The island game and the realm game. Each stays in the staking phase of one period.
class RoomGames {
public:
    explicit RoomGames(World& world) : _world(world) {}

    Json State(const Request& request) {
        const Game& game = GameOf(request);
        const Json rooms = List(Numbers(game.RoomCount()), [&](int room) -> Json {
            const auto guests = std::span(_world.others).subspan(3UL * room, 3);
            return {{"roomNum", room},
                    {"num", guests.size()},
                    {"amount", 30 + (room == game.ownRoom ? game.ownStake : 0)},
                    {"nickNameList", List(guests, [](const Person& guest) { return guest.nickName; })}};
        });
        return {{"periodNum", Period},
                {"gameStatus", 0},
                {"time", StakingTime - _world.clock.Elapsed() % StakingTime},
                {"worldMoney", _world.inventory.Amount(Stone)},
                {"totalPrice", 30 * game.RoomCount() + game.ownStake},
                {"num", 3 * game.RoomCount()},
                {"roomNum", game.ownRoom},
                {"myselfMoney", game.ownStake},
                {"roomList", rooms},
                {"killNames", std::vector{game.StruckName(Period - 1)}}};
    }

    Json Tiers() const {
        return List(Numbers(Stakes.size()), [](int id) { return Json{{"id", id}, {"price", Stakes.at(id - 1)}}; });
    }

    void Join(const Request& request) {
        Game& game = GameOf(request);
        const int room = request.Int("roomNum", 1, game.RoomCount());
        const int stake = Stakes.at(request.Int("id", 1, Stakes.size()) - 1);
        _world.inventory.Take({Stone, stake}, "游戏投入");
        game.ownRoom = room;
        game.ownStake += stake;
    }

    void Transfer(const Request& request) {
        Game& game = GameOf(request);
        Require(game.ownRoom > 0, "本期尚未投入");
        game.ownRoom = request.Int("roomNum", 1, game.RoomCount());
    }

    Json Strike(const Request& request) { return std::vector{GameOf(request).StruckRoom(request.Count("periodNum"))}; }

    Json Settlement(const Request& request) const {
        return {{"periodNum", request.Code("periodNum")}, {"amount", 0}, {"profit", 0}, {"status", -1}};
    }

    Json Records(const Request& request) {
        const Game& game = GameOf(request);
        return Page(request, Numbers(24), [&](int ago) -> Json {
            const int period = Period - ago;
            const bool won = game.StruckRoom(period) != 1;
            return {{"periodNum", period},
                    {"roomTitle", game.rooms.front()},
                    {"killRooms", std::vector{game.StruckName(period)}},
                    {"status", won ? 0 : 1},
                    {"totalMoney", 10},
                    {"profitMoney", won ? 12 : 0},
                    {"createTime", TimeText(_world.clock.StartOfToday() - ago * Minute)}};
        });
    }

    Json Totals() const { return {{"totalMoney", 240}, {"profitMoney", 228}}; }

    template <int periods>
    Json Statistics(const Request& request) {
        const Game& game = GameOf(request);
        return List(game.rooms, [&](const std::string& room) -> Json {
            const auto wasStruck = [&](int ago) { return game.StruckName(Period - ago) == room; };
            return {{"roomTitle", room}, {"num", std::ranges::count_if(Numbers(periods), wasStruck)}};
        });
    }

private:
    Game& GameOf(const Request& request) { return request.Int("sceneType", 1, 2) == 1 ? _islands : _realms; }

    World& _world;
    Game _islands{{"太古", "大荒", "蓬莱", "极寒", "极阴"}};
    Game _realms{{"显形境", "分神境", "夺舍境", "不灭境", "永恒境", "渡劫境", "世界境", "夜游境", "移物境"}};
};

} // namespace

void ServeRoomGames(Router& router) {
    router.Add<RoomGames>()
        .Post("/mp/game/runTimeData", &RoomGames::State)
        .Post("/mp/game/gamePriceList", &RoomGames::Tiers)
        .Post("/mp/game/joinGame", &RoomGames::Join)
        .Post("/mp/game/transferRoom", &RoomGames::Transfer)
        .Post("/mp/game/getKillInfo", &RoomGames::Strike)
        .Post("/mp/game/gameSettlement", &RoomGames::Settlement)
        .Post("/mp/game/getMemberGamePageList", &RoomGames::Records)
        .Post("/mp/game/getInvolvedInfo", &RoomGames::Totals)
        .Post("/mp/game/getHundredKillInfo", &RoomGames::Statistics<100>)
        .Post("/mp/game/getTenKillInfo", &RoomGames::Statistics<10>);
}

} // namespace Server
