/*
 * Builds tweens for a node's position, scale, rotation and size. Simple properties pass a getter,
 * a setter and an end value to the generic to(). Rotations, punches and shakes build their own
 * core instead, fill in its settings and launch it in the TweenSystem of the node's world. Punch
 * and shake share one route: each supplies a maker, which the core calls when it begins to get the
 * wave of offsets added to the start value.
 */
#include "engine/timing/tween_node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

using Getter = std::function<Vec3()>;
using Setter = std::function<void(Vec3)>;

// The change from a to b on one axis, the short way round: within (-180, 180].
float shortestTurn(float from, float to) {
    // fmod keeps the sign of the difference, so d lies within (-360, 360) and one correction is
    // enough. From 350 to 10 it is -340, which becomes 20; from 10 to 350 it is 340, which becomes
    // -20.
    float d = std::fmod(to - from, 360.f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

Tween wave(const Ref<Node>& node, Seconds duration, Getter get, Setter set,
           detail::WaveTween::WaveMaker make) {
    World& world = node->world();
    auto core = std::make_shared<detail::WaveTween>(TweenTarget(node), std::move(get), std::move(set),
                                                    std::move(make));
    core->duration = duration.value;
    // The wave already has its own shape over time; the core's default OutQuad would squeeze the
    // swings towards the start.
    core->ease = Ease::Linear;
    return world.system<TweenSystem>().launch(std::move(core));
}

Tween punch(const Ref<Node>& node, Vec3 amount, Seconds duration, int vibrato, float elasticity, Getter get,
            Setter set) {
    // Counts half-waves: 1 is a single push out and back, 2 adds one swing to the far side. Values
    // below 1 count as 1.
    const float swings = float(std::max(1, vibrato));
    const float back = std::clamp(elasticity, 0.f, 1.f);
    return wave(node, duration, std::move(get), std::move(set), [amount, swings, back] {
        return [amount, swings, back](float t) {
            float s = std::sin(std::numbers::pi_v<float> * swings * t);
            // Elasticity scales only the swings away from amount; at 0 the value never passes its
            // start on the far side.
            if (s < 0) s *= back;
            // The falling factor shrinks later swings and is 0 at t = 1, so the value returns
            // exactly even if the sine is slightly off zero. With 10 swings and elasticity 0.5, t
            // = 0.05 gives 0.95 of amount and t = 0.15 gives -0.425.
            return amount * ((1 - t) * s);
        };
    });
}

Tween shake(const Ref<Node>& node, Seconds duration, Vec3 strength, int vibrato, bool fadeOut, Getter get,
            Setter set) {
    World* world = &node->world();
    // Here vibrato is a rate per second: 10 over 0.5 seconds makes 5 segments. At least 2 are
    // needed, or there would be no inner point to move.
    const int points = std::max(2, int(std::lround(float(std::max(1, vibrato)) * duration.value)));
    return wave(node, duration, std::move(get), std::move(set), [world, strength, points, fadeOut] {
        // One more offset than segments. The loop fills only the inner ones, so the first and last
        // stay zero and the shake starts and ends at the start value. The random numbers are drawn
        // when the tween begins, not when shake is called.
        std::vector<Vec3> offsets(std::size_t(points) + 1, Vec3(0));
        auto& random = world->random();
        for (int i = 1; i < points; ++i) {
            // With 5 segments the inner points fade by 0.8, 0.6, 0.4 and 0.2.
            float fade = fadeOut ? 1 - float(i) / float(points) : 1.f;
            Vec3 r{random.rangeFloat(-1, 1), random.rangeFloat(-1, 1), random.rangeFloat(-1, 1)};
            offsets[std::size_t(i)] = r * strength * fade;
        }
        return [offsets, points](float t) {
            float at = std::clamp(t, 0.f, 1.f) * float(points);
            // At t = 1 int(at) equals points, and i + 1 would run past the last offset. Capped to
            // the last segment, f becomes 1 and the final zero offset is returned.
            int i = std::min(points - 1, int(at));
            float f = at - float(i);
            return offsets[std::size_t(i)] * (1 - f) + offsets[std::size_t(i) + 1] * f;
        };
    });
}

} // namespace

Tween anchorPos(const Ref<Node>& node, Vec2 end, Seconds duration) {
    return to(
        node, [node] { return node->anchoredPosition(); }, [node](Vec2 v) { node->setAnchoredPosition(v); },
        end, duration);
}

Tween anchorPosX(const Ref<Node>& node, float end, Seconds duration) {
    return to(
        node, [node] { return node->anchoredPosition().x; },
        [node](float x) {
            // y is read again at each step rather than remembered, so a tween of y can run at the
            // same time without being overwritten.
            node->setAnchoredPosition({x, node->anchoredPosition().y});
        },
        end, duration);
}

Tween anchorPosY(const Ref<Node>& node, float end, Seconds duration) {
    return to(
        node, [node] { return node->anchoredPosition().y; },
        [node](float y) {
            // Keeps the present x, for the same reason as in anchorPosX.
            node->setAnchoredPosition({node->anchoredPosition().x, y});
        },
        end, duration);
}

Tween move(const Ref<Node>& node, Vec3 end, Seconds duration) {
    return to(
        node, [node] { return node->localPosition(); }, [node](Vec3 v) { node->setLocalPosition(v); }, end,
        duration);
}

Tween moveWorld(const Ref<Node>& node, Vec3 end, Seconds duration) {
    return to(
        node, [node] { return node->worldPosition(); }, [node](Vec3 v) { node->setWorldPosition(v); }, end,
        duration);
}

Tween scale(const Ref<Node>& node, Vec3 end, Seconds duration) {
    return to(
        node, [node] { return node->localScale(); }, [node](Vec3 v) { node->setLocalScale(v); }, end,
        duration);
}

Tween scale(const Ref<Node>& node, float uniform, Seconds duration) {
    return scale(node, Vec3(uniform), duration);
}

Tween rotate(const Ref<Node>& node, Vec3 degrees, Seconds duration, RotateMode mode) {
    World& world = node->world();
    Getter get;
    Setter set;
    if (mode == RotateMode::WorldAxisAdd) {
        get = [node] { return node->worldEulerAngles(); };
        set = [node](Vec3 v) { node->setWorldEulerAngles(v); };
    } else {
        get = [node] { return node->localEulerAngles(); };
        set = [node](Vec3 v) { node->setLocalEulerAngles(v); };
    }
    auto core = std::make_shared<detail::ValueTween<Vec3>>(TweenTarget(node), std::move(get), std::move(set),
                                                           degrees);
    core->duration = duration.value;
    // The degrees are added to the angles read when the tween begins. They are not shortened, so
    // 720 makes two full turns.
    if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) core->makeRelative(true);
    // Once the start is known, each axis is given the end nearest to it: from 350 to 10 the end
    // becomes 370, a turn of 20 instead of -340. Other modes keep the end as given.
    if (mode == RotateMode::Fast)
        core->adjustEnd([](Vec3 from, Vec3 to) {
            return from +
                   Vec3(shortestTurn(from.x, to.x), shortestTurn(from.y, to.y), shortestTurn(from.z, to.z));
        });
    return world.system<TweenSystem>().launch(std::move(core));
}

Tween size(const Ref<Node>& node, Vec2 end, Seconds duration) {
    return to(
        node, [node] { return node->size(); }, [node](Vec2 v) { node->setSize(v); }, end, duration);
}

Tween punchPosition(const Ref<Node>& node, Vec3 amount, Seconds duration, int vibrato, float elasticity) {
    return punch(
        node, amount, duration, vibrato, elasticity, [node] { return node->localPosition(); },
        [node](Vec3 v) { node->setLocalPosition(v); });
}

// The amount is added to the scale, not multiplied with it: 0.2 on a scale of 1 stays below 1.2.
Tween punchScale(const Ref<Node>& node, Vec3 amount, Seconds duration, int vibrato, float elasticity) {
    return punch(
        node, amount, duration, vibrato, elasticity, [node] { return node->localScale(); },
        [node](Vec3 v) { node->setLocalScale(v); });
}

Tween punchRotation(const Ref<Node>& node, Vec3 amount, Seconds duration, int vibrato, float elasticity) {
    return punch(
        node, amount, duration, vibrato, elasticity, [node] { return node->localEulerAngles(); },
        [node](Vec3 v) { node->setLocalEulerAngles(v); });
}

Tween shakePosition(const Ref<Node>& node, Seconds duration, Vec3 strength, int vibrato, bool fadeOut) {
    return shake(
        node, duration, strength, vibrato, fadeOut, [node] { return node->localPosition(); },
        [node](Vec3 v) { node->setLocalPosition(v); });
}

Tween shakeScale(const Ref<Node>& node, Seconds duration, Vec3 strength, int vibrato, bool fadeOut) {
    return shake(
        node, duration, strength, vibrato, fadeOut, [node] { return node->localScale(); },
        [node](Vec3 v) { node->setLocalScale(v); });
}

// The offsets are added to the Euler angles axis by axis, and the closing zero offset restores the
// angles read at the start.
Tween shakeRotation(const Ref<Node>& node, Seconds duration, Vec3 strength, int vibrato, bool fadeOut) {
    return shake(
        node, duration, strength, vibrato, fadeOut, [node] { return node->localEulerAngles(); },
        [node](Vec3 v) { node->setLocalEulerAngles(v); });
}

} // namespace engine::tween
