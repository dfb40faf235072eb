#pragma once

inline namespace MyEvent {
namespace MyEventList {

/// Sent on every answer, before the prizes are in `ConfigModel::LotteryReward`.
struct DoLotteryEvent {
    bool IsSuccess = false;
    bool IsOne = false; ///< a single draw
};

} // namespace MyEventList
} // namespace MyEvent
