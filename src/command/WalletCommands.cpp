/*
 * Supplies the paths and bodies for currency exchange, asset records, nice IDs and rankings.
 * Parameter names and JSON keys do not always agree, so check the key when changing a call. Paged
 * lists add their filters to `PageBody`.
 */
#include "command/WalletCommands.h"

inline namespace Command {
namespace MyCommandList {

GetGemstoneChangeCommand::GetGemstoneChangeCommand() : GetInto("/mp/tMember/gemstoneChangeResp") {}

// `amount` counts spirit stones, the currency received, and not the copper coins given up: 5 asks
// for five stones.
SubmitExchangeCommand::SubmitExchangeCommand(int amount)
    : PostAction("/mp/tMember/beansToGemstone", {{"gemstone", amount}}) {}

// The parameter `flowType` is sent under the key `type`.
GetFlowRecordTypeCommand::GetFlowRecordTypeCommand(const std::string& flowType)
    : PostInto("/mp/baseConfig/getTypeList", {{"type", flowType}}) {}

// Three of the parameters are strings, so swapped arguments still compile. The order is
// `dateType`, `remark`, `type`: (2, "1", "", "0") asks for page 2 with time filter 1, every
// movement type and coin "0".
GetPropertyRecordCommand::GetPropertyRecordCommand(int current, const std::string& dateType, const std::string& remark,
                                                   const std::string& type)
    : PostInto("/mp/tMember/getPropertyPageList",
               PageBody(current).Set("dateType", dateType).Set("remark", remark).Set("type", type)) {}

GetNiceIdListCommand::GetNiceIdListCommand(int current, const std::string& keyword)
    : PostInto("/mp/baseConfig/getNumberPageList", PageBody(current).Set("keyword", keyword)) {}

DoBuyNiceIdCommand::DoBuyNiceIdCommand(const std::string& id) : PostAction("/mp/tMember/buyNumber", {{"id", id}}) {}

GetBuyNiceIDRecordCommand::GetBuyNiceIDRecordCommand(int current, const std::string& keyword)
    : PostInto("/mp/tMember/getNumberPageList", PageBody(current).Set("keyword", keyword)) {}

// Not paged: one answer holds the board. `type` is optional because some boards have no weeks.
GetRankDataCommand::GetRankDataCommand(const std::string& sceneType, const std::optional<std::string>& type)
    : PostInto("/mp/tMember/rankingList", {{"sceneType", sceneType}, {"type", type}}) {}

} // namespace MyCommandList
} // namespace Command
