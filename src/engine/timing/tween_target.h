#pragma once

#include "engine/core/ref.h"

#include <chrono>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class World;
class Node;
class Component;

// A length of time in seconds, given as a float or as a std::chrono duration (400ms).
struct Seconds {
    float value = 0;

    constexpr Seconds() = default;
    constexpr Seconds(float seconds) : value(seconds) {}
    template <class Rep, class Period>
    constexpr Seconds(std::chrono::duration<Rep, Period> d)
        : value(std::chrono::duration<float>(d).count()) {}
};

// What a tween belongs to: a node or a component. The tween dies silently with it (no callback runs)
// and goes on while it is inactive. A free target belongs to no object: such a tween lives until it
// ends or is killed.
class TweenTarget {
public:
    TweenTarget(Node& node);
    TweenTarget(Component& component);
    // Throws on an empty handle, as every use of one does.
    template <class T>
        requires(std::is_base_of_v<Node, T> || std::is_base_of_v<Component, T>)
    TweenTarget(const Ref<T>& object) : TweenTarget(*object) {}

    static TweenTarget free(World& world);

    World& world() const { return *world_; }
    bool alive() const { return !life_ || *life_; }
    // Identifies the object for killAll; tweens of a node and of its components are apart.
    const void* key() const { return life_.get(); }
    // The node path for log lines.
    std::string describe() const;

private:
    explicit TweenTarget(World& world) : world_(&world) {}

    World* world_;
    std::shared_ptr<bool> life_;
    Ref<Node> node_;
    Ref<Component> component_;
};

} // namespace engine
