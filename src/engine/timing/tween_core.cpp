#include "engine/timing/tween_core.h"

#include "engine/core/log.h"

#include <algorithm>
#include <limits>

namespace engine::detail {
namespace {

// Clocks are sums of step lengths; a loop ends when it is this close to its length, so a 1 s tween
// ends on the 60th step and not one later.
constexpr double timeTolerance = 1e-6;
constexpr int maxLoopIndex = std::numeric_limits<int>::max() / 2;

} // namespace

double TweenCore::span() const {
    if (endless()) return std::numeric_limits<double>::infinity();
    return double(delay) + double(duration) * double(loops);
}

float TweenCore::progressAt(int loop, double position) const {
    float raw = duration > 0 ? float(std::clamp(position / double(duration), 0.0, 1.0)) : 1.f;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) raw = 1 - raw;
    return curve ? curve->evaluate(raw) : evaluateEase(ease, raw, shape);
}

void TweenCore::logFailure(const char* what, const std::exception& e) const {
    Log::error("tween {} of {} failed: {}", what, target.describe(), e.what());
}

bool TweenCore::fire(const std::function<void()>& fn, const char* what) {
    if (killed) return false;
    if (fn) {
        // The callback may end the tween and drop its callbacks: run a copy.
        auto call = fn;
        try {
            call();
        } catch (const std::exception& e) {
            logFailure(what, e);
        }
    }
    return !killed;
}

bool TweenCore::safeBegin() {
    try {
        begin();
        return true;
    } catch (const std::exception& e) {
        logFailure("start", e);
        discard(true);
        return false;
    }
}

bool TweenCore::safeRender(int loop, float progress) {
    try {
        render(loop, progress);
        return !killed;
    } catch (const std::exception& e) {
        // A setter that fails would fail every step: report it once and drop the tween.
        logFailure("update", e);
        discard(true);
        return false;
    }
}

void TweenCore::goTo(double to, bool jump) {
    if (killed || (jump && endless())) return;
    if (jump) to = span();
    to = std::max(0.0, std::min(to, span()));
    if (started && to == time && !jump) return;
    const bool forward = to >= time;
    time = to;

    if (!started) {
        if (!jump && time + timeTolerance < double(delay)) return;
        started = true;
        if (!safeBegin() || !fire(onStart, "onStart")) return;
    }

    if (jump) {
        if (endless()) return;
        const int last = std::max(0, loops - 1);
        if (!safeRender(last, progressAt(last, duration))) return;
        completedLoops = loops;
        // Completed already (a kill from its own onComplete): the values are at the end, no more calls.
        if (completeFired) return;
        if (!fire(onUpdate, "onUpdate")) return;
        completeFired = true;
        fire(onComplete, "onComplete");
        return;
    }

    // Where the clock stands: `target` loops done, `position` seconds into the next one.
    const double active = activeTime();
    int target;
    double position = 0;
    bool done = false;
    if (duration <= 0) {
        target = endless() ? completedLoops + 1 : loops;
        done = !endless();
    } else {
        double whole = std::floor(active / double(duration) + timeTolerance / double(duration));
        target = int(std::min(whole, double(maxLoopIndex)));
        position = std::max(0.0, active - double(target) * double(duration));
        if (!endless() && target >= loops) {
            target = loops;
            done = true;
        }
    }

    if (!forward) {
        completedLoops = done ? loops : target;
        const int loop = done ? loops - 1 : target;
        safeRender(loop, progressAt(loop, done ? double(duration) : position));
        return;
    }

    // Each loop passed in this move ends properly, so leftover time carries into the next one.
    while (completedLoops < target) {
        const int loop = completedLoops;
        if (!safeRender(loop, progressAt(loop, duration))) return;
        if (done && loop + 1 >= loops) break;
        if (!fire(onStepComplete, "onStepComplete")) return;
        ++completedLoops;
        beginLoop(completedLoops);
        if (killed) return;
    }
    if (!done && !safeRender(target, progressAt(target, position))) return;
    if (!fire(onUpdate, "onUpdate")) return;
    if (done) {
        completedLoops = loops;
        if (!fire(onStepComplete, "onStepComplete")) return;
        if (completeFired) return;
        completeFired = true;
        fire(onComplete, "onComplete");
    }
}

void TweenCore::rewind() {
    if (killed) return;
    time = 0;
    completedLoops = 0;
    completeFired = false;
    if (started && !rewindTimeline()) safeRender(0, progressAt(0, 0));
}

void TweenCore::discard(bool silent) {
    if (killed) return;
    killed = true;
    discardChildren(silent);
    auto last = std::move(onKill);
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    if (!silent && last) {
        try {
            last();
        } catch (const std::exception& e) {
            logFailure("onKill", e);
        }
    }
}

// A callback of the jump may kill the tween again (complete it from its own onUpdate, or kill every
// tween of its target from onComplete): that inner kill does nothing, since this one is about to
// discard the tween, so nothing recurses and onComplete runs once.
void TweenCore::kill(bool complete) {
    if (killed || parent || jumping) return;
    if (complete && !endless() && !jumping) {
        jumping = true;
        goTo(span(), true);
        jumping = false;
    }
    discard(false);
}

void TweenCore::makeFrom(bool) {}
void TweenCore::makeRelative(bool) {}

// ---- sequences ----

bool SequenceCore::editable(const char* what) const {
    if (killed) return false;
    if (started || time > 0) {
        Log::warning("{} on a sequence of {} that has already started is ignored", what, target.describe());
        return false;
    }
    return true;
}

bool SequenceCore::insert(double at, const std::shared_ptr<TweenCore>& child) {
    if (!editable("adding a tween")) return false;
    if (!child || child->killed) return false;
    if (child.get() == this || child->parent || child->started || child->time > 0) {
        Log::warning("a tween of {} that is playing or already in a sequence cannot join another",
                     child->target.describe());
        return false;
    }
    if (child->endless()) {
        Log::warning("an endless tween of {} plays its loop once inside a sequence",
                     child->target.describe());
        child->loops = 1;
    }
    child->parent = this;
    at = std::max(0.0, at);
    Item item{at, child, nullptr};
    auto pos =
        std::upper_bound(items_.begin(), items_.end(), at, [](double t, const Item& i) { return t < i.at; });
    items_.insert(pos, std::move(item));
    lastInsertAt_ = at;
    setEnd(std::max(end_, at + child->span()));
    return true;
}

void SequenceCore::insertCallback(double at, std::function<void()> fn) {
    if (!editable("adding a callback")) return;
    at = std::max(0.0, at);
    auto pos =
        std::upper_bound(items_.begin(), items_.end(), at, [](double t, const Item& i) { return t < i.at; });
    items_.insert(pos, Item{at, nullptr, std::move(fn)});
    setEnd(std::max(end_, at));
}

void SequenceCore::shift(double seconds) {
    if (!editable("prepending")) return;
    for (auto& item : items_)
        item.at += seconds;
    lastInsertAt_ += seconds;
    setEnd(end_ + seconds);
}

void SequenceCore::setEnd(double end) {
    end_ = std::max(0.0, end);
    duration = float(end_);
}

void SequenceCore::makeFrom(bool) {
    Log::warning("from() does not apply to a sequence of {}", target.describe());
}

void SequenceCore::makeRelative(bool) {
    Log::warning("relative() does not apply to a sequence of {}", target.describe());
}

void SequenceCore::render(int, float progress) {
    moveTo(double(progress) * end_);
}

void SequenceCore::beginLoop(int) {
    if (loopType != LoopType::Yoyo) rewindTimeline();
}

bool SequenceCore::rewindTimeline() {
    // Backwards, so that of two children on one value the earlier one's start shows last.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->tween && it->tween->target.alive()) it->tween->rewind();
    playhead_ = 0;
    loopFresh_ = true;
    return true;
}

void SequenceCore::discardChildren(bool silent) {
    for (auto& item : items_)
        if (item.tween) item.tween->discard(silent || !item.tween->target.alive());
}

// The item's tween while it can still play; one whose target is gone is dropped without a word.
TweenCore* SequenceCore::playable(Item& item) {
    TweenCore& child = *item.tween;
    if (child.killed) return nullptr;
    if (!child.target.alive()) {
        child.discard(true);
        return nullptr;
    }
    return &child;
}

void SequenceCore::moveTo(double to) {
    const double from = playhead_;
    playhead_ = to;
    if (to >= from) {
        const bool fresh = loopFresh_;
        loopFresh_ = false;
        for (auto& item : items_) {
            if (item.at > to) break;
            if (item.tween) {
                if (auto* child = playable(item)) child->goTo(std::min(to - item.at, item.span()));
            } else if (item.at > from || (fresh && item.at == from)) {
                if (!fire(item.callback, "sequence callback")) return;
            }
            if (killed) return;
        }
    } else {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            auto& item = *it;
            if (item.at > from) continue;
            if (item.tween) {
                if (auto* child = playable(item)) child->goTo(std::clamp(to - item.at, 0.0, item.span()));
            } else if (item.at >= to && item.at < from) {
                if (!fire(item.callback, "sequence callback")) return;
            }
            if (killed) return;
        }
    }
}

} // namespace engine::detail
