/*
 * Suspends routines by recording in the promise what each one waits for, which the runner tests
 * later, and nests routines by linking their handles.
 */
#include "engine/timing/routine.h"

#include "engine/timing/routine_runner.h"

namespace engine {

bool Routine::await_suspend(Handle outer) {
    auto& inner = handle_.promise();
    // The links must stand before the resume below, since the child's own awaits read the clock
    // through its runner.
    inner.runner = outer.promise().runner;
    inner.parent = outer;
    outer.promise().child = handle_;
    outer.promise().wait = RoutineWait{};
    outer.promise().wait.kind = RoutineWait::Kind::Child;
    handle_.resume();
    if (!handle_.done()) return true;
    // The child ended without suspending. Unlinking it keeps the runner from taking it for the
    // innermost routine, and false lets the outer one go on at once.
    outer.promise().child = {};
    return false;
}

void Routine::await_resume() const {
    // An error kept in the child's promise surfaces here, inside the outer routine, which may
    // catch it.
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    const Time& t = h.promise().runner->time();
    auto& w = h.promise().wait;
    w = RoutineWait{};
    w.kind = realtime ? RoutineWait::Kind::RealSeconds : RoutineWait::Kind::ScaledSeconds;
    w.due = (realtime ? t.unscaledTime : t.scaledTime) + double(seconds);
    w.frame = t.frameCount;
}

void WaitFrames::await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w = RoutineWait{};
    w.kind = RoutineWait::Kind::Frames;
    w.frame = h.promise().runner->time().frameCount;
    w.frames = frames < 1 ? 1 : frames;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w = RoutineWait{};
    w.kind = RoutineWait::Kind::Until;
    w.frame = h.promise().runner->time().frameCount;
    w.until = condition;
}

} // namespace engine
