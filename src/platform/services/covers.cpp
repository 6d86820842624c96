/*
 * Keeps the open pages as a stack behind one mutex. Opening pushes a page, and a press looks only
 * at the last one, whose button decides whether it pops. Each change to the stack raises a
 * revision counter.
 */
#include "platform/services/covers.h"

#include <algorithm>

namespace platform {

std::uint64_t Covers::open(Cover cover, Pressed pressed) {
    std::lock_guard lock(mutex_);
    cover.id = nextId_++;
    auto id = cover.id;
    open_.push_back({std::move(cover), std::move(pressed)});
    ++revision_;
    return id;
}

bool Covers::press(std::string_view button) {
    Pressed pressed;
    {
        std::lock_guard lock(mutex_);
        if (open_.empty()) return false;
        auto& top = open_.back();
        auto& buttons = top.cover.buttons;
        auto it = std::find_if(buttons.begin(), buttons.end(), [&](auto& b) { return b.name == button; });
        if (it == buttons.end()) return false;
        // Copied, not referenced: pop_back below destroys the entry, yet the handler still has to
        // run once the lock is released.
        pressed = top.pressed;
        if (it->closes) {
            open_.pop_back();
            ++revision_;
        }
    }
    // Outside the lock: the service may open another page in answer.
    if (pressed) pressed(button);
    return true;
}

void Covers::close(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    // An id that a press already closed erases nothing, so the revision stays as it was.
    if (std::erase_if(open_, [id](auto& e) { return e.cover.id == id; })) ++revision_;
}

bool Covers::anyOpen() const {
    std::lock_guard lock(mutex_);
    return !open_.empty();
}

std::optional<Covers::Cover> Covers::top() const {
    std::lock_guard lock(mutex_);
    if (open_.empty()) return std::nullopt;
    return open_.back().cover;
}

std::uint64_t Covers::revision() const {
    std::lock_guard lock(mutex_);
    return revision_;
}

} // namespace platform
