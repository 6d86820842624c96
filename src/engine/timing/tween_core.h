#pragma once

#include "engine/core/math.h"
#include "engine/timing/tween_curve.h"
#include "engine/timing/tween_ease.h"
#include "engine/timing/tween_target.h"

#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The machinery behind Tween handles. Game code never touches it: it uses the handles and the
// functions in tween.h.
namespace engine::detail {

// One running tween: its settings, its clock and its callbacks. The clock counts from the first
// play, delay included: it waits out the delay, reads its start value (begin), then renders loop
// after loop. Subclasses say how a progress value becomes a change in the target.
class TweenCore {
public:
    explicit TweenCore(TweenTarget target) : target(std::move(target)) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // ---- settings ----
    TweenTarget target;
    float duration = 0; // one loop, seconds
    float delay = 0;
    Ease ease = Ease::OutQuad;
    EaseShape shape;
    std::shared_ptr<const AnimationCurve> curve; // replaces the easing when set
    int loops = 1;                               // -1: without end
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    float speed = 1;
    std::string id;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // ---- state ----
    bool playing = true;
    bool started = false;       // the delay is over and the start value was read
    bool killed = false;        // discarded: every handle to it is inert
    bool jumping = false;       // a kill with completion is jumping to the end right now
    bool completeFired = false; // onComplete ran for the present play
    TweenCore* parent = nullptr;
    double time = 0; // since the first play, delay included
    int completedLoops = 0;
    double markScaled = 0, markUnscaled = 0; // clock readings at the last step

    bool endless() const { return loops < 0; }
    // Delay plus all loops; infinite for an endless tween.
    double span() const;
    double activeTime() const { return time > delay ? time - delay : 0.0; }
    bool finished() const { return started && !endless() && completedLoops >= loops; }

    // Moves the clock to `to`. Forward moves run the callbacks on the way; backward moves (a sequence
    // playing backwards) only set values. A jump goes straight to the end state (completion).
    void goTo(double to, bool jump = false);
    // Back to the start of the clock; values go back to the start once they were read.
    void rewind();
    // Ends the tween for good; onKill runs unless it is silent. Every callback is dropped.
    void discard(bool silent);
    // Kills it from a handle; with complete it first jumps to the end (endless tweens stay put).
    void kill(bool complete);

    // Runs a callback at the edge of engine code; false once the tween is gone afterwards.
    bool fire(const std::function<void()>& fn, const char* what);
    void logFailure(const char* what, const std::exception& e) const;

    // From handles: jump to the given value and tween back to the present one; end = start + value.
    virtual void makeFrom(bool relative);
    virtual void makeRelative(bool relative);

protected:
    // Reads the start value once the delay is over.
    virtual void begin() {}
    // Shows the state at this eased progress of the given loop.
    virtual void render(int loop, float progress) = 0;
    // A new loop begins (sequences rewind their children here).
    virtual void beginLoop(int) {}
    // Rewinds a timeline's children; false when the tween has none and shows its start instead.
    virtual bool rewindTimeline() { return false; }
    virtual void discardChildren(bool) {}

private:
    float progressAt(int loop, double position) const;
    bool safeBegin();
    bool safeRender(int loop, float progress);
};

// How each value type is stored and blended. Integers blend as doubles and round on the way out, so
// a count-up of a large coin amount is exact at both ends.
template <class T>
struct TweenValue {
    using Store = T;
    using Scalar = float;
    static Store in(const T& v) { return v; }
    static T out(const Store& s) { return s; }
};
template <>
struct TweenValue<double> {
    using Store = double;
    using Scalar = double;
    static double in(double v) { return v; }
    static double out(double s) { return s; }
};
template <>
struct TweenValue<Color> {
    using Store = Vec4;
    using Scalar = float;
    static Vec4 in(const Color& c) { return {c.r, c.g, c.b, c.a}; }
    static Color out(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }
};
template <std::integral T>
struct TweenValue<T> {
    using Store = double;
    using Scalar = double;
    static double in(T v) { return double(v); }
    static T out(double s) { return T(std::llround(s)); }
};

template <class T>
concept Tweenable = requires(typename TweenValue<T>::Store a, typename TweenValue<T>::Store b,
                             typename TweenValue<T>::Scalar k) {
    { a + b };
    { a - b };
    { a* k };
};

// A tween of one value through a getter and a setter.
template <Tweenable T>
class ValueTween final : public TweenCore {
public:
    using Traits = TweenValue<T>;
    using Store = typename Traits::Store;
    using Scalar = typename Traits::Scalar;

    ValueTween(TweenTarget target, std::function<T()> get, std::function<void(T)> set, T end)
        : TweenCore(std::move(target)), get_(std::move(get)), set_(std::move(set)), given_(Traits::in(end)) {}

    // A fixed start instead of reading the getter (plain value tweens).
    void startAt(T value) { fixedStart_ = Traits::in(value); }
    // Adjusts the end once the start is known (the shortest turn of a rotation).
    void adjustEnd(std::function<Store(Store, Store)> fn) { adjust_ = std::move(fn); }

    void makeFrom(bool relative) override {
        Store now = get_ ? Traits::in(get_()) : fixedStart_.value_or(Store{});
        end_ = now;
        start_ = relative ? now + given_ : given_;
        fromApplied_ = true;
        if (set_) set_(Traits::out(start_));
    }
    void makeRelative(bool relative) override { relative_ = relative; }

protected:
    void begin() override {
        if (!fromApplied_) {
            start_ = fixedStart_ ? *fixedStart_ : Traits::in(get_());
            end_ = relative_ ? start_ + given_ : given_;
        }
        if (adjust_) end_ = adjust_(start_, end_);
        change_ = end_ - start_;
    }
    void render(int loop, float progress) override {
        Scalar k = loopType == LoopType::Incremental ? Scalar(loop) + Scalar(progress) : Scalar(progress);
        Store v = start_ + change_ * k;
        set_(Traits::out(v));
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    Store given_;
    Store start_{}, end_{}, change_{};
    std::optional<Store> fixedStart_;
    std::function<Store(Store, Store)> adjust_;
    bool relative_ = false;
    bool fromApplied_ = false;
};

// A tween of a Vec3 that swings about its start value along a wave made when it begins (punch and
// shake). The wave is 0 at both ends, so the value comes back exactly.
class WaveTween final : public TweenCore {
public:
    using Wave = std::function<Vec3(float)>;
    using WaveMaker = std::function<Wave()>;

    WaveTween(TweenTarget target, std::function<Vec3()> get, std::function<void(Vec3)> set, WaveMaker make)
        : TweenCore(std::move(target)), get_(std::move(get)), set_(std::move(set)), make_(std::move(make)) {}

protected:
    void begin() override {
        start_ = get_();
        wave_ = make_();
    }
    void render(int, float progress) override { set_(start_ + wave_(progress)); }

private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    WaveMaker make_;
    Wave wave_;
    Vec3 start_{};
};

// A timeline of tweens and callbacks. Its children belong to it: they play when its playhead passes
// them and are discarded with it.
class SequenceCore final : public TweenCore {
public:
    explicit SequenceCore(TweenTarget target) : TweenCore(std::move(target)) { ease = Ease::Linear; }

    // False (with a warning) when the child cannot join: already started, owned or endless.
    bool insert(double at, const std::shared_ptr<TweenCore>& child);
    void insertCallback(double at, std::function<void()> fn);
    // Moves everything later by `seconds` (prepend).
    void shift(double seconds);
    void extend(double seconds) { setEnd(end_ + seconds); }
    double end() const { return end_; }
    double lastInsertAt() const { return lastInsertAt_; }
    bool editable(const char* what) const;

    void makeFrom(bool) override;
    void makeRelative(bool) override;

protected:
    void render(int loop, float progress) override;
    void beginLoop(int loop) override;
    bool rewindTimeline() override;
    void discardChildren(bool silent) override;

private:
    struct Item {
        double at;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        double span() const { return tween ? tween->span() : 0.0; }
    };
    void setEnd(double end);
    void moveTo(double to);
    static TweenCore* playable(Item& item);

    std::vector<Item> items_; // by start time, ties in insertion order
    double end_ = 0;
    double lastInsertAt_ = 0;
    double playhead_ = 0;
    bool loopFresh_ = true; // callbacks at the playhead's place still fire
};

} // namespace engine::detail
