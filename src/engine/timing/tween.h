#pragma once

// world.h needs Node complete for its Scene.
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/timing/tween_core.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// A handle to a tween: a change of one value toward an end value over a duration, with an easing.
//
//   tween::scale(button, 1.1f, 0.4f).ease(Ease::OutBack).loops(-1, LoopType::Yoyo).delay(0.2f);
//
// Rules every tween keeps:
// - It starts playing at once, but nothing of it runs inside the call that makes it: it first moves
//   in the tween phase of the step, by the time that passed since it was made (so a 1 s tween made
//   during a step ends 60 steps later, like a 1 s delayed call).
// - It runs on scaled time (frozen at time scale 0) unless unscaled(); the easing is OutQuad unless
//   set. It reads its start value when its delay ends, and leftover time carries into the next step
//   and the next loop. A tween of length 0 still completes and runs its callbacks.
// - It dies silently with its target (no callback runs) and goes on while the target is inactive.
// - Once it has finished or been killed it is discarded: every handle to it becomes inert, and
//   calls on it do nothing. A tween inside a sequence is controlled through its sequence.
//
// Callbacks: onStart once, when the delay is over; onUpdate after each move; onStepComplete at the
// end of each loop; onComplete at the end of the last loop; onKill last, when the tween is
// discarded, whether it finished or was killed.
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<detail::TweenCore>& core) : core_(core) {}

    // ---- settings (set them before the tween starts) ----
    Tween& ease(Ease ease);
    // Back takes an overshoot; Elastic an amplitude and a period.
    Tween& ease(Ease ease, float overshootOrAmplitude, float period = 0);
    // A curve from normalised time (0..1) to progress in place of an easing.
    Tween& ease(AnimationCurve curve);
    Tween& delay(Seconds delay);
    // count: -1 for without end.
    Tween& loops(int count, LoopType type = LoopType::Restart);
    Tween& yoyoForever() { return loops(-1, LoopType::Yoyo); }
    // Runs on unscaled time, also at time scale 0.
    Tween& unscaled(bool unscaled = true);
    // Plays this tween faster or slower.
    Tween& speed(float factor);
    // Jumps to the given value now and tweens back to the present one. Relative: the given value is
    // an offset from the present one.
    Tween& from(bool relative = false);
    // The end is the start plus the given value (read when the delay ends).
    Tween& relative(bool relative = true);
    Tween& id(std::string id);

    Tween& onStart(std::function<void()> fn);
    Tween& onUpdate(std::function<void()> fn);
    Tween& onStepComplete(std::function<void()> fn);
    Tween& onComplete(std::function<void()> fn);
    Tween& onKill(std::function<void()> fn);

    // ---- control (at once) ----
    // Stops the tween for good. With complete it first jumps to its end values and runs onComplete
    // (an endless tween is not moved); onKill runs in both cases.
    void kill(bool complete = false);
    // Jumps to the end, runs onComplete and onKill. Does nothing to an endless tween.
    void complete();
    void pause();
    void play();
    // Back to the start (delay included) and playing; start values read before are kept.
    void restart();

    // ---- state ----
    bool isActive() const;
    bool isPlaying() const;
    // Seconds played since the delay ended, loops included.
    float elapsed() const;
    // Seconds of one loop.
    float duration() const;
    int completedLoops() const;

    explicit operator bool() const { return isActive(); }
    std::shared_ptr<detail::TweenCore> core() const;

protected:
    std::weak_ptr<detail::TweenCore> core_;
};

// A handle to a sequence: a timeline of tweens, intervals and callbacks that plays as one tween (its
// own easing is Linear unless set). Build it before it starts, in the call that makes it; the
// children it takes belong to it from then on.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

    // Plays the tween after everything already in the sequence.
    Sequence& append(const Tween& tween);
    // Plays the tween first and moves everything else later by its length.
    Sequence& prepend(const Tween& tween);
    // Plays the tween together with the one added last.
    Sequence& join(const Tween& tween);
    // Plays the tween at this time of the sequence.
    Sequence& insert(Seconds at, const Tween& tween);
    Sequence& appendInterval(Seconds interval);
    Sequence& prependInterval(Seconds interval);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(Seconds at, std::function<void()> fn);

private:
    std::shared_ptr<detail::SequenceCore> sequence() const;
};

// Owns the running tweens of a world and moves them in the tween phase of each step, in the order
// they were made.
class TweenSystem final : public System {
public:
    explicit TweenSystem(World& world) : world_(world) {}
    ~TweenSystem() override;

    void step(StepPhase phase) override;

    // Starts a tween made by one of the tween:: functions.
    Tween launch(std::shared_ptr<detail::TweenCore> tween);
    int killAll(const void* targetKey, bool complete);
    int killById(std::string_view id, bool complete);
    bool isTweening(const void* targetKey) const;
    // Tweens playing or waiting at top level (children of sequences are not counted).
    std::size_t activeCount() const;

private:
    World& world_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

namespace tween {

// Tweens any value that a getter reads and a setter writes: float, double, Vec2, Vec3, Vec4, Color
// or an integer (blended as a double and rounded, for coin count-ups).
//   tween::to(image, [image] { return image->color(); }, [image](Color c) { image->setColor(c); }, red,
//   0.3f);
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
    requires detail::Tweenable<T> && std::is_invocable_v<Setter, T>
Tween to(TweenTarget target, Getter getter, Setter setter, std::type_identity_t<T> end, Seconds duration) {
    World& world = target.world();
    auto core =
        std::make_shared<detail::ValueTween<T>>(std::move(target), std::function<T()>(std::move(getter)),
                                                std::function<void(T)>(std::move(setter)), end);
    core->duration = duration.value;
    return world.system<TweenSystem>().launch(std::move(core));
}

// Tweens a plain value from `from` to `to`, handing each step's value to the callback.
template <class T>
    requires detail::Tweenable<T>
Tween value(TweenTarget owner, T from, std::type_identity_t<T> to, Seconds duration,
            std::type_identity_t<std::function<void(T)>> onValue) {
    World& world = owner.world();
    auto core = std::make_shared<detail::ValueTween<T>>(std::move(owner), nullptr, std::move(onValue), to);
    core->startAt(from);
    core->duration = duration.value;
    return world.system<TweenSystem>().launch(std::move(core));
}

// A new, empty sequence that dies with its owner (or, with a world, with nothing).
Sequence sequence(TweenTarget owner);
Sequence sequence(World& world = World::current());

// Kills every top-level tween of the target; returns how many.
int killAll(const TweenTarget& target, bool complete = false);
// Kills every top-level tween with this id.
int kill(std::string_view id, bool complete = false, World& world = World::current());
bool isTweening(const TweenTarget& target);

} // namespace tween
} // namespace engine
