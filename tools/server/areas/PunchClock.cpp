/*
 * Runs a game in which the player stakes stones, waits, and must then clock in before the round
 * ends to get the stake back with a profit. The running round and the moment of sign-up are the
 * whole state, and PlayerStanding derives from them what the player may do. CatchUp moves an
 * expired round to the past ones, so it has to run before the other methods. Until someone signs
 * up, a round has no time limit and keeps its period number.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

// A round starts when the player signs up, and is short enough to be played in one sitting. These are counted from
// then.
constexpr Millis StakesClose = 20 * Second;
constexpr Millis ClockOpens = 30 * Second;
constexpr Millis RoundEnds = 3 * Minute;

constexpr int ProfitPercent = 112;
constexpr int OthersStake = 18;

// The order matters: Stake accepts whatever comes up to MayAddStake, and Pool sends the number
// itself as the status.
enum class Standing { MaySignUp, MayAddStake, Waiting, MayClockIn, ClockedIn };

struct Round {
    int period = 0;
    Decimal stake;
    /// 0 unless the player clocked in.
    Decimal profit;
};

class PunchClock {
public:
    explicit PunchClock(World& world) : _world(world) {
        // Fills the history through the same EndRound that real rounds use, which also advances
        // the period. Rounds where `left` is a multiple of 4 count as missed and have no profit.
        for (std::size_t left = world.Past(13, Day).size(); left > 0; --left) {
            _round.stake = world.dice.Pick(_stakes);
            _round.profit = left % 4 == 0 ? 0 : Percent(_round.stake, ProfitPercent);
            EndRound();
        }
    }

    void CatchUp() {
        // The stake is checked first, because the sign-up time means nothing without one. A round
        // that was paid also stays until its three minutes are over.
        if (_round.stake > 0 && SinceSignUp() >= RoundEnds)
            EndRound();
    }

    Json Stakes() const { return _stakes; }

    Json Pool() const {
        const auto& others = _world.others;
        const Person& luckiest = others.at(_round.period % others.size());
        // Needs at least eight other people. The player takes the place of the first, so the list
        // keeps its length.
        std::vector<Person> newest(others.begin(), others.begin() + 8);
        if (_round.stake > 0)
            newest.front() = _world.player;
        return {{"isOpen", "Y"},
                {"periods", _round.period},
                {"status", static_cast<int>(PlayerStanding())},
                {"myselfMoney", _round.stake},
                {"totalPrice", _round.stake + OthersStake * std::ssize(others)},
                {"totalPunchClockNum", others.size() + (_round.stake > 0 ? 1 : 0)},
                {"headList", List(newest, [](const Person& person) { return person.avatar; })},
                {"todayInfo", Json{{"head", luckiest.avatar},
                                   {"nickName", luckiest.nickName},
                                   {"profit", Percent(_stakes.back(), ProfitPercent).ToString()},
                                   {"punchClockNum", 41},
                                   {"noPunchClockNum", 7}}}};
    }

    void Stake(const Request& request) {
        const auto stake = Decimal::Parse(request.Text("num"));
        // Only the listed amounts pass, and text that does not parse is refused before it is
        // dereferenced.
        Require(stake && std::ranges::count(_stakes, *stake) > 0, "请选择正确的档位");
        Require(PlayerStanding() <= Standing::MayAddStake, "本期报名已截止");
        _world.inventory.Take({Stone, *stake}, "打卡报名");
        // Only the first stake sets the time, so adding to it does not prolong the round. This has
        // to precede the addition, since a stake of 0 is what marks the first one.
        if (_round.stake == 0)
            _signedUpAt = _world.clock.Now();
        _round.stake += *stake;
    }

    void ClockIn() {
        Require(PlayerStanding() == Standing::MayClockIn, "当前不能打卡");
        // The profit includes the stake: 10 and then 20 stones make 30, which pay 33.6. Once set,
        // it turns the standing to ClockedIn, so a second call is refused.
        _round.profit = Percent(_round.stake, ProfitPercent);
        _world.inventory.Give({Stone, _round.profit}, "打卡奖励");
    }

    Json Totals() const {
        Round sum;
        const std::deque<Round> rounds = Settled();
        for (const Round& round : rounds) {
            sum.stake += round.stake;
            sum.profit += round.profit;
        }
        // Missed rounds count in `totalPunchNum` and in the stakes, but not in `punchNum`.
        return {{"totalPrice", sum.stake},
                {"totalProfit", sum.profit},
                {"totalPunchNum", rounds.size()},
                {"punchNum", std::ranges::count_if(rounds, [](const Round& round) { return round.profit > 0; })}};
    }

    Json Records(const Request& request) const {
        return Page(request, Settled(), [](const Round& round) -> Json {
            return {{"periodNum", round.period}, {"price", round.stake}, {"profit", round.profit}};
        });
    }

private:
    Millis SinceSignUp() const { return _world.clock.Now() - _signedUpAt; }

    // After 25 seconds the player is waiting, and from 30 on may clock in. There is no upper limit
    // here, as CatchUp is what ends a round.
    Standing PlayerStanding() const {
        if (_round.stake == 0)
            return Standing::MaySignUp;
        if (_round.profit > 0)
            return Standing::ClockedIn;
        if (SinceSignUp() < StakesClose)
            return Standing::MayAddStake;
        return SinceSignUp() < ClockOpens ? Standing::Waiting : Standing::MayClockIn;
    }

    /// The past rounds, and the running one once it has paid.
    std::deque<Round> Settled() const {
        std::deque<Round> rounds = _past;
        if (_round.profit > 0)
            rounds.push_front(_round);
        return rounds;
    }

    void EndRound() {
        _past.push_front(_round);
        // Resets stake and profit to 0 along with the new number, so Settled does not list the
        // paid round twice.
        _round = {_round.period + 1};
    }

    World& _world;
    const std::vector<Decimal> _stakes{2.5_m, 10, 20, 50, 100};
    Round _round{.period = 115};
    // Meaningful only while the running round has a stake.
    Millis _signedUpAt = 0;
    std::deque<Round> _past;
};

} // namespace

void ServePunchClock(Router& router) {
    router.Add<PunchClock>()
        .Post("/mp/punchClock/getPunchClockPriceList", &PunchClock::Stakes)
        .Post("/mp/punchClock/info", &PunchClock::Pool)
        .Post("/mp/punchClock/submitPunchClock", &PunchClock::Stake)
        .Post("/mp/punchClock/submitClock", &PunchClock::ClockIn)
        .Post("/mp/punchClock/getPunchClockRecordInfo", &PunchClock::Totals)
        .Post("/mp/punchClock/getPunchClockRecordPageList", &PunchClock::Records);
}

} // namespace Server
