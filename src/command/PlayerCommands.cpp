/*
 * Ties the player commands to their paths. The queries store their answers in models, and the two
 * actions hand details of the request on to their events.
 */
#include "command/PlayerCommands.h"

inline namespace Command {
namespace MyCommandList {

GetUserInfoCommand::GetUserInfoCommand() : GetInto("/mp/tMember/info") {}

GetUserOffLineIncomeCommand::GetUserOffLineIncomeCommand() : GetInto("/mp/tMember/offlineIncome") {}

GetUserLevInfoCommand::GetUserLevInfoCommand() : GetInto("/mp/tMember/levelInfo") {}

// `type` goes to both the server and the event, `isNeed` only to the event.
UpgradeCommand::UpgradeCommand(int type, bool isNeed)
    : PostAction("/mp/tMember/upLevelOrPill", {{"type", type}}, {type, isNeed}) {}

FreeGetMoneyCommand::FreeGetMoneyCommand(int type) : PostAction("/mp/tMember/levelPoster", {{"type", type}}, {type}) {}

} // namespace MyCommandList
} // namespace Command
