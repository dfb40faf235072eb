/*
 * Shows the player's friends and pays stone rewards for reaching invitation tiers. Friends are not
 * stored separately: they are two neighbouring slices of the world's other people, and a new
 * player has none. Tiers are computed from their number, and their status from the friends counted
 * now and the set of claimed ids. Friends and DescribeFriend lie outside the unnamed namespace, so
 * other areas can use them, as the chambers do with Friends.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

// The direct friends are the first 23 of the others and the indirect ones the next 14, so the
// world must hold at least 37 people unless the player is new.
constexpr std::size_t DirectFriends = 23;
constexpr std::size_t IndirectFriends = 14;
constexpr int Tiers = 32;
constexpr Millis ActivityLength = 12 * Day;

// Everything follows from the id. Tier 4 asks for 20 friends, 8 of them at VIP level 2 or higher,
// and pays 200 stones. With 23 direct friends, tier 5 and its 25 friends are out of reach.
struct Tier {
    int id = 0;

    [[nodiscard]] int Invitees() const { return id * 5; }
    // Integer division lifts the level at each third tier: tiers 1 and 2 ask for level 1, tiers 3
    // to 5 for level 2, up to the highest VIP level.
    [[nodiscard]] int VipLevel() const { return std::min(1 + id / 3, HighestVip); }
    [[nodiscard]] int Vips() const { return id * 2; }
    [[nodiscard]] int Reward() const { return id * 50; }
};

class Invitations {
public:
    // A player who is not new starts with the first tier already claimed.
    explicit Invitations(World& world) : _world(world), _started(world.clock.Now()) {
        if (!world.isNewPlayer)
            _claimed.insert(1);
    }

    Json FriendPage(const Request& request) const {
        const std::string search = request.Text("inviteCode");
        return Page(
            request, Friends(_world, request.Code("isOne", 0, 1) == 1),
            [&](const Person& person) { return Matches(person.inviteCode, search); },
            [this](const Person& person) {
                return DescribeFriend(person).Set("createTime", TimeText(_started - person.id * 19 * Hour));
            });
    }

    // The activity repeats without end. After 13 days the second round has 11 days remaining, and
    // exactly at a round's end the value jumps back to the full 12 days and never shows 0.
    Json TierPage(const Request& request) const {
        return Page(request, Numbers(Tiers), [this](int id) -> Json {
            const Tier tier{id};
            return {{"id", id},
                    {"inviters", tier.Invitees()},
                    {"memberInviters", FriendsFromVip(0)},
                    {"poster", tier.VipLevel()},
                    {"becomeVipNum", tier.Vips()},
                    {"memberInviterVips", FriendsFromVip(tier.VipLevel())},
                    {"reward", tier.Reward()},
                    {"status", Code(StatusOf(tier))},
                    {"remaining", ActivityLength - _world.clock.Elapsed() % ActivityLength}};
        });
    }

    void Receive(const Request& request) {
        const Tier tier{request.Code("id", 1, Tiers)};
        // Must come before the insert, which itself turns the tier into a claimed one.
        RequireReady(StatusOf(tier));
        _claimed.insert(tier.id);
        _world.inventory.Give({Stone, tier.Reward()}, "邀请奖励");
    }

private:
    // Counts direct friends only. Callers pass level 0 to count them regardless of VIP.
    std::ptrdiff_t FriendsFromVip(int level) const {
        return std::ranges::count_if(Friends(_world, true),
                                     [level](const Person& person) { return person.vipLevel >= level; });
    }

    Claim StatusOf(Tier tier) const {
        return ClaimOf(FriendsFromVip(0) >= tier.Invitees() && FriendsFromVip(tier.VipLevel()) >= tier.Vips(),
                       _claimed.contains(tier.id));
    }

    World& _world;
    Millis _started;
    std::set<int> _claimed;
};

} // namespace

void ServeInvitations(Router& router) {
    router.Add<Invitations>()
        .Post("/mp/tMemberInvite/myTeamBootomPageList", &Invitations::FriendPage)
        .Post("/mp/baseConfig/getLaChinePageList", &Invitations::TierPage)
        .Post("/mp/tMember/receiveLachine", &Invitations::Receive);
}

// The span looks into world.others and copies nobody, so it and the addresses taken from it hold
// only while that container is left alone.
std::span<const Person> Friends(const World& world, bool direct) {
    if (world.isNewPlayer)
        return {};
    const std::span others(world.others);
    return direct ? others.first(DirectFriends) : others.subspan(DirectFriends, IndirectFriends);
}

// The power figures are derived from the id, so they repeat on each request. For id 10, 370 % 90
// is 10, which gives 5 for today and 5 * 9 + 10 = 55 in total.
Json DescribeFriend(const Person& person) {
    const Decimal today = (person.id * 37 % 90) * 0.5_m;
    return {{"id", person.id},
            {"inviteCode", person.inviteCode},
            {"nickName", person.nickName},
            {"headImage", person.avatar},
            {"vipLevel", person.vipLevel},
            {"qq", person.qq},
            {"wx", person.wx},
            {"dayPower", today},
            {"allPower", today * 9 + person.id}};
}

} // namespace Server
