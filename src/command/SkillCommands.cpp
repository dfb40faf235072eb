/*
 * Supplies the paths and bodies for the skill list, the drop list and the two actions on a single
 * skill, which send nothing but its id.
 */
#include "command/SkillCommands.h"

inline namespace Command {
namespace MyCommandList {

GetSkillInfoCommand::GetSkillInfoCommand(int current)
    : PostInto("/mp/tMemberSkill/getSkillPageList", PageBody(current, LongPageSize)) {}

GetSkillDropListCommand::GetSkillDropListCommand() : PostInto("/mp/tMemberSkill/getSkillDropList") {}

DoActiveOrUpSkillCommand::DoActiveOrUpSkillCommand(int skillId)
    : PostAction("/mp/tMemberSkill/getUpSkill", {{"skillId", skillId}}) {}

// No wanted state is sent, so a second call undoes the first.
DoChangeSkillStatusCommand::DoChangeSkillStatusCommand(int skillId)
    : PostAction("/mp/tMemberSkill/isClose", {{"skillId", skillId}}) {}

} // namespace MyCommandList
} // namespace Command
