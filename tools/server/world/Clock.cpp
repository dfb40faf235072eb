/*
 * Supplies game time from the system clock and formats moments as local time, dropping the
 * milliseconds.
 */
#include "world/Clock.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace Server {
namespace {

Millis RealTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

Clock::Clock(bool isManual) : _isManual(isManual), _start(RealTime()) {}

void Clock::Tick() {
    // The maximum keeps game time from running backwards when the system clock is set back.
    if (!_isManual)
        _elapsed = std::max(_elapsed, RealTime() - _start);
}

std::string TimeText(Millis moment) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(moment / Second));
}

std::string ChineseTimeText(Millis moment) {
    return fmt::format("{0:%Y}年{0:%m}月{0:%d}日{0:%H}时{0:%M}分", fmt::localtime(moment / Second));
}

} // namespace Server
