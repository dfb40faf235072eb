#pragma once

#include "engine/app/Signal.h"

#include <coroutine>
#include <exception>
#include <utility>

inline namespace Engine {

/// A sequence that runs on the main loop and may wait for time, a request or another task. It does nothing until it
/// is started or awaited.
///
/// Write tasks as functions that take their arguments by value, never as capturing lambdas: a task outlives the call
/// that made it. Keep braced lists and lambdas out of `co_await` expressions, where GCC 12 destroys them twice.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle task) noexcept { return task.promise().caller; }
        };

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Task() {
        if (_handle)
            _handle.destroy();
    }

    bool await_ready() const { return _handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        _handle.promise().caller = caller;
        return _handle;
    }
    void await_resume() const {
        if (_handle.promise().error)
            std::rethrow_exception(_handle.promise().error);
    }

private:
    explicit Task(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Waits that many seconds of game time, and at least until the next frame.
class Wait : public std::suspend_always {
public:
    explicit Wait(double seconds) : _seconds(seconds) {}
    void await_suspend(std::coroutine_handle<> task) const;

private:
    double _seconds;
};

inline Wait NextFrame() {
    return Wait(0);
}

struct RunningTask;

/// A started task or tween. Dropping the job leaves it running.
class Job {
public:
    Job() = default;
    explicit Job(std::weak_ptr<RunningTask> task) : _task(std::move(task)) {}

    [[nodiscard]] bool IsRunning() const;
    /// A task that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RunningTask> _task;
};

/// The one clock. Tasks, tweens, skeletons and scrolling advance only by its frame step.
namespace Clock {

/// Frame lengths do not add up exactly; without this, 6 frames of 1/60 s might fall short of 0.1 s.
inline constexpr double Slack = 1e-5;

/// Runs the task up to its first wait, and from then on for as long as its owner lasts. An exception that leaves the
/// task is logged.
Job Start(Lifetime owner, Task task);

/// Game time, in seconds from the start.
double Now();
/// The length of the current frame.
double DeltaTime();

/// Sent at every frame, before the tasks resume, with the frame's length.
Signal<double>& Frame();

void Step(double seconds);
/// Frees the tasks that have ended, with their locals.
void DropEndedTasks();

} // namespace Clock
} // namespace Engine
