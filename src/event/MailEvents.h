#pragma once

inline namespace MyEvent {
namespace MyEventList {

struct CollectEmailEvent {};
struct SendEmailEvent {};

} // namespace MyEventList
} // namespace MyEvent
