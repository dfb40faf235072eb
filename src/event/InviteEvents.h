#pragma once

inline namespace MyEvent {
namespace MyEventList {

struct DoReceiveInviteEvent {};

} // namespace MyEventList
} // namespace MyEvent
