/*
 * Plays keyframed states on nodes, moving between them on parameters and elapsed time.
 * AnimatorSystem::step calls advance in the Tweens phase; advance enters a queued or default
 * state, moves time on, writes the sampled values, raises the events passed and then tries
 * transitions. Entering a state resolves its tracks to nodes and to setters from a shared
 * registry, so sampling does no lookups by name. time_ is never wrapped for loops: sample wraps
 * its own copy, while passMoments needs the full count to find each pass.
 */
#include "engine/scene/animator.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Registry {
    std::map<std::string, AnimatorBindings::FloatSetter, std::less<>> floats;
    std::map<std::string, AnimatorBindings::SpriteSetter, std::less<>> sprites;
};

template <class Get, class Set>
void addAxes(Registry& r, const std::string& name, const char* axes, Get get, Set set) {
    for (int i = 0; axes[i]; ++i)
        r.floats[name + "." + axes[i]] = [get, set, i](Node& n, float v) {
            // Reads the whole vector, changes one component and writes it back, since the node's
            // setters take all axes at once. "localScale.y" thus leaves x and z as they are.
            auto value = get(n);
            value[i] = v;
            set(n, value);
        };
}

Registry& registry() {
    // Built on first use, so a registration made during static initialisation elsewhere still
    // finds the maps ready.
    static Registry r = [] {
        Registry made;
        addAxes(
            made, "anchoredPosition", "xy", [](Node& n) { return n.anchoredPosition(); },
            [](Node& n, Vec2 v) { n.setAnchoredPosition(v); });
        addAxes(
            made, "sizeDelta", "xy", [](Node& n) { return n.sizeDelta(); },
            [](Node& n, Vec2 v) { n.setSizeDelta(v); });
        addAxes(
            made, "localPosition", "xyz", [](Node& n) { return n.localPosition(); },
            [](Node& n, Vec3 v) { n.setLocalPosition(v); });
        addAxes(
            made, "localScale", "xyz", [](Node& n) { return n.localScale(); },
            [](Node& n, Vec3 v) { n.setLocalScale(v); });
        addAxes(
            made, "localEulerAngles", "xyz", [](Node& n) { return n.localEulerAngles(); },
            [](Node& n, Vec3 v) { n.setLocalEulerAngles(v); });
        made.floats["active"] = [](Node& n, float v) { n.setActive(v >= 0.5f); };
        return made;
    }();
    return r;
}

// Calls fn for every k with (from, to] containing at + k, for whole k: the passes of a moment.
template <class Fn>
void forEachPass(double from, double to, double at, Fn fn) {
    // k starts where at + k is still at or before from, and the test below skips that one. For
    // (0.9, 2.3] and at = 0.25, k runs 0, 1, 2 and fn is called for 1.25 and 2.25.
    for (double k = std::floor(from - at); at + k <= to; k += 1)
        if (at + k > from) fn();
}

} // namespace

void AnimatorBindings::addFloat(std::string property, FloatSetter setter) {
    // An existing property of that name is replaced. The map never moves its entries, so setter
    // pointers held by bindings stay valid as others are added.
    registry().floats[std::move(property)] = std::move(setter);
}

void AnimatorBindings::addSprite(std::string property, SpriteSetter setter) {
    registry().sprites[std::move(property)] = std::move(setter);
}

const AnimatorBindings::FloatSetter* AnimatorBindings::findFloat(std::string_view property) {
    auto& m = registry().floats;
    auto it = m.find(property);
    return it == m.end() ? nullptr : &it->second;
}

const AnimatorBindings::SpriteSetter* AnimatorBindings::findSprite(std::string_view property) {
    auto& m = registry().sprites;
    auto it = m.find(property);
    return it == m.end() ? nullptr : &it->second;
}

const AnimatorState* AnimatorController::find(std::string_view name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorState* AnimatorController::initial() const {
    if (auto* s = find(defaultState)) return s;
    return states.empty() ? nullptr : &states.front();
}

// ---- parameters ----

void Animator::setTrigger(std::string_view name) {
    // Stays set until a transition that tests it is taken, resetTrigger is called or the animator
    // resets.
    parameters_[std::string(name)].trigger = true;
}
void Animator::resetTrigger(std::string_view name) {
    if (auto it = parameters_.find(name); it != parameters_.end()) it->second.trigger = false;
}
void Animator::setBool(std::string_view name, bool value) {
    parameters_[std::string(name)].flag = value;
}
void Animator::setFloat(std::string_view name, float value) {
    parameters_[std::string(name)].number = value;
}
void Animator::setInteger(std::string_view name, int value) {
    parameters_[std::string(name)].number = float(value);
}
bool Animator::getBool(std::string_view name) const {
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second.flag;
}
float Animator::getFloat(std::string_view name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? 0.f : it->second.number;
}
int Animator::getInteger(std::string_view name) const {
    return int(std::lround(getFloat(name)));
}

// ---- states ----

void Animator::play(std::string_view name, float normalizedTime) {
    const AnimatorState* s = controller ? controller->find(name) : nullptr;
    if (!s) {
        Log::warning("{} has no state \"{}\"", describe(*this), name);
        return;
    }
    // Without this, advance would see a changed controller, start its default state and drop the
    // pending one.
    if (playing_ != controller) playing_ = controller;
    pending_ = s;
    pendingTime_ = normalizedTime;
}

float Animator::normalizedTime() const {
    // Keeps counting through loops: 5 seconds into a state of length 2 gives 2.5. A state of no
    // length counts as finished.
    if (!state_ || state_->length <= 0) return state_ ? 1.f : 0.f;
    return float(time_ / double(state_->length));
}

void Animator::addTimedCallback(std::string state, float normalizedTime, std::function<void()> fn) {
    callbacks_.push_back({std::move(state), normalizedTime, std::move(fn)});
}

void Animator::enter(const AnimatorState* state, float normalizedTime) {
    state_ = state;
    stateName_ = state ? state->name : std::string();
    time_ = state ? double(normalizedTime) * double(state->length) : 0.0;
    // Tells passMoments to include moments lying exactly at the entry time.
    freshState_ = true;
    bindings_.clear();
    if (!state) return;
    auto resolve = [this](const std::string& path) -> Ref<Node> {
        Ref<Node> n = path.empty() ? node() : owner().find(path);
        if (!n)
            Log::warning("{}: state \"{}\" animates a missing node \"{}\"", describe(*this), stateName_,
                         path);
        return n;
    };
    for (auto& track : state->floats) {
        auto* setter = AnimatorBindings::findFloat(track.property);
        if (!setter) Log::warning("{}: no animated property \"{}\"", describe(*this), track.property);
        // Tracks without a node or setter are dropped after the warning, and the rest still play.
        // The bindings keep pointers into the state's curves and keys, so those must outlive them.
        if (auto n = resolve(track.path); n && setter)
            bindings_.push_back({n, &track.curve, nullptr, setter, nullptr, {}});
    }
    for (auto& track : state->sprites) {
        auto* setter = AnimatorBindings::findSprite(track.property);
        if (!setter) Log::warning("{}: no sprite property \"{}\"", describe(*this), track.property);
        if (auto n = resolve(track.path); n && setter)
            bindings_.push_back({n, nullptr, &track.keys, nullptr, setter, {}});
    }
}

void Animator::sample() {
    if (!state_) return;
    const double length = double(state_->length);
    // Works on a copy: a looping state of length 2 at time 5 is sampled at 1, a stopping one holds
    // at 2.
    double t = time_;
    if (length <= 0)
        t = 0;
    else if (state_->loop)
        t = std::fmod(t, length);
    else
        t = std::clamp(t, 0.0, length);
    for (auto& b : bindings_) {
        if (!b.node) continue;
        if (b.curve) {
            (*b.setFloat)(*b.node, b.curve->evaluate(float(t)));
        } else if (b.sprites && !b.sprites->empty()) {
            // The last key at or before t wins, which relies on keys sorted by time; before the
            // first key's time the first is shown all the same.
            const SpriteKey* shown = &b.sprites->front();
            for (auto& k : *b.sprites)
                if (double(k.time) <= t) shown = &k;
            // Sprite swaps only when the frame changes, so an image keeps what others set in between.
            if (shown->sprite != b.lastSprite) {
                b.lastSprite = shown->sprite;
                (*b.setSprite)(*b.node, shown->sprite);
            }
        }
    }
}

void Animator::passMoments(double before, double after) {
    const AnimatorState* state = state_;
    auto alive = lifetime();
    // A handler may destroy this animator or make it leave the state, so both are tested before
    // every call.
    auto still = [&] { return *alive && state_ == state; };
    const double length = double(state->length);
    const bool loops = state->loop && length > 0;
    // For a state with a length, moments are matched over the span (from, to], counted in state
    // lengths, so one that falls on the boundary between two steps is raised in only one of them.
    double from = length > 0 ? before / length : 0.0;
    const double to = length > 0 ? after / length : 1.0;
    // On the state's first move, moments at its very start count as passed.
    if (freshState_) from = std::nextafter(from, -1.0);
    freshState_ = false;
    auto onPasses = [&](double at, const std::function<void()>& fn, double earliest = -1.0) {
        if (loops)
            forEachPass(std::max(from, earliest), to, at, [&] {
                if (still()) guarded("animation event", fn);
            });
        else if (at > from && at <= to && still())
            guarded("animation event", fn);
    };
    for (auto& e : state->events) {
        std::string name = e.name;
        onPasses(double(e.normalizedTime), [this, name] { onEvent.raise(name); });
    }
    // Copied, since a callback may add more and reallocate the list under the loop.
    auto callbacks = callbacks_;
    for (auto& c : callbacks)
        if (c.state == state->name) onPasses(double(c.normalizedTime), c.fn);
    // The end: each pass of a loop, or once for a state that stops.
    std::string name = state->name;
    // The earliest of 0 keeps the nudge below zero on entry from counting time 0 as the end of a
    // previous loop.
    onPasses(
        1.0, [this, name] { onStateEnd.raise(name); }, 0.0);
}

bool Animator::holds(const Condition& c) const {
    auto it = parameters_.find(c.parameter);
    Parameter p = it == parameters_.end() ? Parameter{} : it->second;
    switch (c.kind) {
    case ConditionKind::Trigger:
        return p.trigger;
    case ConditionKind::IfTrue:
        return p.flag;
    case ConditionKind::IfFalse:
        return !p.flag;
    case ConditionKind::Greater:
        return p.number > c.threshold;
    case ConditionKind::Less:
        return p.number < c.threshold;
    case ConditionKind::Equals:
        return p.number == c.threshold;
    case ConditionKind::NotEqual:
        return p.number != c.threshold;
    }
    return false;
}

bool Animator::takeTransition() {
    if (!playing_ || !state_) return false;
    for (auto& tr : playing_->transitions) {
        // An empty source matches any state except the target itself, which would otherwise be
        // re-entered again and again.
        bool fromHere = tr.from.empty() ? tr.to != stateName_ : tr.from == stateName_;
        if (!fromHere) continue;
        if (tr.hasExitTime && normalizedTime() < tr.exitTime) continue;
        // With neither an exit time nor conditions there is nothing to wait for, so such a
        // transition is never taken.
        if (!tr.hasExitTime && tr.conditions.empty()) continue;
        if (!std::all_of(tr.conditions.begin(), tr.conditions.end(), [this](auto& c) { return holds(c); }))
            continue;
        const AnimatorState* next = playing_->find(tr.to);
        if (!next) {
            Log::warning("{}: transition to a missing state \"{}\"", describe(*this), tr.to);
            continue;
        }
        // Triggers are used up only when the transition is really taken; until then they wait for
        // the other conditions.
        for (auto& c : tr.conditions)
            if (c.kind == ConditionKind::Trigger) resetTrigger(c.parameter);
        enter(next, 0);
        return true;
    }
    return false;
}

void Animator::advance(float seconds) {
    if (controller != playing_) {
        // A new controller starts over in its default state.
        playing_ = controller;
        // A state queued earlier belongs to the old controller.
        pending_ = nullptr;
        enter(playing_ ? playing_->initial() : nullptr, 0);
    }
    if (pending_) {
        enter(pending_, pendingTime_);
        pending_ = nullptr;
    }
    if (!state_) return;
    const double before = time_;
    time_ += double(seconds) * double(speed) * double(state_->speed);
    // Values are written before events are raised, so handlers see the nodes as they are at the
    // new time.
    sample();
    passMoments(before, time_);
    // A state reached through a transition shows its first frame in the same step.
    for (int hops = 0; hops < 8 && state_ && takeTransition(); ++hops) {
        sample();
        // No time has elapsed, so for a state with a length this raises just the moments at its
        // very start. The limit of eight hops ends a circle of transitions.
        passMoments(0, 0);
    }
}

void Animator::reset() {
    parameters_.clear();
    pending_ = nullptr;
    playing_ = controller;
    enter(playing_ ? playing_->initial() : nullptr, 0);
}

void Animator::onEnable() {
    reset();
    world().system<AnimatorSystem>().add(*this);
}

void Animator::onDisable() {
    world().system<AnimatorSystem>().remove(*this);
    reset();
}

// ---- system ----

void AnimatorSystem::add(Animator& animator) {
    Ref<Animator> ref(animator);
    if (std::find(animators_.begin(), animators_.end(), ref) == animators_.end()) animators_.push_back(ref);
}

void AnimatorSystem::remove(Animator& animator) {
    Ref<Animator> ref(animator);
    std::erase(animators_, ref);
}

void AnimatorSystem::step(StepPhase phase) {
    if (phase != StepPhase::Tweens) return;
    const Time& t = world_.time();
    // Handlers may enable or disable animators during the pass, which changes the list; one added
    // now waits for the next step.
    auto pass = animators_;
    for (auto& a : pass)
        if (auto* animator = a.get(); animator && animator->isActiveAndEnabled())
            animator->guarded("animator", [&] {
                animator->advance(animator->unscaled ? t.unscaledDeltaTime : t.deltaTime);
            });
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

} // namespace engine
