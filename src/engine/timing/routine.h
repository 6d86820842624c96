#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineRunner;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Frames, Until, Child };
    Kind kind = Kind::NextFrame;
    double due = 0;              // ScaledSeconds / RealSeconds: clock value to reach
    std::uint64_t frame = 0;     // the frame in which the wait began (never resumes in it)
    std::uint64_t frames = 1;    // Frames: how many frames to let pass
    std::function<bool()> until; // Until: resume once this returns true
};

// A step routine: a C++20 coroutine owned by a component and resumed by the engine once a step.
// Write routines as member functions with by-value parameters (never capturing lambdas), and start
// them with Component::run. A routine runs at once up to its first wait. It may await another
// Routine, which then runs to its end before the outer one goes on.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineRunner* runner = nullptr;
        std::coroutine_handle<promise_type> parent;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { destroy(); }

    // Hands the coroutine over to its runner.
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child: the outer routine resumes once the child has ended.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    bool await_suspend(Handle outer);
    void await_resume() const;

private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitables. All of them suspend for at least one frame.
struct WaitSeconds {
    float seconds;
    bool realtime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitFrames {
    std::uint64_t frames;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits the given seconds of scaled time (frozen at time scale 0). A wait of 0 lasts one frame.
inline WaitSeconds wait(float seconds) {
    return {seconds, false};
}
// Waits the given seconds of real time, also at time scale 0.
inline WaitSeconds waitRealtime(float seconds) {
    return {seconds, true};
}
// Waits one frame (or n), also at time scale 0.
inline WaitFrames nextFrame(std::uint64_t frames = 1) {
    return {frames};
}
// Waits until the condition holds, testing it once a frame.
inline WaitUntil waitUntil(std::function<bool()> condition) {
    return {std::move(condition)};
}
inline WaitUntil waitWhile(std::function<bool()> condition) {
    return {[c = std::move(condition)] { return !c(); }};
}

} // namespace engine
