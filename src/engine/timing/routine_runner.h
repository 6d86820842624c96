#pragma once

#include "engine/timing/routine.h"
#include "engine/timing/time.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;

// Identifies one started routine; stopping an ended routine does nothing.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

// Owns the running routines of a world and resumes them once a step, in start order.
class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time) : time_(time) {}
    ~RoutineRunner();

    // Runs the routine up to its first wait; it is kept only when it has not ended by then.
    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    bool running(RoutineId id) const;

    // Resumes every routine whose wait is over (routines started during this call wait a frame).
    void resumeDue();

    const Time& time() const { return time_; }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        RoutineId id;
        Component* owner;
        std::shared_ptr<bool> ownerAlive;
        Routine::Handle root;
        bool stopped = false;
        int running = 0; // frames of this routine on the stack right now; stop then only marks it
    };

    // Whether the wait is over; a condition that throws stops the routine (logged).
    bool ready(Entry& entry, RoutineWait& wait);
    // Resumes one coroutine of the entry's chain and unwinds ended children. False once the entry ended.
    bool advance(Entry& entry, Routine::Handle leaf);
    void finish(Entry& entry);
    void stopEntry(Entry& entry);
    void destroyChain(Routine::Handle root);

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 0;
};

} // namespace engine
