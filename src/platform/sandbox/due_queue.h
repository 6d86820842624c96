#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// The clock of a desktop stand-in: work due after a delay runs when the bundle's step has moved the
// clock past it, on the main thread and never inside the call that queued it (a delay of 0 waits
// for the next step).
class DueQueue {
public:
    void after(double seconds, std::function<void()> fire) {
        due_.emplace_back(now_ + std::max(0.0, seconds) + 1e-9, std::move(fire));
    }
    void advance(double seconds) {
        now_ += seconds;
        std::vector<std::function<void()>> ready;
        for (auto it = due_.begin(); it != due_.end();)
            if (it->first <= now_) {
                ready.push_back(std::move(it->second));
                it = due_.erase(it);
            } else {
                ++it;
            }
        for (auto& fire : ready)
            fire();
    }
    double now() const { return now_; }

private:
    double now_ = 0;
    std::vector<std::pair<double, std::function<void()>>> due_;
};

} // namespace platform
