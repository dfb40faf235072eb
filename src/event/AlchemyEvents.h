#pragma once

inline namespace MyEvent {
namespace MyEventList {

struct SubmitAlchemyEvent {};
struct SubmitHastenAlchemyEvent {};
struct SubmitReceivePillEvent {};

} // namespace MyEventList
} // namespace MyEvent
