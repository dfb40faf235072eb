/*
 * Ties the pet and seat commands to their server paths and bodies. The two queries fill
 * `AnimalModel`; the actions discard the answer's text and send an event, leaving the model as it
 * was.
 */
#include "command/AnimalCommands.h"

inline namespace Command {
namespace MyCommandList {

GetAnimalInfoCommand::GetAnimalInfoCommand() : GetInto("/mp/tMemberAnimal/animalInfo") {}

GetSeatInfoCommand::GetSeatInfoCommand() : GetInto("/mp/tMemberAnimal/throneInfo") {}

// The third argument initialises the event rather than the body, so the server is never sent
// `isActivity`.
DoUpSeatCommand::DoUpSeatCommand(std::int64_t id, const std::string& type, bool isActivity)
    : PostAction("/mp/tMemberAnimal/upAnimalLevel", {{"id", id}, {"type", type}}, {isActivity}) {}

DoReceiveEggCommand::DoReceiveEggCommand(int id) : PostAction("/mp/tMemberAnimal/receiveEgg", {{"id", id}}) {}

DoSupplementCommand::DoSupplementCommand(int id, int num)
    : PostAction("/mp/tMemberAnimal/supplement", {{"id", id}, {"num", num}}) {}

DoUserAnimalSeatCommand::DoUserAnimalSeatCommand(int id, const std::string& isUser)
    : PostAction("/mp/tMemberAnimal/isUse", {{"id", id}, {"isUser", isUser}}) {}

} // namespace MyCommandList
} // namespace Command
