#pragma once

#include <cstdint>
#include <string>

namespace Server {

/// A duration, or a moment counted from 1970.
using Millis = std::int64_t;

constexpr Millis Second = 1000;
constexpr Millis Minute = 60 * Second;
constexpr Millis Hour = 60 * Minute;
constexpr Millis Day = 24 * Hour;

/// All game time. It starts at the real time; a manual clock then moves only when it is advanced.
class Clock {
public:
    explicit Clock(bool isManual);

    /// The same all through one request.
    [[nodiscard]] Millis Now() const { return _start + _elapsed; }
    [[nodiscard]] Millis Elapsed() const { return _elapsed; }
    /// Days are counted from the server's start, so that no run depends on the hour at which it is made.
    [[nodiscard]] int Today() const { return static_cast<int>(_elapsed / Day); }
    [[nodiscard]] Millis StartOfToday() const { return _start + Today() * Day; }

    [[nodiscard]] bool IsManual() const { return _isManual; }
    void Advance(Millis duration) { _elapsed += duration; }
    /// Brings a clock that is not manual up to the real time.
    void Tick();

private:
    bool _isManual;
    Millis _start;
    Millis _elapsed = 0;
};

/// Such as "2025-03-01 08:30:00", in local time.
std::string TimeText(Millis moment);
/// Such as "2025年03月01日08时30分".
std::string ChineseTimeText(Millis moment);

/// A count that starts from 0 each day.
class DailyCount {
public:
    [[nodiscard]] int Get(const Clock& clock) const { return _day == clock.Today() ? _count : 0; }

    void Add(const Clock& clock, int count = 1) {
        _count = Get(clock) + count;
        _day = clock.Today();
    }

private:
    int _day = 0;
    int _count = 0;
};

} // namespace Server
