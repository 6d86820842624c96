#pragma once

#include <functional>
#include <utility>

namespace commerce {

// The one-shot continuation an offer holds while it is open: what resumes the machine when the
// offer chain ends. Running it clears it first, so it runs at most once even if it reaches this
// offer again; taking it leaves nothing behind, for handing it to the next offer.
class Continuation {
public:
    using Function = std::function<void()>;

    Continuation() = default;
    explicit Continuation(Function fn) : fn_(std::move(fn)) {}

    // Holds `fn` after whatever is held already (both run, in that order).
    void add(Function fn) {
        if (!fn) return;
        if (!fn_) {
            fn_ = std::move(fn);
            return;
        }
        fn_ = [first = std::move(fn_), second = std::move(fn)] {
            first();
            second();
        };
    }
    void add(Continuation&& other) { add(other.take()); }

    explicit operator bool() const { return bool(fn_); }
    Function take() { return std::exchange(fn_, nullptr); }
    void run() {
        if (auto fn = take()) fn();
    }
    void clear() { fn_ = nullptr; }

private:
    Function fn_;
};

} // namespace commerce
