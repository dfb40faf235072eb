/*
 * Ties the mail commands to their paths. The list query fills `MailModel`; collecting and sending
 * only raise an event on success, so the list has to be queried again to show a change.
 */
#include "command/MailCommands.h"

inline namespace Command {
namespace MyCommandList {

// Unlike most paged queries, it takes the page size from the caller.
GetMailListCommand::GetMailListCommand(const std::string& type, const std::string& inviteCode, int size, int current)
    : PostInto("/mp/tMember/getMailPageList",
               {{"type", type}, {"inviteCode", inviteCode}, {"size", size}, {"current", current}}) {}

CollectMailCommand::CollectMailCommand(int id, const std::string& type)
    : PostAction("/mp/tMember/receiveMail", {{"id", id}, {"type", type}}) {}

DoSendMailCommand::DoSendMailCommand(const std::string& inviteCode, int num, const std::string& remark)
    : PostAction("/mp/tMember/transferGemstone", {{"inviteCode", inviteCode}, {"num", num}, {"remark", remark}}) {}

} // namespace MyCommandList
} // namespace Command
