#pragma once

inline namespace MyEvent {
namespace MyEventList {

struct SubmitPunchClockEvent {
    bool isCancel = false; ///< a further stake, not the sign-up
};

struct SubmitClockEvent {};

} // namespace MyEventList
} // namespace MyEvent
