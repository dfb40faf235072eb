/*
 * Keeps the player's inbox and outbox and moves gifts between them and the inventory. The
 * constructor fills both boxes with past letters, CatchUp adds a gift from the system when one is
 * due, and the two sending methods share Send, which charges the player and files the letter. A
 * received gift reaches the inventory only through Collect. Both boxes hold the same kind of
 * letter, so Letters decides from the chosen box who was sender and who receiver.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

constexpr Millis BetweenSystemGifts = 10 * Minute;
constexpr std::array Greetings{"道友，一点心意，还请笑纳。", "多谢上次指点！", "祝早日飞升。",
                               "炼丹多出来的，送你了。"};

struct Letter {
    int id = 0;
    /// The sender of a received letter and the receiver of a sent one. Null for the system.
    const Person* other = nullptr;
    // For a sent letter this is what the receiver gets, without the fee.
    Goods gift;
    std::string remark;
    Millis time = 0;
    bool isCollected = false;
};

/// Mail numbers the two coins the other way round.
std::string MailType(Item item) {
    return item.IsCoin() ? Flag(item == Stone) : Code(item.kind);
}

class Mail {
public:
    // The next system gift is set to the present, so the first CatchUp delivers one at once.
    explicit Mail(World& world) : _world(world), _nextSystemGift(world.clock.Now()) {
        const std::array<Goods, 6> gifts{
            {{Stone, 50}, {Copper, 8000}, {Material(8), 6}, {Pill(2), 3}, {Fragment(7), 2}, {VipCard(1), 1}}};
        for (const Millis time : world.Past(23, 31 * Hour)) {
            // Letters older than eight days count as collected already, and the newer ones can
            // still be claimed.
            const bool isOld = time < world.clock.Now() - 8 * Day;
            // The inbox grows by one in each round, so its size walks through the six gifts in
            // turn and starts again with the seventh letter.
            const Goods& gift = gifts.at(_inbox.size() % gifts.size());
            _inbox.push_front(
                {++_lastId, &world.dice.Pick(world.others), gift, world.dice.Pick(Greetings), time, isOld});
        }
        // The amounts are multiples of the mail unit, the same rule SendStones imposes on the
        // player.
        for (const Millis time : world.Past(13, 53 * Hour))
            _outbox.push_front({++_lastId,
                                &world.dice.Pick(world.others),
                                {Stone, Terms::MailUnit * world.dice.Between(1, 9)},
                                world.dice.Pick(Greetings),
                                time,
                                true});
    }

    // Adds one gift per call at most, and the wait restarts from now. If 45 minutes pass between
    // two calls, the player finds one new gift and not four.
    void CatchUp() {
        const Millis now = _world.clock.Now();
        if (now < _nextSystemGift)
            return;
        _inbox.push_front({++_lastId, nullptr, {Copper, 1888}, "修行不易，仙盟特赠薄礼一份。", now});
        _nextSystemGift = now + BetweenSystemGifts;
    }

    Json Letters(const Request& request) const {
        const bool received = request.Flag("type");
        const std::string search = request.Text("inviteCode");
        // The search looks at the other party's code in either box. Correspondent stands in for
        // the system, so a letter without a person needs no special case.
        const auto wanted = [&](const Letter& letter) { return Matches(Correspondent(letter).inviteCode, search); };
        return Page(request, received ? _inbox : _outbox, wanted, [&](const Letter& letter) -> Json {
            const Person& sender = received ? Correspondent(letter) : _world.player;
            const Person& receiver = received ? _world.player : Correspondent(letter);
            return {{"id", letter.id},
                    {"senderId", sender.id},
                    {"senderInviteCode", sender.inviteCode},
                    {"acceptId", receiver.id},
                    {"acceptInviteCode", receiver.inviteCode},
                    {"type", MailType(letter.gift.item)},
                    {"configId", letter.gift.item.id},
                    {"configTitle", letter.gift.item.Title()},
                    {"amount", letter.gift.amount},
                    {"remark", letter.remark},
                    {"status", Flag(!letter.isCollected)},
                    {"createTime", TimeText(letter.time)}};
        });
    }

    // Takes either the whole inbox or the one letter with the given id. Letters already collected
    // are passed over, so asking again for the same one ends in the error below, as does an empty
    // inbox.
    void Collect(const Request& request) {
        const bool all = request.Flag("type");
        const std::int64_t id = request.Id("id");
        bool found = false;
        for (Letter& letter : _inbox) {
            if (letter.isCollected || (!all && letter.id != id))
                continue;
            // Marked before the gift is handed over, so a letter cannot pay out twice.
            letter.isCollected = found = true;
            _world.inventory.Give(letter.gift, "邮件领取");
        }
        Require(found, "没有可领取的邮件");
    }

    /// The fee comes on top of the gift.
    void SendStones(const Request& request) {
        const int stones = request.Count("num");
        Require(stones % Terms::MailUnit == 0, Format("赠送数量须为{0}的整数倍", Terms::MailUnit));
        Send(request, {Stone, stones}, Percent(stones, Terms::MailFee), request.Text("remark"));
    }

    void SendVipCards(const Request& request) {
        Send(request, {VipCard(request.Int("vipId", 1, HighestVip)), request.Count("num")}, 0, "");
    }

private:
    // The static person with id -1 lives as long as the program, which lets this return a
    // reference for system letters too.
    static const Person& Correspondent(const Letter& letter) {
        static const Person system{.id = -1};
        return letter.other ? *letter.other : system;
    }

    void Send(const Request& request, const Goods& gift, Decimal fee, const std::string& remark) {
        // Looked up before anything is taken. The letter keeps this person's address, so it must
        // be the world's own record.
        const Person& receiver = _world.FindOther(request.Text("inviteCode"));
        // The fee is added to the amount of the same item, so it only makes sense for gifts of
        // stones; VIP cards pass 0.
        _world.inventory.Take({gift.item, gift.amount + fee}, "赠送道友");
        _outbox.push_front({++_lastId, &receiver, gift, remark, _world.clock.Now()});
        _world.Note(Deed::SendGift);
    }

    World& _world;
    Millis _nextSystemGift;
    // Shared by both boxes, so that no two letters have the same id.
    int _lastId = 0;
    std::deque<Letter> _inbox;
    std::deque<Letter> _outbox;
};

} // namespace

void ServeMail(Router& router) {
    router.Add<Mail>()
        .Post("/mp/tMember/getMailPageList", &Mail::Letters)
        .Post("/mp/tMember/receiveMail", &Mail::Collect)
        .Post("/mp/tMember/transferGemstone", &Mail::SendStones)
        .Post("/mp/tMemberBack/transferVip", &Mail::SendVipCards);
}

} // namespace Server
