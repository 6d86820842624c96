#pragma once

#include "engine/scene/component.h"
#include "engine/ui/material.h"

#include <functional>
#include <string>

namespace toolkit {

// Pulses one float property of a material ("_Brightness", "_maskTint", ...) back and forth between a
// maximum and a minimum in fixed ticks of 0.02 s (a repeating delayed call, scaled time), each leg a
// linear blend that reaches its target after about duration / 0.02 ticks.
//
// One animation at a time: every start cancels the ticks of the one before and overwrites the state.
// The material is shared with whatever draws with it. To stop early, cancel the component's delayed
// calls (`cancelInvoke()`); the property keeps its last value.
//
//   tile->get<MaterialPropertyAnimation>()->AnimationFloatProperty(
//       material, "_Brightness", 2.5f, 0.8f, 0.25f, 1024, [] {}, 0, true, 1);
class MaterialPropertyAnimation : public engine::Component {
public:
    static constexpr float tickSeconds = 0.02f;

    std::string PropertyValueName;
    float startValue = 0;
    float currentValue = 0;
    float maxValue = 1.5f;
    float originMaxValue = 0;
    float minValue = 0.9f;
    float deltaTime = 5;
    float interval = 0;
    bool valueIncrese = true;
    float t = 0; // share of a leg per tick
    int process = 0;
    engine::MaterialPtr targetMaterial;
    int currentloop = 0;
    int loop = 0;
    bool ResetValueOnComplete = true;
    float originValue = 0;
    std::function<void()> completion;

    // Rises to `maxVal` and falls to `minVal` `loops` times (starting with the fall when the value is
    // already at or above the maximum). The last fall ends on `originVal` when
    // `setToOneOnComplete`, else on the minimum; then the ticks stop, the final value is written and
    // `complete` runs (it may start the next animation).
    void AnimationFloatProperty(engine::MaterialPtr target, std::string valueName, float maxVal, float minVal,
                                float duration, int loops, std::function<void()> complete, float delay,
                                bool setToOneOnComplete, float originVal);

    // Cycles of rise to `maxVal`, fall to `minVal`, rise to 1 and a pause of `interVal` s. Both tops
    // count a loop, so 10 loops make 5 cycles and 5 make 3; the value rests at 1 afterwards.
    void AnimationFloatPropertyWithInterval(engine::MaterialPtr target, std::string valueName, float maxVal,
                                            float minVal, float duration, int loops, float interVal,
                                            std::function<void()> complete, float delay);

    // As AnimationFloatProperty, but the last fall goes to 0 and the property ends at 0.
    void AnimationFloatProperty2(engine::MaterialPtr target, std::string valueName, float maxVal,
                                 float minVal, float duration, int loops, std::function<void()> complete,
                                 float delay);

private:
    enum class Ending { OnOriginOrMinimum, AtZero };

    void begin(engine::MaterialPtr target, std::string valueName, float maxVal, float minVal, float duration,
               int loops, std::function<void()> complete);
    void onFloatUpdate() { pingPongTick(Ending::OnOriginOrMinimum); }
    void onFloatUpdate2() { pingPongTick(Ending::AtZero); }
    void onFloatUpdateWithInterval();
    void pingPongTick(Ending ending);
    void write();
    // Stops the ticks, writes the final value, then runs a copy of the completion (which may restart
    // this component, so nothing of the state is touched afterwards).
    void finish();
};

} // namespace toolkit
