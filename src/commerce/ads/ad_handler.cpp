/*
 * Queues callbacks under a mutex from any thread and runs them from onUpdate, first in, first out,
 * until the queue is empty.
 */
#include "commerce/ads/ad_handler.h"

#include "engine/scene/node.h"

#include <deque>
#include <mutex>

namespace commerce::ConfigUtility {

namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> callbacks;
};

Queue& executeOnMainThreadQueue() {
    static Queue queue;
    return queue;
}

} // namespace

void AdHandler::ExecuteOnMainThread(std::function<void()> callback) {
    auto& q = executeOnMainThreadQueue();
    std::lock_guard lock(q.mutex);
    q.callbacks.push_back(std::move(callback));
}

void AdHandler::RemoveFromParent() {
    engine::destroy(engine::Ref<AdHandler>(this));
}

void AdHandler::onUpdate() {
    auto& q = executeOnMainThreadQueue();
    // Takes one callback at a time, so work queued by a running callback still runs in this same
    // update; work that always queues itself again would never let the loop end.
    for (;;) {
        std::function<void()> next;
        {
            std::lock_guard lock(q.mutex);
            if (q.callbacks.empty()) return;
            next = std::move(q.callbacks.front());
            q.callbacks.pop_front();
        }
        // Outside the lock, so the work may queue more.
        if (next) next();
    }
}

} // namespace commerce::ConfigUtility
