/*
 * Runs a 30-day sign-in calendar: a day can be signed when it comes, or repaired later for stones.
 * Both ways end in Mark, which records the day and pays its reward, plus a further one at every
 * seventh signed day. The set of signed days belongs to one month, so CatchUp has to run after the
 * date moves and before the other methods read the set.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

constexpr int DaysInMonth = 30;
constexpr int DaysPerMilestone = 7;
constexpr int RepairPrice = 5;

enum class DayStatus { NotDue, Missed, Signed };

// Takes a day from 1 to 30, and the rest by four picks the kind of goods. Day 6 gives Material(4),
// as 6 * 3 / 4 is 4, day 28 gives Pill(7), and day 29 gives 3900 copper.
Goods RewardOf(int day) {
    switch (day % 4) {
    case 1: return {Copper, 1000 + day * 100};
    case 2: return {Material(day * 3 / 4), 5};
    case 3: return {Stone, 5 + day};
    default: return {Pill(day / 4), 2};
    }
}

/// For having signed in on that many days.
Goods MilestoneReward(int days) {
    // Indexed by 7, 14, 21 and 28 days, which become 0 to 3. Zero days would index below the array
    // and make at() throw.
    const std::array<Goods, 4> rewards{{{Stone, 30}, {Pill(5), 3}, {Fragment(5), 10}, {VipCard(1), 1}}};
    return rewards.at(days / DaysPerMilestone - 1);
}

class SignIn {
public:
    explicit SignIn(World& world) : _world(world), _daysBeforeStart(world.isNewPlayer ? 0 : 17) {
        // An existing player starts with 15 of 17 days signed, which leaves days 5 and 11 to
        // repair. No rewards are paid for these.
        for (int day = 1; day <= _daysBeforeStart; ++day)
            if (day != 5 && day != 11)
                _signed.insert(day);
    }

    void CatchUp() {
        // With 17 days before the start, a clock at day 13 makes 30 days passed, so the month
        // turns to 1 and the set empties.
        if (const int month = DaysPassed() / DaysInMonth; std::exchange(_month, month) != month)
            _signed.clear();
    }

    Json Calendar(const Request& request) const {
        return Page(request, Numbers(DaysInMonth), [this](int day) {
            const bool isMilestone = day % DaysPerMilestone == 0;
            const Goods second = isMilestone ? MilestoneReward(day) : Goods{};
            return DescribeGoods(RewardOf(day), "remark", "reward")
                .Set("id", day)
                .Set("days", day)
                .Set("status", Code(StatusOf(day)))
                .Set("isTwo", Flag(isMilestone))
                .Set("twoType", Code(second.item.kind))
                .Set("twoConfigId", second.item.id)
                .Set("twoReward", second.amount);
        });
    }

    void Sign(const Request& request) {
        const bool doubled = request.Flag("isDouble");
        Require(StatusOf(Today()) != DayStatus::Signed, "今日已签到");
        Mark(Today(), doubled ? 2 : 1);
        _world.Note(Deed::SignIn);
    }

    void Repair(const Request& request) {
        const int day = request.Int("days", 1, DaysInMonth);
        Require(StatusOf(day) == DayStatus::Missed, "该日无需补签");
        // Paid before the day is marked, so a payment that throws leaves the day missed.
        _world.inventory.Take({Stone, RepairPrice}, "补签");
        Mark(day, 1);
    }

private:
    int DaysPassed() const { return _daysBeforeStart + _world.clock.Today(); }
    int Today() const { return DaysPassed() % DaysInMonth + 1; }

    DayStatus StatusOf(int day) const {
        if (_signed.contains(day))
            return DayStatus::Signed;
        // Today counts as not due until it is signed, so Repair refuses it along with the days
        // ahead.
        return day < Today() ? DayStatus::Missed : DayStatus::NotDue;
    }

    void Mark(int day, int times) {
        // Inserted first, because the count below must include this day. The callers make sure
        // that the day is new; a repeated one would leave the count as it was and could pay a
        // milestone twice.
        _signed.insert(day);
        const auto [item, amount] = RewardOf(day);
        // Doubling applies to the reward of the day, not to the milestone.
        _world.inventory.Give({item, amount * times}, "签到奖励");
        if (const int days = static_cast<int>(_signed.size()); days % DaysPerMilestone == 0)
            _world.inventory.Give(MilestoneReward(days), "累计签到奖励");
    }

    World& _world;
    int _daysBeforeStart;
    int _month = 0;
    std::set<int> _signed;
};

} // namespace

void ServeSignIn(Router& router) {
    router.Add<SignIn>()
        .Post("/mp/baseConfig/getSignPageList", &SignIn::Calendar)
        .Post("/mp/tMember/sign", &SignIn::Sign)
        .Post("/mp/tMember/repairSign", &SignIn::Repair);
}

} // namespace Server
