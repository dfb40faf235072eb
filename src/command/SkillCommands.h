#pragma once

#include "command/CommandShapes.h"
#include "event/SkillEvents.h"
#include "model/SkillModel.h"

inline namespace Command {
namespace MyCommandList {

struct GetSkillInfoCommand final : PostInto<&SkillModel::SkillConfigList> {
    explicit GetSkillInfoCommand(int current);
};

struct GetSkillDropListCommand final : PostInto<&SkillModel::SkillDropList> {
    GetSkillDropListCommand();
};

struct DoActiveOrUpSkillCommand final : PostAction<MyEventList::DoActiveOrUpSkillEvent> {
    explicit DoActiveOrUpSkillCommand(int skillId);
};

/// Switches the skill off when it is on, and on when it is off.
struct DoChangeSkillStatusCommand final : PostAction<MyEventList::DoChangeSkillStatusEvent> {
    explicit DoChangeSkillStatusCommand(int skillId);
};

} // namespace MyCommandList
} // namespace Command
