/*
 * Supplies the paths and bodies for sign-in, task and VIP requests. The list requests start from
 * `PageBody` and add their filters to it, while the claims write out their few fields directly.
 */
#include "command/RewardCommands.h"

inline namespace Command {
namespace MyCommandList {

// Page 1 is fixed and the long page size used, because the caller has no page to pass: the whole
// list has to fit in one answer.
GetSignInConfigListCommand::GetSignInConfigListCommand()
    : PostInto("/mp/baseConfig/getSignPageList", PageBody(1, LongPageSize)) {}

DoSignCommand::DoSignCommand(const std::string& isDouble) : PostAction("/mp/tMember/sign", {{"isDouble", isDouble}}) {}

DoRepairSignCommand::DoRepairSignCommand(int days) : PostAction("/mp/tMember/repairSign", {{"days", days}}) {}

// The filter joins the paging fields in one body, so page 2 with `type` "0" asks for the second
// page of daily tasks.
GetTaskConfigListCommand::GetTaskConfigListCommand(int current, const std::string& type)
    : PostInto("/mp/baseConfig/getTaskPageList", PageBody(current).Set("type", type)) {}

DoFinishTaskCommand::DoFinishTaskCommand(int id, const std::string& isDouble)
    : PostAction("/mp/tMember/receiveTask", {{"id", id}, {"isDouble", isDouble}}) {}

GetVipConfigCommand::GetVipConfigCommand(int current)
    : PostInto("/mp/baseConfig/getVipConfigPageList", PageBody(current)) {}

} // namespace MyCommandList
} // namespace Command
