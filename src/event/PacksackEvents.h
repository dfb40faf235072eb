#pragma once

inline namespace MyEvent {
namespace MyEventList {

struct SubmitSalePropEvent {};
struct SubmitTransferVipEvent {};
struct SubmitUseVipEvent {};

} // namespace MyEventList
} // namespace MyEvent
