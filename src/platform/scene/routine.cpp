/*
 * Runs coroutines in steps, from one wait to the next. Start wraps a routine in a RunningRoutine
 * and runs it at once up to its first wait, which await_transform records there. Resume and
 * ResumeAtEndOfFrame then pass over the started routines, continue those whose wait is over and
 * drop those that have ended.
 */
#include "platform/scene/routine.h"

#include <memory>

#include "platform/scene/node.h"
#include "platform/time/game_time.h"

/// A started routine, the routines it is inside of, and what the innermost waits for.
struct RunningRoutine : Tracked {
    enum class Wait { Nothing, GameTime, RealTime, Condition, EndOfFrame };

    RunningRoutine(Component& component, Routine routine) : owner(component), epoch(component.routineEpoch_) {
        Enter(std::move(routine));
    }
    // Destroys the innermost first, since it may refer to locals of the routine that awaits it.
    ~RunningRoutine() {
        while (!stack.empty()) stack.pop_back();
    }

    // A change of the component's routineEpoch_ ends all routines it started before.
    bool Alive() const { return !stopped && owner && owner->routineEpoch_ == epoch; }

    void Enter(Routine routine) {
        // The promise keeps this address, so the object must not move; that is why `started` holds
        // pointers.
        routine.handle_.promise().running = this;
        stack.push_back(std::move(routine));
    }

    Routine::Pause WaitFor(Wait kind, double time = 0) {
        wait = kind;
        wakeTime = time;
        frame = game_time::Frame();
        return {};
    }

    bool Due() const {
        constexpr double kRounding = 1e-5;
        // No wait checked here ends in the frame it began, not even one of 0 seconds.
        if (frame == game_time::Frame()) return false;
        switch (wait) {
        case Wait::GameTime: return game_time::Now() + kRounding >= wakeTime;
        case Wait::RealTime: return game_time::RealNow() + kRounding >= wakeTime;
        case Wait::Condition: return condition();
        default: return false;
        }
    }

    void Run() {
        wait = Wait::Nothing;
        // Awaiting another routine leaves `wait` at Nothing, so the loop goes straight on into the
        // inner one, and back to the outer one once that is done, without losing a frame.
        while (wait == Wait::Nothing && Alive()) {
            const Routine::Handle innermost = stack.back().handle_;
            innermost.resume();
            if (innermost.done()) stack.pop_back();
            if (stack.empty()) stopped = true;
        }
    }

    Ref<Component> owner;
    unsigned epoch;
    std::vector<Routine> stack;
    Wait wait = Wait::Nothing;
    double wakeTime = 0;
    std::function<bool()> condition;
    long frame = 0;
    bool stopped = false;
};

namespace {

using Wait = RunningRoutine::Wait;

std::vector<std::unique_ptr<RunningRoutine>> started;

/// Routines started meanwhile have already run to their first wait, and are left for the next pass.
template <typename Test>
void RunThose(Test due) {
    // Goes by index, because a routine may start others and so make the vector reallocate.
    for (std::size_t i = 0, count = started.size(); i < count; ++i) {
        RunningRoutine& routine = *started[i];
        if (routine.Alive() && due(routine)) routine.Run();
    }
    std::erase_if(started, [](const auto& routine) { return !routine->Alive(); });
}

}  // namespace

Routine::Pause Routine::promise_type::await_transform(Seconds wait) {
    return running->WaitFor(Wait::GameTime, game_time::Now() + wait.seconds);
}

Routine::Pause Routine::promise_type::await_transform(RealSeconds wait) {
    return running->WaitFor(Wait::RealTime, game_time::RealNow() + wait.seconds);
}

Routine::Pause Routine::promise_type::await_transform(NextFrame) {
    // The wake time of 0 has already passed, so only the frame check in Due holds the routine
    // back.
    return running->WaitFor(Wait::RealTime);
}

Routine::Pause Routine::promise_type::await_transform(EndOfFrame) {
    return running->WaitFor(Wait::EndOfFrame);
}

Routine::Pause Routine::promise_type::await_transform(const Until& wait) {
    if (wait.condition()) return {.over = true};
    running->condition = wait.condition;
    return running->WaitFor(Wait::Condition);
}

Routine::Pause Routine::promise_type::await_transform(Routine&& inner) {
    running->Enter(std::move(inner));
    return {};
}

RoutineHandle::RoutineHandle(RunningRoutine& routine) : routine_(routine) {}

bool RoutineHandle::Running() const {
    return routine_ && routine_->Alive();
}

void RoutineHandle::Stop() {
    // The coroutine and its locals live on until the end of a pass erases them.
    if (routine_) routine_->stopped = true;
}

namespace routines {

RoutineHandle Start(Component& owner, Routine routine) {
    // On an inactive node the routine is destroyed without having run, and the handle is empty.
    if (!owner.GetNode().Active()) return {};
    RunningRoutine& running = *started.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    running.Run();
    return RoutineHandle(running);
}

void Resume() {
    RunThose([](const RunningRoutine& routine) { return routine.Due(); });
}

void ResumeAtEndOfFrame() {
    RunThose([](const RunningRoutine& routine) { return routine.wait == Wait::EndOfFrame; });
}

void Clear() {
    started.clear();
}

}  // namespace routines
