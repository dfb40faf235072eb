#pragma once

inline namespace MyEvent {
namespace MyEventList {

struct UpgradeEvent {
    int type = 0;        ///< 0 level, 1 strength, 2 spirit power
    bool isNeed = false; ///< it was a breakthrough
};

struct FreeGetMoneyEvent {
    int type = 0; ///< 0 copper coins, 1 strength, 2 spirit power
};

} // namespace MyEventList
} // namespace MyEvent
