#pragma once

#include <cstdint>

inline namespace Tools {

/// The phone's vibration.
namespace AndroidUtils {

void Init();
void Vibrate(std::int64_t milliseconds);
void Cancel();

} // namespace AndroidUtils
} // namespace Tools
