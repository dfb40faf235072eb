/*
 * Plays the guild part of the game for one player: a list of ready-made chambers, the paid
 * application to become a president, and the records of who was asked to join. Nothing happens on
 * a timer. Apply and Invite store the moment an answer is due, and CatchUp compares it with the
 * world's clock and moves the state on. Approval puts the player's own chamber at the front of the
 * list, and agreed invitations add members to that front chamber.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

constexpr int Pledge = 1000;
constexpr int PledgeFee = 50;
/// How long an application, or an invitation to join, waits for its answer.
constexpr Millis Deliberation = 10 * Second;

// The client receives these values as numbers, so their order is part of the protocol.
enum class Presidency { MayApply, Pending, President };
enum class JoinStatus { Pending, Agreed, Refused };

// People are referred to by address in the world's own storage and not owned here, so that storage
// must stay in place while a chamber exists.
struct Chamber {
    int id = 0;
    const Person* president = nullptr;
    int pledge = 0;
    std::vector<const Person*> members;
};

// Found leaves answeredAt at 0, which makes a pending record due at the next check.
struct JoinRecord {
    const Person* person = nullptr;
    JoinStatus status = JoinStatus::Pending;
    Millis answeredAt = 0;
};

Json Card(const Person* person) {
    return {{"head", person->avatar},
            {"nickName", person->nickName},
            {"inviteCode", person->inviteCode},
            {"qqNo", person->qq},
            {"wxNo", person->wx}};
}

const char* YesOrNo(bool yes) {
    return yes ? "Y" : "N";
}

class Chambers {
public:
    // Presidents are taken from the end of the list of others and members from near its start.
    // Chamber 1 is led by the last person and its first member is others.at(2). Chamber 14 with 18
    // members reaches index 32, so at least 33 people are needed.
    explicit Chambers(World& world) : _world(world) {
        const auto& others = world.others;
        for (const int id : Numbers(14)) {
            Chamber chamber{id, &others.at(others.size() - id), Pledge * world.dice.Between(1, 9)};
            for (const int member : Numbers(world.dice.Between(11, 18)))
                chamber.members.push_back(&others.at(id + member));
            _chambers.push_back(std::move(chamber));
        }
    }

    // Found has to run before the loop: the pending records it adds carry answeredAt 0 and so
    // become members in the same pass. Records exist only once the player presides, which is why
    // front() is the player's chamber here.
    void CatchUp() {
        const Millis now = _world.clock.Now();
        if (_presidency == Presidency::Pending && now >= _approvedAt)
            Found();
        for (JoinRecord& record : _joins) {
            if (record.status == JoinStatus::Pending && now >= record.answeredAt) {
                record.status = JoinStatus::Agreed;
                _chambers.front().members.push_back(record.person);
            }
        }
    }

    Json ChamberPage(const Request& request) const {
        return Page(request, _chambers, [this](const Chamber& chamber) { return Describe(chamber); });
    }

    Json Details(const Request& request) const {
        const Chamber& chamber = ChamberOf(request);
        return Describe(chamber).Set("chamberResp",
                                     Card(chamber.president).Set("isMySelfChamber", YesOrNo(IsMine(chamber))));
    }

    Json Members(const Request& request) const { return Page(request, ChamberOf(request).members, Card); }

    Json Application() const {
        return {{"currentNum", _world.inventory.Amount(Stone)},
                {"isPresident", Code(_presidency)},
                {"pledge", Code(Pledge)},
                {"pledgeFee", Code(PledgeFee)}};
    }

    // The player pays 1000 + 50 = 1050 stones at once. The state changes after the payment, so a
    // payment that throws leaves the player free to apply again.
    void Apply() {
        Require(_presidency == Presidency::MayApply, "请勿重复申请");
        _world.inventory.Take({Stone, Pledge + PledgeFee}, "公会保证金");
        _presidency = Presidency::Pending;
        _approvedAt = _world.clock.Now() + Deliberation;
    }

    // The filter's upper bound of 2 is the value of Refused and must grow with JoinStatus. Without
    // a filter each record passes.
    Json JoinRecords(const Request& request) const {
        const auto status = request.Filter("status", 2);
        return Page(
            request, _joins,
            [status](const JoinRecord& record) { return !status || status == static_cast<int>(record.status); },
            [](const JoinRecord& record) { return Card(record.person).Set("status", Code(record.status)); });
    }

    void Invite(const Request& request) {
        const Person* person = &_world.FindOther(request.Text("inviteCode"));
        Require(_presidency == Presidency::President, "只有会长才能添加成员");
        // A refusal does not stand in the way of a new invitation, while a pending or agreed
        // record does.
        const auto stands = [person](const JoinRecord& record) {
            return record.person == person && record.status != JoinStatus::Refused;
        };
        Require(std::ranges::none_of(_joins, stands), "已邀请过该玩家");
        _joins.push_front({person, JoinStatus::Pending, _world.clock.Now() + Deliberation});
    }

private:
    // Compares addresses, so the player's chamber must point at the world's player itself and not
    // at a copy.
    bool IsMine(const Chamber& chamber) const { return chamber.president == &_world.player; }
    const Chamber& ChamberOf(const Request& request) const {
        return FindById(_chambers, request.Id("chamberId"), "公会不存在");
    }

    Json Describe(const Chamber& chamber) const {
        return Card(chamber.president)
            .Set("chamberId", chamber.id)
            .Set("pledge", chamber.pledge)
            .Set("isJoin", YesOrNo(IsMine(chamber)));
    }

    /// The player's chamber leads the list, and their friends' friends are asked to join it.
    void Found() {
        // With the 14 chambers from the constructor the new one gets id 15. It must go to the
        // front, where CatchUp adds members, and it starts with none. A friend with id 21 refuses,
        // as 21 is divisible by 7, and one with id 22 is left pending.
        _presidency = Presidency::President;
        _chambers.push_front({static_cast<int>(_chambers.size()) + 1, &_world.player, Pledge});
        for (const Person& person : Friends(_world, false))
            _joins.push_front({&person, person.id % 7 == 0 ? JoinStatus::Refused : JoinStatus::Pending});
    }

    World& _world;
    std::deque<Chamber> _chambers;
    Presidency _presidency = Presidency::MayApply;
    // Has a meaning only while _presidency is Pending.
    Millis _approvedAt = 0;
    std::deque<JoinRecord> _joins;
};

} // namespace

void ServeChamber(Router& router) {
    router.Add<Chambers>()
        .Post("/mp/chamber/getChamberPageList", &Chambers::ChamberPage)
        .Post("/mp/chamber/getChamberInfo", &Chambers::Details)
        .Post("/mp/chamber/getMemberChamberPageList", &Chambers::Members)
        .Post("/mp/chamber/presidentApplicationInfo", &Chambers::Application)
        .Post("/mp/chamber/submitPresidentApplication", &Chambers::Apply)
        .Post("/mp/chamber/getMemberChamberAddPageList", &Chambers::JoinRecords)
        .Post("/mp/chamber/addChamberMember", &Chambers::Invite);
}

} // namespace Server
