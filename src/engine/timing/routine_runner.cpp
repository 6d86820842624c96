/*
 * Drives routines from their first resume to the destruction of their frames. Starting a routine
 * runs it up to its first wait; after that, each pass follows an entry to its innermost child,
 * tests that child's wait and resumes it. An ended routine leaves an entry with an empty root,
 * which the pass sweeps out at its end. The entry being resumed is kept in current_, so that a
 * stop from inside it can be put off.
 */
#include "engine/timing/routine_runner.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/timing/time.h"

#include <algorithm>

namespace engine {
RoutineRunner::~RoutineRunner() {
    for (auto& e : entries_)
        destroyChain(e->root);
}

RoutineId RoutineRunner::start(Component& owner, Routine routine) {
    auto handle = routine.release();
    if (!handle) return {};
    handle.promise().runner = this;
    // Counting up before use makes the first id 1, so 0 stays free to mean no routine.
    auto entry = std::make_unique<Entry>(Entry{RoutineId{++nextId_}, &owner, owner.lifetime(), handle});
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    Entry* outer = std::exchange(current_, &e);
    advance(e, handle);
    current_ = outer;
    if (e.stopped || !e.root) finish(e);
    return e.root ? e.id : RoutineId{};
}

void RoutineRunner::stop(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id && !e->stopped) {
            e->stopped = true;
            // The entry in current_ is only marked, because destroying a coroutine that is not
            // suspended is undefined. Once advance() returns, start() or resumeDue() finishes it.
            if (current_ != e.get()) finish(*e);
        }
}

void RoutineRunner::stopAll(const Component& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner && !e->stopped) {
            e->stopped = true;
            if (current_ != e.get()) finish(*e);
        }
}

bool RoutineRunner::running(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](auto& e) { return e->id == id && e->root; });
}

bool RoutineRunner::ready(const RoutineWait& w) const {
    switch (w.kind) {
    case RoutineWait::Kind::NextFrame:
        return time_.frameCount > w.frame;
    case RoutineWait::Kind::Frames:
        return time_.frameCount >= w.frame + w.frames;
    case RoutineWait::Kind::ScaledSeconds:
        // A wait of 0.1f begun at clock 0 is due slightly above 0.1; the tolerance lets it end on
        // the sixth step instead of the seventh.
        return time_.frameCount > w.frame && time_.scaledTime + Time::dueTolerance >= w.due;
    case RoutineWait::Kind::RealSeconds:
        return time_.frameCount > w.frame && time_.unscaledTime + Time::dueTolerance >= w.due;
    case RoutineWait::Kind::Until:
        return time_.frameCount > w.frame && w.until && w.until();
    case RoutineWait::Kind::Child:
        return false;
    }
    return false;
}

bool RoutineRunner::advance(Entry& entry, Routine::Handle leaf) {
    for (;;) {
        leaf.resume();
        auto& p = leaf.promise();
        // A child's error is not logged here: the child counts as done, and its parent's
        // await_resume() rethrows the error when the loop resumes the parent.
        if (p.error && leaf == entry.root) {
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& ex) {
                Log::error("routine of {} failed: {}", describe(*entry.owner), ex.what());
            }
            entry.stopped = true;
            return false;
        }
        if (!leaf.done()) return true;
        if (leaf == entry.root) {
            entry.stopped = true;
            return false;
        }
        // A child ended: its parent goes on in the same step.
        auto parent = p.parent;
        parent.promise().child = {};
        leaf = parent;
    }
}

void RoutineRunner::resumeDue() {
    // With the count fixed first, routines started meanwhile wait for the next pass. Entries are
    // allocated one by one, so e stays valid when entries_ grows.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || !e.root) continue;
        if (!*e.ownerAlive) {
            e.stopped = true;
            finish(e);
            continue;
        }
        auto leaf = e.root;
        while (leaf.promise().child)
            leaf = leaf.promise().child;
        if (!ready(leaf.promise().wait)) continue;
        Entry* outer = std::exchange(current_, &e);
        advance(e, leaf);
        current_ = outer;
        if (e.stopped) finish(e);
    }
    std::erase_if(entries_, [](auto& e) { return !e->root; });
}

void RoutineRunner::finish(Entry& entry) {
    destroyChain(entry.root);
    entry.root = {};
}

void RoutineRunner::destroyChain(Routine::Handle root) {
    // Destroying the root frame destroys the awaited child routines it holds.
    if (root) root.destroy();
}

} // namespace engine
