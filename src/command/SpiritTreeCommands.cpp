/*
 * Supplies the paths and bodies for the spirit tree: its state, the fruit claim and the paged
 * record.
 */
#include "command/SpiritTreeCommands.h"

inline namespace Command {
namespace MyCommandList {

GetSpiritInfoCommand::GetSpiritInfoCommand() : GetInto("/mp/tMemberSpirit/spiritInfo") {}

DoReceiveFruitCommand::DoReceiveFruitCommand(const std::string& type)
    : PostAction("/mp/tMemberSpirit/receiveFruit", {{"type", type}}) {}

// The body is written out here instead of coming from `PageBody`, and `devoteId` stays optional,
// which keeps "no filter" apart from an id.
GetSpiritTreeRecordCommand::GetSpiritTreeRecordCommand(int current, const std::optional<std::string>& devoteId)
    : PostInto("/mp/tMemberSpirit/spiritProfferInfo",
               {{"current", current}, {"devoteId", devoteId}, {"size", ShortPageSize}}) {}

} // namespace MyCommandList
} // namespace Command
