#pragma once

inline namespace MyEvent {
namespace MyEventList {

struct SubmitExchangeEvent {};
struct UserBuyIdEvent {};

} // namespace MyEventList
} // namespace MyEvent
