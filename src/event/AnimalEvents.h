#pragma once

inline namespace MyEvent {
namespace MyEventList {

struct DoUserAnimalSeatEvent {};
struct DoReceiveEggEvent {};
struct DoSupplementEvent {};

struct DoUpSeatEvent {
    bool isActivity = false; ///< true for a level-up, false for an activation
};

} // namespace MyEventList
} // namespace MyEvent
