#pragma once

#include "engine/time/Task.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

inline namespace Engine {

/// A span of game time that runs down to zero. It reads the clock instead of subtracting each frame, so it keeps its
/// pace however long it is.
class Countdown {
public:
    explicit Countdown(std::int64_t milliseconds) : _length(std::max<std::int64_t>(0, milliseconds)) {}

    [[nodiscard]] std::int64_t Milliseconds() const {
        return std::max<std::int64_t>(0, _length - std::llround((Clock::Now() - _start) * 1000));
    }
    [[nodiscard]] double Seconds() const { return static_cast<double>(Milliseconds()) / 1000; }
    [[nodiscard]] bool IsOver() const { return Milliseconds() == 0; }

private:
    std::int64_t _length;
    double _start = Clock::Now();
};

} // namespace Engine
