#include "engine/timing/delayed_calls.h"

#include "engine/scene/component.h"
#include "engine/timing/time.h"

#include <algorithm>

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
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const auto& c : calls_)
        if (c.order < scheduledBefore && c.due <= now + Time::dueTolerance) due.emplace_back(c.due, c.order);
    std::sort(due.begin(), due.end());
    for (auto [when, order] : due) {
        auto it =
            std::find_if(calls_.begin(), calls_.end(), [order](const Call& c) { return c.order == order; });
        if (it == calls_.end() || it->cancelled || !*it->ownerAlive) continue;
        auto fn = it->fn;
        const Component* owner = it->owner;
        std::string name = it->name;
        if (it->interval >= 0)
            it->due += it->interval > 0 ? it->interval : (now - it->due) + 1e-6;
        else
            it->cancelled = true;
        const_cast<Component*>(owner)->guarded(name.c_str(), fn);
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

} // namespace engine
