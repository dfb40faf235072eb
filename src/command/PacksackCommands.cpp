/*
 * Ties the backpack commands to their server paths and bodies. Both queries fill `PacksackModel`;
 * selling, transferring and using only send their event on success, so the stacks shown need
 * another query afterwards.
 */
#include "command/PacksackCommands.h"

inline namespace Command {
namespace MyCommandList {

GetPacksackDataCommand::GetPacksackDataCommand(int current, const std::string& type, const std::string& elseType,
                                               int size)
    : PostInto("/mp/tMemberBack/getBackPageList",
               {{"current", current}, {"type", type}, {"elseType", elseType}, {"size", size}}) {}

// Passing `size` overrides the default of 10 in `PageBody`.
GetDropRecordCommand::GetDropRecordCommand(int current, int size)
    : PostInto("/mp/tMemberBack/getBackRecordPageList", PageBody(current, size)) {}

// No item id is sent: the stack is identified by `type` alone.
SubmitSalePropCommand::SubmitSalePropCommand(int num, const std::string& type)
    : PostAction("/mp/tMemberBack/saleBackpackProp", {{"num", num}, {"type", type}}) {}

SubmitTransferVipCommand::SubmitTransferVipCommand(const std::string& inviteCode, int num, int vipId)
    : PostAction("/mp/tMemberBack/transferVip", {{"inviteCode", inviteCode}, {"num", num}, {"vipId", vipId}}) {}

SubmitUseVipCommand::SubmitUseVipCommand(int vipId) : PostAction("/mp/tMemberBack/useVip", {{"vipId", vipId}}) {}

} // namespace MyCommandList
} // namespace Command
