/*
 * Connects tween handles to the cores that do the work, and steps those cores. The system owns the
 * cores through shared pointers, while a handle holds a weak one and looks it up on each call, so
 * calls on an ended tween fall through. A launched core is moved by step() with the clock time
 * since its last marks, and is discarded once it has finished. A tween put into a sequence gets a
 * parent; from then on the system passes it over and the sequence moves it.
 */
#include "engine/timing/tween.h"

#include "engine/core/log.h"

#include <algorithm>

namespace engine {

// ---- Tween ----

std::shared_ptr<detail::TweenCore> Tween::core() const {
    auto c = core_.lock();
    // A killed core can stay in the system's list until the next sweep, so the flag is tested as
    // well as the pointer.
    return c && !c->killed ? c : nullptr;
}

Tween& Tween::ease(Ease ease) {
    if (auto c = core()) {
        c->ease = ease;
        // progressAt() prefers a curve to the easing, so a curve set earlier would hide the new
        // ease.
        c->curve.reset();
    }
    return *this;
}

Tween& Tween::ease(Ease ease, float overshootOrAmplitude, float period) {
    if (auto c = core()) {
        c->ease = ease;
        c->curve.reset();
        c->shape.overshoot = overshootOrAmplitude;
        c->shape.amplitude = overshootOrAmplitude;
        if (period > 0) c->shape.period = period;
    }
    return *this;
}

Tween& Tween::ease(AnimationCurve curve) {
    if (auto c = core()) c->curve = std::make_shared<const AnimationCurve>(std::move(curve));
    return *this;
}

Tween& Tween::delay(Seconds delay) {
    if (auto c = core()) c->delay = std::max(0.f, delay.value);
    return *this;
}

Tween& Tween::loops(int count, LoopType type) {
    if (auto c = core()) {
        // Any negative count is stored as -1; 0 is kept, which makes the span just the delay.
        c->loops = count < 0 ? -1 : count;
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::unscaled(bool unscaled) {
    if (auto c = core()) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::speed(float factor) {
    // Factor 0 holds the clock still, and negative factors count as 0, so speed cannot play a
    // tween backwards.
    if (auto c = core()) c->speed = std::max(0.f, factor);
    return *this;
}

Tween& Tween::from(bool relative) {
    if (auto c = core()) c->makeFrom(relative);
    return *this;
}

Tween& Tween::relative(bool relative) {
    if (auto c = core()) c->makeRelative(relative);
    return *this;
}

Tween& Tween::id(std::string id) {
    if (auto c = core()) c->id = std::move(id);
    return *this;
}

Tween& Tween::onStart(std::function<void()> fn) {
    if (auto c = core()) c->onStart = std::move(fn);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> fn) {
    if (auto c = core()) c->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::onStepComplete(std::function<void()> fn) {
    if (auto c = core()) c->onStepComplete = std::move(fn);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
    if (auto c = core()) c->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::onKill(std::function<void()> fn) {
    if (auto c = core()) c->onKill = std::move(fn);
    return *this;
}

void Tween::kill(bool complete) {
    // A tween whose target is gone is left to step(), which discards it without callbacks; killing
    // it here would run onKill.
    if (auto c = core(); c && c->target.alive()) c->kill(complete);
}

void Tween::complete() {
    // Endless tweens are filtered out here because kill(true) would still discard them, only
    // without the jump.
    if (auto c = core(); c && c->target.alive() && !c->endless()) c->kill(true);
}

void Tween::pause() {
    // The sequence moves its children without looking at their playing flag, so pausing one would
    // have no effect.
    if (auto c = core(); c && !c->parent) c->playing = false;
}

void Tween::play() {
    if (auto c = core(); c && !c->parent) c->playing = true;
}

void Tween::restart() {
    if (auto c = core(); c && !c->parent && c->target.alive()) {
        // The rewind lets onComplete run again but keeps the started flag, so onStart does not run
        // twice.
        c->rewind();
        c->playing = true;
    }
}

bool Tween::isActive() const {
    auto c = core();
    return c && c->target.alive();
}

bool Tween::isPlaying() const {
    auto c = core();
    return c && c->target.alive() && c->playing;
}

float Tween::elapsed() const {
    auto c = core();
    return c ? float(c->activeTime()) : 0.f;
}

float Tween::duration() const {
    auto c = core();
    return c ? c->duration : 0.f;
}

int Tween::completedLoops() const {
    auto c = core();
    return c ? c->completedLoops : 0;
}

// ---- Sequence ----

std::shared_ptr<detail::SequenceCore> Sequence::sequence() const {
    return std::static_pointer_cast<detail::SequenceCore>(core());
}

Sequence& Sequence::append(const Tween& tween) {
    // The insert widens the sequence to cover the child: at 0.5 s, a single loop of 0.3 s with a
    // delay of 0.1 s moves the end to 0.9 s.
    if (auto s = sequence()) s->insert(s->end(), tween.core());
    return *this;
}

Sequence& Sequence::prepend(const Tween& tween) {
    auto s = sequence();
    auto child = tween.core();
    if (!s || !child || !s->editable("prepending")) return *this;
    // Tested before the shift, so that refusing such a child leaves no gap at the front.
    if (child->parent || child->started || child.get() == s.get()) {
        s->insert(0, child); // refuses it with a warning
        return *this;
    }
    double length = child->span();
    // The span of an endless tween is infinite, but insert() cuts it to one loop, so that is the
    // length to make room for.
    if (child->endless()) length = double(child->delay) + double(child->duration);
    // The shift has to come first, or the new child would be moved along with the others.
    s->shift(length);
    s->insert(0, child);
    return *this;
}

Sequence& Sequence::join(const Tween& tween) {
    // Callbacks do not change the last insert time, so a tween joined after append and
    // appendCallback still starts with the appended tween.
    if (auto s = sequence()) s->insert(s->lastInsertAt(), tween.core());
    return *this;
}

Sequence& Sequence::insert(Seconds at, const Tween& tween) {
    if (auto s = sequence()) s->insert(double(at.value), tween.core());
    return *this;
}

Sequence& Sequence::appendInterval(Seconds interval) {
    // The check is made here for extend(); prependInterval() leaves it to shift(), which checks
    // for itself. Negative intervals count as 0.
    if (auto s = sequence(); s && s->editable("an interval")) s->extend(std::max(0.f, interval.value));
    return *this;
}

Sequence& Sequence::prependInterval(Seconds interval) {
    if (auto s = sequence()) s->shift(std::max(0.f, interval.value));
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    if (auto s = sequence()) s->insertCallback(s->end(), std::move(fn));
    return *this;
}

Sequence& Sequence::insertCallback(Seconds at, std::function<void()> fn) {
    if (auto s = sequence()) s->insertCallback(double(at.value), std::move(fn));
    return *this;
}

// ---- TweenSystem ----

TweenSystem::~TweenSystem() {
    // The world is going away: tweens end without callbacks.
    for (auto& t : tweens_)
        t->discard(true);
}

Tween TweenSystem::launch(std::shared_ptr<detail::TweenCore> tween) {
    const Time& now = world_.time();
    // The marks let the first step move the tween by exactly the time that has passed since this
    // call.
    tween->markScaled = now.scaledTime;
    tween->markUnscaled = now.unscaledTime;
    tweens_.push_back(tween);
    return Tween(std::move(tween));
}

void TweenSystem::step(StepPhase phase) {
    if (phase != StepPhase::Tweens) return;
    const Time& now = world_.time();
    // Tweens made during this pass (in callbacks) first move in the next step.
    auto pass = tweens_;
    // The copied list keeps the loop valid while callbacks launch or kill tweens; those killed or
    // given a parent earlier in the pass are skipped.
    for (auto& t : pass) {
        if (t->killed || t->parent) continue;
        if (!t->target.alive()) {
            t->discard(true);
            continue;
        }
        double scaled = now.scaledTime - t->markScaled;
        double real = now.unscaledTime - t->markUnscaled;
        // Both marks advance even while the tween is paused. After a pause of 2 s, play()
        // therefore goes on by one step instead of jumping 2 s.
        t->markScaled = now.scaledTime;
        t->markUnscaled = now.unscaledTime;
        if (!t->playing) continue;
        t->goTo(t->time + (t->unscaled ? real : scaled) * double(t->speed));
        // A callback inside goTo() may have killed the tween already. Otherwise a finished one is
        // discarded here, which runs onKill last.
        if (!t->killed && t->finished()) t->discard(false);
    }
    // Children can be dropped from this list because their sequence's items share ownership of
    // them.
    std::erase_if(tweens_, [](const auto& t) { return t->killed || t->parent; });
}

int TweenSystem::killAll(const void* targetKey, bool complete) {
    int count = 0;
    // Works on a copy because the callbacks run by kill() may launch tweens and so reallocate
    // tweens_.
    auto all = tweens_;
    for (auto& t : all)
        if (!t->killed && !t->parent && t->target.key() == targetKey && t->target.alive()) {
            t->kill(complete);
            ++count;
        }
    return count;
}

int TweenSystem::killById(std::string_view id, bool complete) {
    int count = 0;
    auto all = tweens_;
    for (auto& t : all)
        if (!t->killed && !t->parent && t->id == id && t->target.alive()) {
            t->kill(complete);
            ++count;
        }
    return count;
}

bool TweenSystem::isTweening(const void* targetKey) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [targetKey](const auto& t) {
        // The playing flag is not tested, so paused and delayed tweens count too.
        return !t->killed && !t->parent && t->target.key() == targetKey && t->target.alive();
    });
}

std::size_t TweenSystem::activeCount() const {
    return std::size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return !t->killed && !t->parent && t->target.alive();
    }));
}

namespace tween {

Sequence sequence(TweenTarget owner) {
    // Read before owner is moved into the core below.
    World& world = owner.world();
    auto core = std::make_shared<detail::SequenceCore>(std::move(owner));
    // The sequence is launched while still empty; it can be filled until its first move, after
    // which editable() refuses changes.
    world.system<TweenSystem>().launch(core);
    return Sequence(std::move(core));
}

Sequence sequence(World& world) {
    return sequence(TweenTarget::free(world));
}

int killAll(const TweenTarget& target, bool complete) {
    return target.world().system<TweenSystem>().killAll(target.key(), complete);
}

int kill(std::string_view id, bool complete, World& world) {
    return world.system<TweenSystem>().killById(id, complete);
}

bool isTweening(const TweenTarget& target) {
    return target.world().system<TweenSystem>().isTweening(target.key());
}

} // namespace tween
} // namespace engine
