/*
 * Runs posted work either at once on the caller's thread or on one worker that takes it from a
 * queue guarded by a mutex. post wakes the worker, run executes one item at a time, and drain
 * sleeps until the queue is empty and no item is running.
 */
#include "platform/services/ui_thread.h"

#include "engine/core/log.h"

#include <exception>

namespace platform {

UiThread::UiThread(Mode mode) : mode_(mode) {
    if (mode_ == Mode::Threaded) worker_ = std::thread([this] { run(); });
}

UiThread::~UiThread() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void UiThread::post(std::function<void()> work) {
    if (!work) return;
    if (mode_ == Mode::Inline) {
        runGuarded(work);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void UiThread::drain() {
    if (mode_ == Mode::Inline) return;
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void UiThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return; // stopping, and nothing left to run
        auto work = std::move(queue_.front());
        queue_.pop_front();
        // The item has left the queue but not finished; without this mark drain would return too
        // early.
        busy_ = true;
        // Unlocked while it runs, so the work may itself call post without deadlocking.
        lock.unlock();
        runGuarded(work);
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

void UiThread::runGuarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        engine::Log::warning("work on the UI thread failed: {}", e.what());
    }
}

} // namespace platform
