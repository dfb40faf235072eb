#pragma once

#include "command/CommandShapes.h"
#include "event/InviteEvents.h"
#include "model/ConfigModel.h"
#include "model/UserInfoModel.h"

inline namespace Command {
namespace MyCommandList {

/// The reward tiers of the invitation activity.
struct GetLaChinePageListCommand final : PostInto<&ConfigModel::LachineConfigs> {
    explicit GetLaChinePageListCommand(int current);
};

/// Claims a tier.
struct DoReceiveInviteCommand final : PostAction<MyEventList::DoReceiveInviteEvent> {
    explicit DoReceiveInviteCommand(const std::string& id);
};

/// `isOne`: "1" direct invitees, "0" theirs. `inviteCode`: the public id searched for, or "" for all.
struct GetMyFriendBottomCommand final : PostInto<&UserInfoModel::MyFriendList> {
    GetMyFriendBottomCommand(int current, const std::string& isOne, const std::string& inviteCode);
};

} // namespace MyCommandList
} // namespace Command
