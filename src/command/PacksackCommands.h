/*
 * Declares the backpack's commands: two paged queries whose answers observers find in
 * `PacksackModel`, and three actions that end in an event.
 */
#pragma once

#include "command/CommandShapes.h"
#include "event/PacksackEvents.h"
#include "model/PacksackModel.h"

inline namespace Command {
namespace MyCommandList {

/// `type` is the tab, "0" to "3".
struct GetPacksackDataCommand final : PostInto<&PacksackModel::PacksackDataList> {
    GetPacksackDataCommand(int current, const std::string& type, const std::string& elseType, int size);
};

// Holds one page at a time, since a new answer replaces the stored value.
struct GetDropRecordCommand final : PostInto<&PacksackModel::PacksackChangeRecords> {
    GetDropRecordCommand(int current, int size);
};

/// Sells fruits or eggs back. `type` is the stack's `elseType`.
struct SubmitSalePropCommand final : PostAction<MyEventList::SubmitSalePropEvent> {
    SubmitSalePropCommand(int num, const std::string& type);
};

// The event does not say who received the VIP item or how many; a listener that needs this must
// remember it from the request.
struct SubmitTransferVipCommand final : PostAction<MyEventList::SubmitTransferVipEvent> {
    SubmitTransferVipCommand(const std::string& inviteCode, int num, int vipId);
};

struct SubmitUseVipCommand final : PostAction<MyEventList::SubmitUseVipEvent> {
    explicit SubmitUseVipCommand(int vipId);
};

} // namespace MyCommandList
} // namespace Command
