/*
 * Runs coroutine tasks on the frame clock. Start and Step both go through Resume, which marks the
 * task as current so that a Wait inside it, however deeply awaited, can store where and when to go
 * on. DropEndedTasks later takes tasks without a live owner off the list.
 */
#include "engine/time/Task.h"

#include "engine/app/Log.h"
#include "engine/app/Shared.h"

#include <algorithm>

inline namespace Engine {

struct RunningTask {
    Task task;
    Lifetime owner;
    std::coroutine_handle<> resumeAt;
    double wakeTime = 0;
};

namespace {

struct ClockState {
    double now = 0;
    double delta = 0;
    Signal<double> frame;
    std::vector<std::shared_ptr<RunningTask>> tasks;
    RunningTask* current = nullptr;
};

ClockState& State() {
    return Shared<ClockState>();
}

void Resume(RunningTask& running) {
    // Put back afterwards, because a task may start another, whose first stretch runs inside this
    // call.
    RunningTask* outer = std::exchange(State().current, &running);
    running.resumeAt.resume();
    State().current = outer;
    // Releasing the owner marks the task as ended; await_resume then rethrows a stored exception
    // into the log.
    if (running.task.await_ready()) {
        running.owner = {};
        Log::Guarded([&] { running.task.await_resume(); });
    }
}

} // namespace

void Wait::await_suspend(std::coroutine_handle<> task) const {
    State().current->resumeAt = task;
    State().current->wakeTime = State().now + _seconds;
}

bool Job::IsRunning() const {
    const auto task = _task.lock();
    return task && task->owner.IsAlive();
}

void Job::Stop() {
    if (const auto task = _task.lock())
        task->owner = {};
}

namespace Clock {

Job Start(Lifetime owner, Task task) {
    if (!owner.IsAlive())
        return {};
    const auto start = task.await_suspend(std::noop_coroutine());
    const auto running = std::make_shared<RunningTask>(RunningTask{std::move(task), std::move(owner), start});
    State().tasks.push_back(running);
    Resume(*running);
    return Job(running);
}

double Now() {
    return State().now;
}

double DeltaTime() {
    return State().delta;
}

Signal<double>& Frame() {
    return State().frame;
}

void Step(double seconds) {
    ClockState& state = State();
    state.now += seconds;
    state.delta = seconds;
    // A copy, so that tasks started during this step neither disturb the loop nor resume before
    // the next one.
    const auto startedEarlier = state.tasks;
    Log::Guarded([&] { state.frame.Emit(seconds); });
    for (const auto& running : startedEarlier) {
        // Checked at each turn, since an earlier task may have stopped this one.
        if (running->owner.IsAlive() && state.now + Slack >= running->wakeTime)
            Resume(*running);
    }
}

void DropEndedTasks() {
    // They are destroyed only once the list is whole again, because a local's destructor may start a task.
    std::vector<std::shared_ptr<RunningTask>> ended;
    std::erase_if(State().tasks, [&](const auto& running) {
        return !running->owner.IsAlive() && ended.emplace_back(running) != nullptr;
    });
}

} // namespace Clock
} // namespace Engine
