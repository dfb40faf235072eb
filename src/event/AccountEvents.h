#pragma once

inline namespace MyEvent {
namespace MyEventList {

/// On the `EventBus`: the server no longer accepts the login token.
struct LogoutEvent {};

} // namespace MyEventList
} // namespace MyEvent
