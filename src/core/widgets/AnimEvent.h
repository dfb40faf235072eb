/*
 * Keeps one callback for an animation's mid-point and gives it up when it runs.
 */
#pragma once

#include "engine/scene/Behaviour.h"

inline namespace UI {

/// Passes an animation's mid-point on, once.
class AnimEvent final : public Behaviour {
public:
    void SetMidEvent(std::function<void()> action) { _midEvent = std::move(action); }

    void OnAnimatorInMid() {
        // The slot is emptied before the call, so the action may set its successor, and a repeated
        // mid-point finds nothing to run.
        if (const auto action = std::exchange(_midEvent, {}))
            action();
    }

    void OnAnimatorPlayFinish() {}

private:
    std::function<void()> _midEvent;
};

} // namespace UI
