#pragma once

#include "command/CommandShapes.h"
#include "event/AccountEvents.h"

inline namespace Command {

/// What an SMS verification code is for.
enum class VerifyCodeType : std::int32_t {
    ForgetPwd,
    CancelPhone,
    Login,
    Auth,
    SetPayPwd,
    Register,
    ChangePhone,
    ChangePwd,
    ChangePayPwd,
};

/// The texts of the profile that are changed one at a time.
enum class ProfileField { NickName, Qq, Wx, HeadImage };

/// Keeps the token that it is answered with, then sends `LoginEvent`.
class LoginCommand : public PostCommand<std::string> {
protected:
    using PostCommand::PostCommand;

private:
    void OnSuccess(std::string token) final;
};

namespace MyCommandList {

/// Logs in with WeChat's authorisation code.
struct DoLoginCommand final : LoginCommand {
    DoLoginCommand(const std::string& code, const std::optional<std::string>& curInviteCode);
};

/// Logs in with an account id.
struct DoMoLoginCommand final : LoginCommand {
    explicit DoMoLoginCommand(const std::string& code);
};

/// Has a code sent by SMS.
struct GetVerifyCodeCommand final : PostAction<MyEventList::GetVerifyCodeEvent> {
    GetVerifyCodeCommand(const std::string& phone, Command::VerifyCodeType verifyCodeType);
};

struct SubmitRealNameCheckCommand final : PostAction<MyEventList::SubmitRealNameCheckSuccessEvent> {
    SubmitRealNameCheckCommand(const std::string& realName, const std::string& idNumber, const std::string& phoneNumber,
                               const std::string& codeNumber, const std::string& site, const std::string& inviteCode);
};

struct ModifyUserInfoCommand final : PostAction<MyEventList::ModifyUserInfoEvent> {
    ModifyUserInfoCommand(ProfileField field, const std::string& value);
    /// Changes the delivery address.
    ModifyUserInfoCommand(const std::string& consignee, const std::string& consigneePhone, const std::string& address);
};

struct ModifyPhoneCommand final : PostAction<MyEventList::ModifyPhoneEvent> {
    ModifyPhoneCommand(const std::string& mobile, const std::string& vcode);
};

} // namespace MyCommandList
} // namespace Command
