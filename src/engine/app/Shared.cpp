/*
 * Collects clean-ups and runs them from the back of the list.
 */
#include "engine/app/Shared.h"

#include <vector>

inline namespace Engine {
namespace {

std::vector<std::function<void()>>& CleanUps() {
    static std::vector<std::function<void()>> cleanUps;
    return cleanUps;
}

} // namespace

void AtShutdown(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
}

void RunShutdown() {
    while (!CleanUps().empty()) {
        // Taken off the list before it runs, because it may register another, which then runs
        // next.
        const auto cleanUp = std::move(CleanUps().back());
        CleanUps().pop_back();
        cleanUp();
    }
}

} // namespace Engine
