/*
 * Ties the invitation commands to their paths: two paged queries that fill models, and a claim
 * that only sends an event.
 */
#include "command/InviteCommands.h"

inline namespace Command {
namespace MyCommandList {

GetLaChinePageListCommand::GetLaChinePageListCommand(int current)
    : PostInto("/mp/baseConfig/getLaChinePageList", PageBody(current, LongPageSize)) {}

DoReceiveInviteCommand::DoReceiveInviteCommand(const std::string& id)
    : PostAction("/mp/tMember/receiveLachine", {{"id", id}}) {}

// Both filters are added to the page fields even when empty, so the body keeps the same four keys.
GetMyFriendBottomCommand::GetMyFriendBottomCommand(int current, const std::string& isOne, const std::string& inviteCode)
    : PostInto("/mp/tMemberInvite/myTeamBootomPageList",
               PageBody(current).Set("isOne", isOne).Set("inviteCode", inviteCode)) {}

} // namespace MyCommandList
} // namespace Command
