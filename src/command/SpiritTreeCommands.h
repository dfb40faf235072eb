#pragma once

#include "command/CommandShapes.h"
#include "event/SpiritTreeEvents.h"
#include "model/SpiritTreeModel.h"

inline namespace Command {
namespace MyCommandList {

struct GetSpiritInfoCommand final : GetInto<&SpiritTreeModel::SpiritTreeInfo> {
    GetSpiritInfoCommand();
};

/// `type`: "0" one fruit, "1" all.
struct DoReceiveFruitCommand final : PostAction<MyEventList::DoReceiveFruitEvent> {
    explicit DoReceiveFruitCommand(const std::string& type);
};

/// `devoteId`: the public id searched for, or nothing for all.
struct GetSpiritTreeRecordCommand final : PostInto<&SpiritTreeModel::SpiritTreeRecordList> {
    GetSpiritTreeRecordCommand(int current, const std::optional<std::string>& devoteId);
};

} // namespace MyCommandList
} // namespace Command
