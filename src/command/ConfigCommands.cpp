/*
 * Fetches one configuration number by key and stores it in the model value that belongs to that
 * key. The answer arrives as text, so it is parsed before it is stored, and the event then names
 * the key.
 */
#include "command/ConfigCommands.h"

#include "model/ConfigModel.h"
#include "model/MailModel.h"

inline namespace Command {
namespace {

// Points into a model that lives elsewhere, so the caller must not delete it. Null means that the
// key has no model value.
ObservableValue<int>* ValueOf(const std::string& configKey) {
    if (configKey == ConfigType::MailFee)
        return &GetModel<MailModel>().MailFee;
    if (configKey == ConfigType::MailMin)
        return &GetModel<MailModel>().MailMin;
    if (configKey == ConfigType::SealFee)
        return &GetModel<ConfigModel>().SealFeeConfig;
    if (configKey == ConfigType::BuyFee)
        return &GetModel<ConfigModel>().BuyFeeConfig;
    return nullptr;
}

} // namespace

namespace MyCommandList {

GetConfigCommand::GetConfigCommand(const std::string& configKey)
    : PostCommand("/mp/sysConfig/configKey", {{"configKey", configKey}}), _configKey(configKey) {}

void GetConfigCommand::OnSuccess(std::string digits) {
    if (ObservableValue<int>* value = ValueOf(_configKey)) {
        const auto number = ParseInt(digits);
        // Text that is no number leaves the old value in place and sends no event.
        if (!number)
            return;
        value->Set(*number);
    }
    // Also reached for a key without a model value; its text is then dropped unparsed.
    SendEvent(MyEventList::GetConfigEvent{_configKey});
}

} // namespace MyCommandList
} // namespace Command
