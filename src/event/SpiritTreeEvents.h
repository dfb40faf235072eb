#pragma once

inline namespace MyEvent {
namespace MyEventList {

struct DoReceiveFruitEvent {};

} // namespace MyEventList
} // namespace MyEvent
