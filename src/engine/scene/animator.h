#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/timing/tween_curve.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How an animator writes a value to a node, by property name. Built in are the placement floats:
// "anchoredPosition.x|y", "localPosition.x|y|z", "localScale.x|y|z", "localEulerAngles.x|y|z",
// "sizeDelta.x|y" and "active" (on at 0.5 and above). The UI layer adds its own, such as "color.a"
// or "sprite" for images, once at start-up.
class AnimatorBindings {
public:
    using FloatSetter = std::function<void(Node&, float)>;
    using SpriteSetter = std::function<void(Node&, const std::string&)>;

    static void addFloat(std::string property, FloatSetter setter);
    static void addSprite(std::string property, SpriteSetter setter);
    static const FloatSetter* findFloat(std::string_view property);
    static const SpriteSetter* findSprite(std::string_view property);
};

// A float property of the animator's node or of a node below it ("" is the node itself), keyed in
// seconds of the state.
struct FloatTrack {
    std::string path{};
    std::string property{};
    AnimationCurve curve{};
};

struct SpriteKey {
    float time = 0;
    std::string sprite{};
};

// Sprite swaps: each key shows its sprite from its time until the next key.
struct SpriteTrack {
    std::string path{};
    std::string property = "sprite";
    std::vector<SpriteKey> keys{};
};

// A named moment of a state, at a share of its length (0..1); it raises Animator::onEvent.
struct AnimationEvent {
    float normalizedTime = 0;
    std::string name{};
};

struct AnimatorState {
    std::string name{};
    float length = 1; // seconds
    bool loop = false;
    float speed = 1;
    std::vector<FloatTrack> floats{};
    std::vector<SpriteTrack> sprites{};
    std::vector<AnimationEvent> events{};
};

enum class ConditionKind { Trigger, IfTrue, IfFalse, Greater, Less, Equals, NotEqual };

struct Condition {
    std::string parameter{};
    ConditionKind kind = ConditionKind::Trigger;
    float threshold = 0; // Greater, Less, Equals, NotEqual
};

// A switch from one state (or, with `from` empty, from any other state) to another, taken as soon as
// every condition holds and, with an exit time, once the state has played that share of its length.
// A transition with an exit time and no condition moves on by itself. Triggers it uses are consumed.
struct Transition {
    std::string from{};
    std::string to{};
    std::vector<Condition> conditions{};
    bool hasExitTime = false;
    float exitTime = 1;
};

// The shared description of an animator's states; one is made per template and used by every copy.
struct AnimatorController {
    std::vector<AnimatorState> states{};
    std::string defaultState{}; // the first state when empty
    std::vector<Transition> transitions{};

    const AnimatorState* find(std::string_view name) const;
    const AnimatorState* initial() const;
};

// Plays the states of a controller on its node, on scaled time (unless unscaled) times its speed.
// It moves in the tween phase of each step, while active and enabled. play() and parameter changes
// take effect in the next move, never inside the call. Deactivating or disabling it resets it: the
// default state from its start, and every parameter cleared.
//
//   animator->controller = winController;
//   animator->setTrigger("Win");
//   animator->onStateEnd.add([](const std::string& state) { ... });
class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    bool unscaled = false;

    // Switches to the state (at a share of its length) in the next move; unknown names are logged.
    void play(std::string_view state, float normalizedTime = 0);

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    void setFloat(std::string_view name, float value);
    void setInteger(std::string_view name, int value);
    bool getBool(std::string_view name) const;
    float getFloat(std::string_view name) const;
    int getInteger(std::string_view name) const;

    const std::string& currentState() const { return stateName_; }
    bool isInState(std::string_view name) const { return stateName_ == name; }
    // Seconds played over the state's length; past 1 once it has ended or looped.
    float normalizedTime() const;

    // Runs fn whenever the state passes this share of its length (each pass of a loop).
    void addTimedCallback(std::string state, float normalizedTime, std::function<void()> fn);

    // Raised with the event's name when a state passes a timed event.
    Event<const std::string&> onEvent;
    // Raised with the state's name when it reaches its end (each pass of a looping state).
    Event<const std::string&> onStateEnd;

    // Moves the animator by this much state time at once (tools and tests).
    void advance(float seconds);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Binding {
        Ref<Node> node;
        const AnimationCurve* curve = nullptr;
        const std::vector<SpriteKey>* sprites = nullptr;
        const AnimatorBindings::FloatSetter* setFloat = nullptr;
        const AnimatorBindings::SpriteSetter* setSprite = nullptr;
        std::string lastSprite;
    };
    struct Parameter {
        float number = 0;
        bool flag = false;
        bool trigger = false;
    };
    struct TimedCallback {
        std::string state;
        float normalizedTime;
        std::function<void()> fn;
    };

    void enter(const AnimatorState* state, float normalizedTime);
    void sample();
    void passMoments(double before, double after);
    bool takeTransition();
    bool holds(const Condition& c) const;
    void reset();

    std::shared_ptr<const AnimatorController> playing_; // keeps the state data below alive
    const AnimatorState* state_ = nullptr;
    std::string stateName_;
    double time_ = 0;        // seconds in the state
    bool freshState_ = true; // moments at the state's start still fire
    const AnimatorState* pending_ = nullptr;
    float pendingTime_ = 0;
    std::vector<Binding> bindings_;
    std::map<std::string, Parameter, std::less<>> parameters_;
    std::vector<TimedCallback> callbacks_;
};

// Moves every enabled animator once a step, in the tween phase after the tweens.
class AnimatorSystem final : public System {
public:
    explicit AnimatorSystem(World& world) : world_(world) {}
    void step(StepPhase phase) override;
    int order() const override { return 10; }

    void add(Animator& animator);
    void remove(Animator& animator);

private:
    World& world_;
    std::vector<Ref<Animator>> animators_;
};

} // namespace engine
