#include "engine/timing/delayed_calls.h"

#include "engine/scene/component.h"
#include "engine/timing/time.h"

#include <algorithm>
#include <queue>

namespace engine {
void DelayedCalls::schedule(const Component& owner, std::string name, double due, double interval,
                            std::function<void()> fn) {
    calls_.push_back({&owner, owner.lifetime(), std::move(name), due, interval, nextOrder_++, std::move(fn)});
}

void DelayedCalls::cancel(const Component& owner) {
    for (auto& c : calls_)
        if (c.owner == &owner) c.cancelled = true;
}

void DelayedCalls::cancel(const Component& owner, std::string_view name) {
    for (auto& c : calls_)
        if (c.owner == &owner && c.name == name) c.cancelled = true;
}

bool DelayedCalls::pending(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == &owner && c.name == name; });
}

void DelayedCalls::run(double now) {
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !*c.ownerAlive; });
    const std::uint64_t scheduledBefore = nextOrder_;
    // Due calls in order of due time, ties in scheduling order. A repeat that is due again within
    // this step (an interval shorter than the step, or a fast time scale) goes back into the queue,
    // so it keeps its rate instead of falling behind.
    using Due = std::pair<double, std::uint64_t>;
    std::priority_queue<Due, std::vector<Due>, std::greater<>> due;
    for (const auto& c : calls_)
        if (c.order < scheduledBefore && c.due <= now + Time::dueTolerance) due.emplace(c.due, c.order);
    constexpr int mostCallsInOneStep = 10'000;
    for (int ran = 0; !due.empty() && ran < mostCallsInOneStep; ++ran) {
        auto [when, order] = due.top();
        due.pop();
        auto it = std::find_if(calls_.begin(), calls_.end(),
                               [order = order](const Call& c) { return c.order == order; });
        if (it == calls_.end() || it->cancelled || !*it->ownerAlive) continue;
        auto fn = it->fn;
        const Component* owner = it->owner;
        std::string name = it->name;
        if (it->interval > 0) {
            it->due += it->interval;
            if (it->due <= now + Time::dueTolerance) due.emplace(it->due, order);
        } else if (it->interval == 0) {
            it->due = now + Time::stepSeconds / 2; // every step
        } else {
            it->cancelled = true;
        }
        const_cast<Component*>(owner)->guarded(name.c_str(), fn);
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

} // namespace engine
