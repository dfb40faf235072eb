#pragma once

inline namespace MyEvent {
namespace MyEventList {

struct UserSignEvent {};
struct UserRepairSignEvent {};
struct DoFinishTaskEvent {};

} // namespace MyEventList
} // namespace MyEvent
