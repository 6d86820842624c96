#pragma once

#include "engine/core/ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// Named delayed and repeating calls on scaled time, owned by a component. A call never runs inside
// the call that schedules it; due calls run in order of due time, ties in scheduling order. Repeats
// are scheduled from the previous due time, so they never drift. Calls go on while their node is
// inactive, and die with their component.
class DelayedCalls {
public:
    void schedule(const Component& owner, std::string name, double due, double interval,
                  std::function<void()> fn);
    void cancel(const Component& owner);
    void cancel(const Component& owner, std::string_view name);
    bool pending(const Component& owner, std::string_view name) const;

    // Runs every call that is due at `now` and was scheduled before this run began.
    void run(double now);

    std::size_t size() const { return calls_.size(); }

private:
    struct Call {
        const Component* owner;
        std::shared_ptr<bool> ownerAlive;
        std::string name;
        double due;
        double interval; // negative: runs once
        std::uint64_t order;
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    std::uint64_t nextOrder_ = 0;
    bool running_ = false;
};

} // namespace engine
