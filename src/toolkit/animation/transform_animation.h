#pragma once

#include "engine/scene/component.h"
#include "engine/timing/tween.h"

namespace toolkit {

// One tween of the node's local scale, Euler angles (full turns allowed) or position, from the value
// it had the first time to `targetValue`, started by every enabling and stopped where it is by every
// disabling.
class TransformAnimation : public engine::Component {
public:
    enum class Type { scale = 0, rotate = 1, translate = 2 };

    bool isIndependUpdate = false; // unscaled time
    Type type = Type::scale;
    engine::Vec3 targetValue{1, 1, 1};
    engine::Ease ease = engine::Ease::Linear;
    float duration = 1;
    int loops = 1; // -1 without end; restart
    engine::Tween tr;
    float delay = 0;
    bool backupOrigin = true; // record the start value on first use
    engine::Vec3 origin{0, 0, 0};

    engine::Tween StartAnima();
    void StopAnima();

protected:
    void onEnable() override { StartAnima(); }
    void onDisable() override { StopAnima(); }

private:
    engine::Vec3 current() const;
    void put(engine::Vec3 value);
};

} // namespace toolkit
