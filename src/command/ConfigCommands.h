#pragma once

#include "command/CommandShapes.h"
#include "event/ConfigEvents.h"

inline namespace Command {

/// The keys of the server's configuration.
namespace ConfigType {
inline constexpr const char* MailFee = "sys.mail.fee";
inline constexpr const char* MailMin = "sys.mail.min";
inline constexpr const char* SealFee = "sys.consign.fee";
inline constexpr const char* BuyFee = "sys.want.fee";
} // namespace ConfigType

namespace MyCommandList {

/// Reads the whole number under a `ConfigType` key into its model value.
struct GetConfigCommand final : PostCommand<std::string> {
    explicit GetConfigCommand(const std::string& configKey);

private:
    void OnSuccess(std::string digits) override;

    std::string _configKey;
};

} // namespace MyCommandList
} // namespace Command
