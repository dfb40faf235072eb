#pragma once

#include "command/CommandShapes.h"
#include "event/AnimalEvents.h"
#include "model/AnimalModel.h"

inline namespace Command {
namespace MyCommandList {

struct GetAnimalInfoCommand final : GetInto<&AnimalModel::AnimalInfoDate> {
    GetAnimalInfoCommand();
};

struct GetSeatInfoCommand final : GetInto<&AnimalModel::SeatInfoDate> {
    GetSeatInfoCommand();
};

/// Activates or levels up a pet (`type` "1") or a seat ("0"). `isActivity` only comes back in the event.
struct DoUpSeatCommand final : PostAction<MyEventList::DoUpSeatEvent> {
    DoUpSeatCommand(std::int64_t id, const std::string& type, bool isActivity);
};

struct DoReceiveEggCommand final : PostAction<MyEventList::DoReceiveEggEvent> {
    explicit DoReceiveEggCommand(int id);
};

/// Feeds a pet that many pills.
struct DoSupplementCommand final : PostAction<MyEventList::DoSupplementEvent> {
    DoSupplementCommand(int id, int num);
};

struct DoUserAnimalSeatCommand final : PostAction<MyEventList::DoUserAnimalSeatEvent> {
    DoUserAnimalSeatCommand(int id, const std::string& isUser);
};

} // namespace MyCommandList
} // namespace Command
