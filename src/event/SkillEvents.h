#pragma once

inline namespace MyEvent {
namespace MyEventList {

struct DoActiveOrUpSkillEvent {};
struct DoChangeSkillStatusEvent {};

} // namespace MyEventList
} // namespace MyEvent
