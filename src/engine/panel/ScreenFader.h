#pragma once

#include "engine/app/Lifetime.h"

#include <functional>

inline namespace Engine {

/// The transition between full screens. It swallows taps for as long as it lasts.
namespace ScreenFader {

/// Each way.
inline constexpr double Seconds = 0.25;

/// Fades out, calls `whenCovered` if its owner still lasts, and fades in.
void Transition(Lifetime owner, std::function<void()> whenCovered);

} // namespace ScreenFader
} // namespace Engine
