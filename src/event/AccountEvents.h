#pragma once

#include <cstdint>

inline namespace Command {
enum class VerifyCodeType : std::int32_t;
}

inline namespace MyEvent {
namespace MyEventList {

/// The login token is in place.
struct LoginEvent {};

/// On the `EventBus`: the server no longer accepts the login token.
struct LogoutEvent {};

struct ModifyUserInfoEvent {};
struct ModifyPhoneEvent {};
struct SubmitRealNameCheckSuccessEvent {};

struct GetVerifyCodeEvent {
    Command::VerifyCodeType VerifyCodeType{};
};

} // namespace MyEventList
} // namespace MyEvent
