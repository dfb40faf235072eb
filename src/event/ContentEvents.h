#pragma once

inline namespace MyEvent {
namespace MyEventList {

/// On the `EventBus`: a daily pop-up has closed, so the next one may show.
struct ShowMianPopEvent {};

} // namespace MyEventList
} // namespace MyEvent
