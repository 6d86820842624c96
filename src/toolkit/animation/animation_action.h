#pragma once

#include <functional>

namespace toolkit {

// A one-shot callback bound to a point (0..1) of a frame or move animation, to start an effect in
// the middle of it. It fires once, however often the animation passes the point.
struct AnimationAction {
    float actionPosition = 0;
    std::function<void()> todo;
    bool isDone = false;

    AnimationAction() = default;
    AnimationAction(float position, std::function<void()> action)
        : actionPosition(position), todo(std::move(action)) {}

    void DoAction() {
        if (isDone) return;
        isDone = true;
        if (todo) todo();
    }
};

} // namespace toolkit
