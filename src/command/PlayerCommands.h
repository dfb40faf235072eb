#pragma once

#include "command/CommandShapes.h"
#include "event/PlayerEvents.h"
#include "model/UserInfoModel.h"

inline namespace Command {
namespace MyCommandList {

struct GetUserInfoCommand final : GetInto<&UserInfoModel::UserInfoDate> {
    GetUserInfoCommand();
};

struct GetUserOffLineIncomeCommand final : GetInto<&UserInfoModel::OffLineBeans> {
    GetUserOffLineIncomeCommand();
};

struct GetUserLevInfoCommand final : GetInto<&UserInfoModel::UserLevelInfo> {
    GetUserLevInfoCommand();
};

/// `type`: 0 level, 1 strength, 2 spirit power. `isNeed`, a breakthrough, only comes back in the event.
struct UpgradeCommand final : PostAction<MyEventList::UpgradeEvent> {
    UpgradeCommand(int type, bool isNeed);
};

/// The free claim beside an upgrade of that `type`.
struct FreeGetMoneyCommand final : PostAction<MyEventList::FreeGetMoneyEvent> {
    explicit FreeGetMoneyCommand(int type);
};

} // namespace MyCommandList
} // namespace Command
