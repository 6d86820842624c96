#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace commerce::ConfigUtility {

// A multicast callback that any thread may subscribe to, unsubscribe from and raise: the ad
// library calls back on threads of its own. A raise takes the list as it is at that moment and
// calls the handlers outside the lock, in subscription order, on the raising thread.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id add(Handler handler) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>(*handlers_);
        next->emplace_back(++lastId_, std::move(handler));
        handlers_ = std::move(next);
        return lastId_;
    }
    void remove(Id id) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>(*handlers_);
        std::erase_if(*next, [id](auto& entry) { return entry.first == id; });
        handlers_ = std::move(next);
    }
    bool empty() const {
        std::lock_guard lock(mutex_);
        return handlers_->empty();
    }
    void raise(Args... args) const {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (auto& entry : *snapshot)
            entry.second(args...);
    }

private:
    using List = std::vector<std::pair<Id, Handler>>;
    mutable std::mutex mutex_;
    std::shared_ptr<const List> handlers_ = std::make_shared<List>();
    Id lastId_ = 0;
};

} // namespace commerce::ConfigUtility
