#pragma once

#include "command/CommandShapes.h"
#include "event/AlchemyEvents.h"
#include "model/ConfigModel.h"

inline namespace Command {
namespace MyCommandList {

struct GetAlchemyInfoCommand final : GetInto<&ConfigModel::AlchemyInfo> {
    GetAlchemyInfoCommand();
};

/// Only asks how many of the pill could be refined.
struct SubmitMaxAlchemyCommand final : PostInto<&ConfigModel::MaxAlchemy> {
    explicit SubmitMaxAlchemyCommand(std::int64_t id);
};

struct SubmitAlchemyCommand final : PostAction<MyEventList::SubmitAlchemyEvent> {
    SubmitAlchemyCommand(std::int64_t id, int num);
};

struct GetHastenInfoCommand final : GetInto<&ConfigModel::HastenInfo> {
    GetHastenInfoCommand();
};

/// `type`: "0" for spirit stones, "1" for an advert.
struct SubmitHastenAlchemyCommand final : PostAction<MyEventList::SubmitHastenAlchemyEvent> {
    explicit SubmitHastenAlchemyCommand(const std::string& type);
};

struct SubmitReceivePillCommand final : PostAction<MyEventList::SubmitReceivePillEvent> {
    SubmitReceivePillCommand();
};

} // namespace MyCommandList
} // namespace Command
