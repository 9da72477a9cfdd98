#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "platform/scene/ref.h"

class Component;
struct RunningRoutine;

// What a routine can `co_await`, besides another routine. Every wait lasts at least until the next frame, except
// `EndOfFrame` and an `Until` that already holds.

/// Game time: stands still at time scale 0.
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
struct NextFrame {};
struct EndOfFrame {};
/// Asked once a frame. Capture by reference or `this`: a routine's locals outlive its waits.
struct Until {
    explicit Until(std::function<bool()> test) : condition(std::move(test)) {}
    std::function<bool()> condition;
};

/// Timed behaviour that reads top to bottom: a coroutine that does nothing until `Component::Start` is given it, or
/// another routine awaits it. Take parameters by value, since the caller is gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Pause {
        bool over = false;
        bool await_ready() const noexcept { return over; }
        void await_suspend(Handle) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RunningRoutine* running = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        Pause await_transform(Seconds wait);
        Pause await_transform(RealSeconds wait);
        Pause await_transform(NextFrame);
        Pause await_transform(EndOfFrame);
        Pause await_transform(const Until& wait);
        Pause await_transform(Routine&& inner);
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend struct RunningRoutine;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Lets the starter of a routine stop it. Harmless when empty or when the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine);

    bool Running() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<RunningRoutine> routine_;
};

/// The part of a frame that runs routines.
namespace routines {

RoutineHandle Start(Component& owner, Routine routine);
void Resume();
void ResumeAtEndOfFrame();
void Clear();

}  // namespace routines
