/*
 * Runs two games in which people stake stones on rooms, some rooms are struck, and the survivors
 * share most of what was lost. The clock alone gives the period and its phase, and a period's
 * number with the game's seed gives its whole course, so past periods can be recomputed at will.
 * Only the player's stake and records are stored. CatchUp settles that stake and clears it for the
 * next period, so it has to run before the requests are answered.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

// The clients learn of a phase up to a second late, and then need 10.3 s for the strike and 5.3 s for the result.
// These are counted from the start of a period.
constexpr Millis StrikeBegins = 20 * Second;
// Counted from the start of a period, staking ends at 20 seconds, the strike lands at 28, the
// result shows from 32 and the period ends at 39.
constexpr Millis StrikeLands = StrikeBegins + 8 * Second;
constexpr Millis ResultBegins = StrikeBegins + 12 * Second;
constexpr Millis PeriodEnds = ResultBegins + 7 * Second;

constexpr int FirstPeriod = 1024;
constexpr std::array Stakes{1, 5, 10, 50, 100};
/// Of the struck rooms' pots, what the survivors share.
constexpr int SharedPercent = 95;

enum class Phase { Staking, Strike, Result };

struct Stake {
    int room = 0; ///< from 1; 0 for none
    Decimal amount;
};

struct Guest {
    const Person* person = nullptr;
    Stake stake;
    Millis arrives = 0;
};

/// All that happens in a period but for the player's part.
struct Course {
    std::vector<int> struck;
    std::vector<Guest> guests;

    [[nodiscard]] bool Strikes(int room) const { return std::ranges::count(struck, room) > 0; }

    /// A stake that survives comes back with its share of those that were struck.
    [[nodiscard]] Decimal Payout(const Stake& own) const {
        if (Strikes(own.room))
            return 0;
        Decimal lost;
        Decimal kept = own.amount;
        for (const Guest& guest : guests)
            (Strikes(guest.stake.room) ? lost : kept) += guest.stake.amount;
        return own.amount + Percent(lost * own.amount / kept, SharedPercent);
    }
};

/// A period in which the player took part.
struct Record {
    int period = 0;
    Stake stake;
    Decimal payout;

    [[nodiscard]] int Status() const { return payout > 0 ? 0 : 1; }
};

/// One game. Its periods follow each other from the server's start.
class Game {
public:
    /// Each period strikes one of `strikeCounts` rooms.
    Game(World& world, std::string title, std::vector<std::string> rooms, std::vector<int> strikeCounts)
        : _world(world), _title(std::move(title)), _rooms(std::move(rooms)), _strikeCounts(std::move(strikeCounts)),
          _seed(Dice(world.dice).Between(0, 1'000'000) + _rooms.size() * 1'000'000) {
        Dice dice(_seed);
        for (int ago = world.isNewPlayer ? 0 : 24; ago > 0; --ago)
            AddRecord(FirstPeriod - 3 * ago, {dice.Between(1, RoomCount()), dice.Pick(Stakes)});
    }

    void CatchUp() {
        // The stake is settled by its own period, so it is paid even if the next call comes
        // several periods later. CatchUp may run repeatedly while the result shows, and the record
        // already made prevents a second payment.
        if (_own.room > 0 && _ownPeriod <= LastSettled() && !RecordOf(_ownPeriod)) {
            AddRecord(_ownPeriod, _own);
            if (const Decimal payout = _records.front().payout; payout > 0)
                _world.inventory.Give({Stone, payout}, _title + "奖励");
        }
        // Must follow the settlement, or a stake from an earlier period would be dropped unpaid.
        if (std::exchange(_ownPeriod, Period()) != Period())
            _own = {};
    }

    Json State(const Request& /*request*/) const {
        const Course course = CourseOf(Period());
        Json rooms = Json::Array();
        Decimal total;
        std::size_t players = _own.room > 0 ? 1 : 0;
        for (const int room : Numbers(RoomCount())) {
            std::vector<std::string> names;
            // The pot includes the player's stake, while the room's names and their number cover
            // the guests only.
            Decimal pot = room == _own.room ? _own.amount : 0;
            for (const Guest& guest : course.guests) {
                // Guests show up one by one as their arrival times pass, though the course already
                // holds them all.
                if (guest.stake.room == room && guest.arrives <= IntoPeriod()) {
                    names.push_back(guest.person->nickName);
                    pot += guest.stake.amount;
                }
            }
            // Added before a struck room is left out, so the totals still cover its stakes and
            // players.
            total += pot;
            players += names.size();
            // A fallen room is left out, or the clients would fly its players back in.
            if (IntoPeriod() < StrikeLands || !course.Strikes(room))
                rooms.Add({{"roomNum", room}, {"num", names.size()}, {"amount", pot}, {"nickNameList", names}});
        }
        return {{"periodNum", Period()},
                {"gameStatus", static_cast<int>(CurrentPhase())},
                {"time", std::max<Millis>(StrikeBegins - IntoPeriod(), 0)},
                {"worldMoney", _world.inventory.Amount(Stone)},
                {"totalPrice", total},
                {"num", players},
                {"roomNum", _own.room},
                {"myselfMoney", _own.amount},
                {"roomList", rooms},
                {"killNames", StruckNames(LastSettled())}};
    }

    Json Join(const Request& request) {
        const int room = request.Int("roomNum", 1, RoomCount());
        const int amount = Stakes.at(request.Int("id", 1, Stakes.size()) - 1);
        RequireStaking();
        _world.inventory.Take({Stone, amount}, _title + "投入");
        // Adds to an earlier stake and moves all of it: 10 in room 1 and then 5 in room 3 leave 15
        // in room 3.
        _own = {room, _own.amount + amount};
        return "投入成功";
    }

    Json Transfer(const Request& request) {
        const int room = request.Int("roomNum", 1, RoomCount());
        RequireStaking();
        Require(_own.room > 0, "本期尚未投入");
        _own.room = room;
        return "转移成功";
    }

    Json Strike(const Request& request) const {
        const int period = request.Count("periodNum");
        // The course is settled from the start of the period, so this check is what holds it back
        // while stakes can still move. The rooms are told as soon as the strike begins, before the
        // period counts as settled.
        Require(period < Period() || (period == Period() && CurrentPhase() != Phase::Staking), "本期尚未揭晓");
        return CourseOf(period).struck;
    }

    Json Settlement(const Request& request) const {
        const int period = request.Code("periodNum");
        Require(period <= LastSettled(), "本期尚未结算");
        const Record* record = RecordOf(period);
        // The status is 0 for a win, 1 for a loss and -1 if the player took no part.
        return {{"periodNum", period},
                {"amount", record ? record->stake.amount : 0},
                {"profit", record ? record->payout : 0},
                {"status", record ? record->Status() : -1}};
    }

    Json Records(const Request& request) const {
        // Going back by the elapsed time gives the moment of the server's start. Period 1026 is
        // thus dated 2 * 39 + 32 = 110 seconds after it, and the made-up records fall before it.
        const Millis start = _world.clock.Now() - _world.clock.Elapsed();
        return Page(request, _records, [&](const Record& record) -> Json {
            return {{"periodNum", record.period},
                    {"roomTitle", NameOf(record.stake.room)},
                    {"killRooms", StruckNames(record.period)},
                    {"status", record.Status()},
                    {"totalMoney", record.stake.amount},
                    {"profitMoney", record.payout},
                    {"createTime", TimeText(start + (record.period - FirstPeriod) * PeriodEnds + ResultBegins)}};
        });
    }

    Json Totals(const Request& /*request*/) const {
        Decimal staked;
        Decimal won;
        for (const Record& record : _records) {
            staked += record.stake.amount;
            won += record.payout;
        }
        // Payouts include the returned stakes, so the net gain is the difference of the two sums.
        return {{"totalMoney", staked}, {"profitMoney", won}};
    }

    // The number of periods is a template argument so that the handler keeps the signature that
    // RoomGames::To calls.
    template <int periods>
    Json Statistics(const Request& /*request*/) const {
        std::map<int, int> strikes;
        for (int ago = 0; ago < periods; ++ago) {
            for (const int room : CourseOf(LastSettled() - ago).struck)
                ++strikes[room];
        }
        return List(Numbers(RoomCount()), [&](int room) {
            // A room that was not struck has no entry yet, and the lookup creates one with 0.
            return Json{{"roomTitle", NameOf(room)}, {"num", strikes[room]}};
        });
    }

private:
    int RoomCount() const { return static_cast<int>(_rooms.size()); }
    const std::string& NameOf(int room) const { return _rooms.at(room - 1); }

    int Period() const { return FirstPeriod + static_cast<int>(_world.clock.Elapsed() / PeriodEnds); }
    Millis IntoPeriod() const { return _world.clock.Elapsed() % PeriodEnds; }
    // The running period counts as settled once its result shows: 25 seconds into period 1030 this
    // gives 1029, and from 32 on 1030.
    int LastSettled() const { return CurrentPhase() == Phase::Result ? Period() : Period() - 1; }

    Phase CurrentPhase() const {
        if (IntoPeriod() < StrikeBegins)
            return Phase::Staking;
        return IntoPeriod() < ResultBegins ? Phase::Strike : Phase::Result;
    }

    void RequireStaking() const { Require(CurrentPhase() == Phase::Staking, "已停止投入"); }

    /// Dice of its own give a period the same course whenever it is asked for, so none needs to be kept.
    Course CourseOf(int period) const {
        // The game's seed fills the upper half and the period the lower. The unsigned cast keeps a
        // negative period from spilling into the seed.
        Dice dice(_seed << 32 | static_cast<std::uint32_t>(period));
        Course course{Numbers(RoomCount())};
        // Starts with all rooms struck and spares random ones until the drawn count is left, so no
        // room appears twice and the order stays ascending. The conversion to int gives std::erase
        // a value of its own, apart from the vector it is shifting.
        for (const std::size_t count = dice.Pick(_strikeCounts); course.struck.size() > count;)
            std::erase(course.struck, int(dice.Pick(course.struck)));
        for (const Person& person : _world.others) {
            const Stake stake{dice.Between(1, RoomCount()), dice.Pick(Stakes)};
            // Those who would come too late sit this period out.
            if (const Millis arrives = dice.Between(0, 22) * Second; arrives < StrikeBegins - Second)
                course.guests.push_back({&person, stake, arrives});
        }
        return course;
    }

    Json StruckNames(int period) const {
        return List(CourseOf(period).struck, [this](int room) { return NameOf(room); });
    }

    void AddRecord(int period, const Stake& stake) {
        // The newest record goes in front, where CatchUp reads the payout right after adding it.
        _records.push_front({period, stake, CourseOf(period).Payout(stake)});
    }

    const Record* RecordOf(int period) const {
        const auto found = std::ranges::find(_records, period, &Record::period);
        return found == _records.end() ? nullptr : &*found;
    }

    World& _world;
    std::string _title;
    std::vector<std::string> _rooms;
    std::vector<int> _strikeCounts;
    // Has to stay declared after the rooms, because its initializer reads their number and members
    // are initialized in the order of declaration.
    std::uint64_t _seed;
    Stake _own;
    int _ownPeriod = FirstPeriod;
    std::deque<Record> _records; ///< newest first
};

/// The island game and the realm game, which a request tells apart by its `sceneType`.
class RoomGames {
public:
    // The position decides which `sceneType` reaches a game. Each count of struck rooms is below
    // the number of rooms, so at least one survives. A count listed twice, like 3, is drawn twice
    // as often.
    explicit RoomGames(World& world)
        : _games{Game(world, "渡劫飞仙", {"太古", "大荒", "蓬莱", "极寒", "极阴"}, {1}),
                 Game(world, "神尊护体",
                      {"显形境", "分神境", "夺舍境", "不灭境", "永恒境", "渡劫境", "世界境", "夜游境", "移物境"},
                      {1, 2, 3, 3, 4, 5, 8})} {}

    void CatchUp() { std::ranges::for_each(_games, &Game::CatchUp); }

    Json Tiers() const {
        return List(Numbers(Stakes.size()), [](int id) { return Json{{"id", id}, {"price", Stakes.at(id - 1)}}; });
    }

    // Turns a member function of Game into a handler of this class. The handlers share one
    // signature for this, which is why some take a request they do not use.
    template <auto handler>
    Json To(const Request& request) {
        return std::invoke(handler, _games.at(request.Int("sceneType", 1, 2) - 1), request);
    }

private:
    std::array<Game, 2> _games;
};

} // namespace

void ServeRoomGames(Router& router) {
    router.Add<RoomGames>()
        .Post("/mp/game/gamePriceList", &RoomGames::Tiers)
        .Post("/mp/game/runTimeData", &RoomGames::To<&Game::State>)
        .Post("/mp/game/joinGame", &RoomGames::To<&Game::Join>)
        .Post("/mp/game/transferRoom", &RoomGames::To<&Game::Transfer>)
        .Post("/mp/game/getKillInfo", &RoomGames::To<&Game::Strike>)
        .Post("/mp/game/gameSettlement", &RoomGames::To<&Game::Settlement>)
        .Post("/mp/game/getMemberGamePageList", &RoomGames::To<&Game::Records>)
        .Post("/mp/game/getInvolvedInfo", &RoomGames::To<&Game::Totals>)
        .Post("/mp/game/getHundredKillInfo", &RoomGames::To<&Game::Statistics<100>>)
        .Post("/mp/game/getTenKillInfo", &RoomGames::To<&Game::Statistics<10>>);
}

} // namespace Server
