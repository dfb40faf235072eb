/*
 * Ties each alchemy command to its server path and request body. Queries put their answer into
 * `ConfigModel`; actions only send their event on success and store nothing, so new figures need
 * another query.
 */
#include "command/AlchemyCommands.h"

inline namespace Command {
namespace MyCommandList {

GetAlchemyInfoCommand::GetAlchemyInfoCommand() : GetInto("/mp/tMemberAlchemy/alchemyInfo") {}

SubmitMaxAlchemyCommand::SubmitMaxAlchemyCommand(std::int64_t id)
    : PostInto("/mp/tMemberAlchemy/maxAlchemy", {{"id", id}}) {}

// The event is default-built here, so listeners learn neither `id` nor `num` from it.
SubmitAlchemyCommand::SubmitAlchemyCommand(std::int64_t id, int num)
    : PostAction("/mp/tMemberAlchemy/alchemy", {{"id", id}, {"num", num}}) {}

GetHastenInfoCommand::GetHastenInfoCommand() : GetInto("/mp/tMemberAlchemy/hastenInfo") {}

SubmitHastenAlchemyCommand::SubmitHastenAlchemyCommand(const std::string& type)
    : PostAction("/mp/tMemberAlchemy/hastenAlchemy", {{"type", type}}) {}

SubmitReceivePillCommand::SubmitReceivePillCommand() : PostAction("/mp/tMemberAlchemy/receivePill") {}

} // namespace MyCommandList
} // namespace Command
