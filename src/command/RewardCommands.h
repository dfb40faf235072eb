#pragma once

#include "command/CommandShapes.h"
#include "event/RewardEvents.h"
#include "model/ConfigModel.h"

inline namespace Command {
namespace MyCommandList {

/// The whole month.
struct GetSignInConfigListCommand final : PostInto<&ConfigModel::SignInConfigs> {
    GetSignInConfigListCommand();
};

/// `isDouble`: "0" doubled, "1" plain.
struct DoSignCommand final : PostAction<MyEventList::UserSignEvent> {
    explicit DoSignCommand(const std::string& isDouble);
};

/// Makes up the missed day of that number.
struct DoRepairSignCommand final : PostAction<MyEventList::UserRepairSignEvent> {
    explicit DoRepairSignCommand(int days);
};

/// `type`: "0" daily, "1" novice.
struct GetTaskConfigListCommand final : PostInto<&ConfigModel::TaskConfigs> {
    GetTaskConfigListCommand(int current, const std::string& type);
};

/// `isDouble`: "0" doubled, "1" plain.
struct DoFinishTaskCommand final : PostAction<MyEventList::DoFinishTaskEvent> {
    DoFinishTaskCommand(int id, const std::string& isDouble);
};

struct GetVipConfigCommand final : PostInto<&ConfigModel::VipConfigs> {
    explicit GetVipConfigCommand(int current);
};

} // namespace MyCommandList
} // namespace Command
