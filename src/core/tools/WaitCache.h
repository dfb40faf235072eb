#pragma once

#include "engine/time/Task.h"

inline namespace Tools {

/// Waits for sequences that run again and again. A wait is a plain value that holds only its length, so repeating one
/// allocates nothing and any number of tasks can use the same.
namespace WaitCache {

inline Wait WaitForSeconds(double seconds) {
    return Wait(seconds);
}

} // namespace WaitCache
} // namespace Tools
