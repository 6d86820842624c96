#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// The phone's UI thread, where the outside services' own code runs: one worker that runs posted work
// in the order it was posted. Posting never waits for the work, and the work never waits for the
// game's main thread, so the main thread may block on an answer that the work gives.
//
// In the inline form (for deterministic tests) posted work runs at once on the posting thread.
// Work that throws is logged and the worker goes on. The worker lives until the bundle that owns it
// is destroyed, after every game object, so work posted by a clean-up still runs; whatever is still
// queued then runs before the worker ends.
class UiThread {
public:
    enum class Mode { Threaded, Inline };

    explicit UiThread(Mode mode = Mode::Threaded);
    ~UiThread();
    UiThread(const UiThread&) = delete;
    UiThread& operator=(const UiThread&) = delete;

    void post(std::function<void()> work);
    // Waits until everything posted so far has run (tests only; never from the worker).
    void drain();

    Mode mode() const { return mode_; }
    bool onWorker() const { return std::this_thread::get_id() == worker_.get_id(); }

private:
    void run();
    static void runGuarded(const std::function<void()>& work);

    Mode mode_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace platform
