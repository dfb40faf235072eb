/*
 * Describes the account requests (login, SMS codes, identity check, profile and phone changes) as
 * a path and named fields that each constructor hands to its base. The two logins differ only in
 * those and share one success handler, which stores the token and announces the login. Two lookup
 * helpers turn enum values into a path or a field name by position.
 */
#include "command/AccountCommands.h"

#include "model/UserInfoModel.h"

inline namespace Command {
namespace {

// The paths stand in the order of VerifyCodeType: Login is 2 and picks "/app/sms/sendLoginSms". A
// new or moved enumerator needs the same change here.
std::string PathOf(VerifyCodeType type) {
    static constexpr std::array paths{
        "/app/sms/sendForgetPassSms",  "/app/sms/sendLogOffSms",    "/app/sms/sendLoginSms",
        "/app/sms/sendAuthMemberSms",  "/app/sms/sendPayPassSms",   "/app/sms/sendRegisterSms",
        "/app/sms/sendResetMemberSms", "/app/sms/sendResetPassSms", "/app/sms/sendResetPayPassSms"};
    const auto index = static_cast<std::size_t>(type);
    // A value outside the list gives an empty path instead of an exception; a negative one becomes
    // a huge index and ends up here too.
    return index < paths.size() ? paths[index] : "";
}

// Also matched by position, so Wx, which is 2, gives "wx". Unlike PathOf, a value past the end
// throws std::out_of_range.
std::string KeyOf(ProfileField field) {
    static constexpr std::array keys{"nickName", "qq", "wx", "headImage"};
    return keys.at(static_cast<std::size_t>(field));
}

} // namespace

// The token is stored before the event goes out, so that whoever handles the login already finds
// it in the model.
void LoginCommand::OnSuccess(std::string token) {
    GetModel<UserInfoModel>().SaToken = std::move(token);
    SendEvent(MyEventList::LoginEvent{});
}

namespace MyCommandList {

DoLoginCommand::DoLoginCommand(const std::string& code, const std::optional<std::string>& curInviteCode)
    : LoginCommand("/app/wxCallBack", {{"code", code}, {"inviteCode", curInviteCode}}) {}

// The account id travels as "openId", and the invite code is sent as empty text, since this login
// takes none.
DoMoLoginCommand::DoMoLoginCommand(const std::string& code)
    : LoginCommand("/app/user-login", {{"openId", code}, {"inviteCode", ""}}) {}

// The body holds only the phone number; the purpose of the code shows in the path alone. The type
// is also handed on beside the body.
GetVerifyCodeCommand::GetVerifyCodeCommand(const std::string& phone, VerifyCodeType verifyCodeType)
    : PostAction(PathOf(verifyCodeType), {{"member", phone}}, {verifyCodeType}) {}

// All six parameters are strings, so swapped arguments still compile. `site` is sent as "address".
SubmitRealNameCheckCommand::SubmitRealNameCheckCommand(const std::string& realName, const std::string& idNumber,
                                                       const std::string& phoneNumber, const std::string& codeNumber,
                                                       const std::string& site, const std::string& inviteCode)
    : PostAction("/mp/tMember/authentication", {{"realName", realName},
                                                {"idCardNo", idNumber},
                                                {"phone", phoneNumber},
                                                {"smsCode", codeNumber},
                                                {"address", site},
                                                {"inviteCode", inviteCode}}) {}

// Sends just the one changed field, under the key that KeyOf picks.
ModifyUserInfoCommand::ModifyUserInfoCommand(ProfileField field, const std::string& value)
    : PostAction("/mp/tMember/updateInfo", {{KeyOf(field), value}}) {}

// Goes to the same path as the single-field form, but with the three delivery fields together.
ModifyUserInfoCommand::ModifyUserInfoCommand(const std::string& consignee, const std::string& consigneePhone,
                                             const std::string& address)
    : PostAction("/mp/tMember/updateInfo",
                 {{"consignee", consignee}, {"consigneePhone", consigneePhone}, {"address", address}}) {}

ModifyPhoneCommand::ModifyPhoneCommand(const std::string& mobile, const std::string& vcode)
    : PostAction("/mp/tMember/modifyMember", {{"mobile", mobile}, {"vcode", vcode}}) {}

} // namespace MyCommandList
} // namespace Command
