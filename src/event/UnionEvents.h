#pragma once

inline namespace MyEvent {
namespace MyEventList {

struct SubmitApplyChamberEvent {};
struct SubmitAddChamberMemberEvent {};

} // namespace MyEventList
} // namespace MyEvent
