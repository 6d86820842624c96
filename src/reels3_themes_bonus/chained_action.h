#pragma once

#include <functional>
#include <utility>

namespace reels3 {

// Appends `next` to the continuation in `slot`: both run, in that order, when the slot is run.
inline void chainAction(std::function<void()>& slot, std::function<void()> next) {
    if (!slot) {
        slot = std::move(next);
        return;
    }
    slot = [first = std::move(slot), second = std::move(next)] {
        first();
        second();
    };
}

} // namespace reels3
