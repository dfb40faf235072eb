/*
 * Answers the requests about the player's account, from login and SMS codes to profile edits and
 * offline income. It serves the one player that the world holds, so a login asks only for a
 * credential that is not blank and hands out a fresh token. `SendSms` stores a code under its
 * phone number, and `BindPhone` uses it up on behalf of both `Verify` and `ChangePhone`. Input is
 * checked before the player is changed, so a refused request leaves the record as it was.
 */
#include "areas/Areas.h"

#include "StateDir.h"

namespace Server {
namespace {

// Measured in UTF-16 units, so a character outside the Basic Multilingual Plane, such as most
// emoji, counts as two.
constexpr std::size_t LongestNickName = 12;
constexpr std::size_t IdCardLength = 18;

std::string PhoneNumber(const Request& request, std::string_view key) {
    std::string phone = request.Text(key);
    // The number stays text. `ParseInt64` serves only as a test that the text is numeric.
    Require(phone.size() == 11 && phone.starts_with('1') && ParseInt64(phone), "手机号格式不正确");
    return phone;
}

/// Logging in, verification and the player's own record.
class Account {
public:
    explicit Account(World& world) : _world(world), _player(world.player) {}

    Json Version(const Request& request) const {
        Require(request.fields.contains("type"), "请指明平台");
        return {{"id", 1},
                {"type", request.fields.at("type")},
                {"version", _world.clientVersion},
                {"downUrl", _world.site.origin + "/download/ombrel.apk"},
                {"content", "一、六大灵兽现世，静候有缘之人。\n二、坊市开放求购，交易更为便捷。\n"
                            "三、修复若干问题，修行更加顺畅。"}};
    }

    // The two logins differ only in the field that carries the credential.
    Json WeChatLogin(const Request& request) { return LogIn(request, "code"); }
    Json AccountLogin(const Request& request) { return LogIn(request, "openId"); }

    /// The console stands in for the player's phone.
    void SendSms(const Request& request) {
        const std::string phone = PhoneNumber(request, "member");
        // A second request for the same phone replaces the earlier code. The lower bound of 100000
        // keeps every code at six digits without padding.
        _smsCodes[phone] = std::to_string(_world.dice.Between(100000, 999999));
        Announce(Format("SMS code for {0}: {1}", phone, _smsCodes[phone]));
    }

    // Everything else is read and checked before `BindPhone`, because that call uses up the code
    // and changes the phone. A malformed ID number therefore leaves the code good for another try.
    void Verify(const Request& request) {
        const std::string address = request.Text("address");
        const std::string inviteCode = request.Text("inviteCode");
        Require(!IsBlank(request.Text("realName")), "请填写真实姓名");
        Require(request.Text("idCardNo").size() == IdCardLength, "身份证号格式不正确");
        // A blank invite code keeps the inviter already on record. The player stores a pointer and
        // not a copy, so the person must stay in place in the world.
        const Person* inviter = IsBlank(inviteCode) ? _player.inviter : &_world.FindOther(inviteCode);
        BindPhone(PhoneNumber(request, "phone"), request.Text("smsCode"));
        _player.isVerified = true;
        _player.address = address;
        _player.inviter = inviter;
    }

    void ChangePhone(const Request& request) { BindPhone(PhoneNumber(request, "mobile"), request.Text("vcode")); }

    void Update(const Request& request) {
        // The edits go into a copy, and the map points at the copy's fields. The player is
        // replaced only after every key has passed, so one bad key among several changes nothing.
        Player changed = _player;
        const std::map<std::string_view, std::string*> editable{{"nickName", &changed.nickName},
                                                                {"qq", &changed.qq},
                                                                {"wx", &changed.wx},
                                                                {"headImage", &changed.avatar},
                                                                {"consignee", &changed.consignee},
                                                                {"consigneePhone", &changed.consigneePhone},
                                                                {"address", &changed.address}};
        Require(!request.body.Keys().empty(), "没有要修改的内容");
        // The map is the list of what a client may write: a key such as `vipLevel` is refused, not
        // ignored.
        for (const std::string& key : request.body.Keys()) {
            Require(editable.contains(key), "该项不可修改");
            *editable.at(key) = request.FilledText(key);
        }
        Require(ToUtf16(changed.nickName).size() <= LongestNickName, Format("昵称最多{0}个字", LongestNickName));
        _player = changed;
    }

    Json Info() const {
        // Without an inviter an empty `Person` stands in, so the `recommend` fields can be filled
        // without a test for null at each one. Only `recommendInvite` is told apart, by an empty
        // `Json`.
        const Person inviter = _player.inviter ? *_player.inviter : Person{};
        const bool isVip = _player.vipLevel > 0;
        const auto friends = Friends(_world, true);
        // `endTimes` is the time left and `endDate` the moment itself, and both are blanked
        // without VIP. `spiritNum` grows by 260 for each direct friend, so three friends give 780.
        return {{"id", _player.id},
                {"inviteCode", _player.inviteCode},
                {"inviteAddress", Format("{0}/#/download?inviteCode={1}", _world.site.origin, _player.inviteCode)},
                {"nickName", _player.nickName},
                {"headImage", _player.avatar},
                {"qq", _player.qq},
                {"wx", _player.wx},
                {"phone", _player.phone},
                {"consignee", _player.consignee},
                {"consigneePhone", _player.consigneePhone},
                {"address", _player.address},
                {"isAuth", _player.isVerified ? "2" : "0"},
                {"recommendInvite", _player.inviter ? Json(inviter.inviteCode) : Json()},
                {"recommendNickName", inviter.nickName},
                {"recommendHeadImg", inviter.avatar},
                {"recommendQq", inviter.qq},
                {"recommendWx", inviter.wx},
                {"beans", _world.inventory.Amount(Copper)},
                {"gemstone", _world.inventory.Amount(Stone)},
                {"totalLockNum", 0},
                {"needLockNum", 0},
                {"userLockNum", 0},
                {"gameLevel", _player.level},
                {"gameExp", _player.exp},
                {"strength", _player.strength.value},
                {"spiPower", _player.spiritPower.value},
                {"vipLevel", _player.vipLevel},
                {"endTimes", isVip ? _player.vipUntil - _world.clock.Now() : 0},
                {"endDate", isVip ? ChineseTimeText(_player.vipUntil) : ""},
                {"isChannel", Flag(false)},
                {"title", StageName(_player.level) + "修士"},
                {"spiritNum", friends.size() * 260},
                {"spiritNumMax", 10000},
                {"vipChannelCount", std::ranges::count(friends, HighestVip, &Person::vipLevel)},
                {"vipChannelCountMax", 10}};
    }

    /// Paid out by the asking, once.
    Json OfflineIncome() {
        // The field is set to zero as it is read, so an existing player gets 3680 the first time
        // and 0 after that.
        const int income = std::exchange(_offlineIncome, 0);
        _world.inventory.Give({Copper, income}, "离线收益");
        return income;
    }

private:
    Json LogIn(const Request& request, std::string_view credential) {
        Require(!IsBlank(request.Text(credential)), "账号不能为空");
        // `insert` returns an iterator to the stored token, which becomes the answer. Tokens from
        // earlier logins are not removed here.
        return *_world.tokens.insert(RandomToken()).first;
    }

    void BindPhone(const std::string& phone, const std::string& code) {
        // `contains` has to come first: `operator[]` would add an empty code for an unknown phone,
        // and an empty submitted code would then match it.
        Require(_smsCodes.contains(phone) && _smsCodes[phone] == code, "验证码不正确");
        // A code works once. It is erased only after a match, so a mistyped one can be entered
        // again.
        _smsCodes.erase(phone);
        _player.phone = phone;
    }

    World& _world;
    Player& _player;
    std::map<std::string, std::string> _smsCodes;
    // This initializer reads `_world`, so it must stay declared after it.
    int _offlineIncome = _world.isNewPlayer ? 0 : 3680;
};

} // namespace

void ServeAccount(Router& router) {
    // All the paths share this area's state, so a code stored by an SMS path is found when a phone
    // is bound through another.
    auto routes = router.Add<Account>();
    routes.Post("/app/getVersion", &Account::Version)
        .Post("/app/wxCallBack", &Account::WeChatLogin)
        .Post("/app/user-login", &Account::AccountLogin)
        .Post("/mp/tMember/authentication", &Account::Verify)
        .Post("/mp/tMember/modifyMember", &Account::ChangePhone)
        .Post("/mp/tMember/updateInfo", &Account::Update)
        .Get("/mp/tMember/info", &Account::Info)
        .Get("/mp/tMember/offlineIncome", &Account::OfflineIncome);
    // Each purpose gives one path, for example `/app/sms/sendLoginSms`, and all of them lead to
    // the same handler.
    for (const char* purpose : {"ForgetPass", "LogOff", "Login", "AuthMember", "PayPass", "Register", "ResetMember",
                                "ResetPass", "ResetPayPass"})
        routes.Post(fmt::format("/app/sms/send{}Sms", purpose), &Account::SendSms);
}

} // namespace Server
