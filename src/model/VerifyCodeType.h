#pragma once

inline namespace Model {

/// The stored-settings keys of resend countdowns. Where `Command::VerifyCodeType` is visible too, qualify both.
struct VerifyCodeType {
    /// When the last code for changing the phone was asked for.
    static constexpr const char* UserAction = "UserActionVerifyCodeType";
};

} // namespace Model
