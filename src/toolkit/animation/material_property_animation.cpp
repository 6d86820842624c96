/*
 * Drives a material float by repeated ticks, each one step of a state machine kept in the fields.
 * A public start runs begin, which cancels the old ticks and resets that state, and then schedules
 * one tick method. A tick blends from startValue towards the current end, swaps direction on
 * reaching it and writes the value. The tick that closes the last loop goes through finish, which
 * runs the completion.
 */
#include "toolkit/animation/material_property_animation.h"

#include "toolkit/util/float_compare.h"

#include <algorithm>

namespace toolkit {
namespace {

float lerp(float from, float to, float share) {
    return from + (to - from) * std::clamp(share, 0.f, 1.f);
}

} // namespace

void MaterialPropertyAnimation::begin(engine::MaterialPtr target, std::string valueName, float maxVal,
                                      float minVal, float duration, int loops,
                                      std::function<void()> complete) {
    // One animation at a time: a restart must not leave the old tick series running beside the new.
    cancelInvoke();
    PropertyValueName = std::move(valueName);
    targetMaterial = std::move(target);
    // Read after the name and the material are stored, as both are used here. Without a material
    // the blend starts from 0.
    float a = targetMaterial ? targetMaterial->getFloat(PropertyValueName) : 0.f;
    minValue = minVal;
    deltaTime = duration;
    startValue = currentValue = a;
    maxValue = maxVal;
    process = 0;
    currentloop = 0;
    loop = loops;
    // A property already at the maximum starts with a fall that counts no loop: with 1 loop it
    // falls to the minimum, rises, and then makes the last fall.
    valueIncrese = a < maxVal;
    // A duration of 0.25 s gives 0.02 / 0.25 = 0.08 a tick, so a leg ends on its 13th tick, where
    // 1.04 is clamped to 1.
    t = 1 / (duration / tickSeconds);
    completion = std::move(complete);
}

void MaterialPropertyAnimation::AnimationFloatProperty(engine::MaterialPtr target, std::string valueName,
                                                       float maxVal, float minVal, float duration, int loops,
                                                       std::function<void()> complete, float delay,
                                                       bool setToOneOnComplete, float originVal) {
    begin(std::move(target), std::move(valueName), maxVal, minVal, duration, loops, std::move(complete));
    originValue = originVal;
    ResetValueOnComplete = setToOneOnComplete;
    invokeRepeating("onFloatUpdate", delay, tickSeconds, &MaterialPropertyAnimation::onFloatUpdate);
}

void MaterialPropertyAnimation::AnimationFloatPropertyWithInterval(
    engine::MaterialPtr target, std::string valueName, float maxVal, float minVal, float duration, int loops,
    float interVal, std::function<void()> complete, float delay) {
    begin(std::move(target), std::move(valueName), maxVal, minVal, duration, loops, std::move(complete));
    interval = interVal;
    originMaxValue = maxVal;
    invokeRepeating("onFloatUpdateWithInterval", delay, tickSeconds,
                    &MaterialPropertyAnimation::onFloatUpdateWithInterval);
}

void MaterialPropertyAnimation::AnimationFloatProperty2(engine::MaterialPtr target, std::string valueName,
                                                        float maxVal, float minVal, float duration, int loops,
                                                        std::function<void()> complete, float delay) {
    begin(std::move(target), std::move(valueName), maxVal, minVal, duration, loops, std::move(complete));
    // The reset fields may hold values from an earlier start; the AtZero ending is checked first
    // and does not read them.
    invokeRepeating("onFloatUpdate2", delay, tickSeconds, &MaterialPropertyAnimation::onFloatUpdate2);
}

void MaterialPropertyAnimation::write() {
    // Without a material the ticks still count and the completion still runs.
    if (targetMaterial) targetMaterial->setFloat(PropertyValueName, currentValue);
}

void MaterialPropertyAnimation::finish() {
    cancelInvoke();
    write();
    auto done = completion;
    if (done) done();
}

void MaterialPropertyAnimation::pingPongTick(Ending ending) {
    ++process;
    if (valueIncrese) {
        currentValue = lerp(startValue, maxValue, t * float(process));
        if (approximately(currentValue, maxValue)) {
            ++currentloop;
            // On the last top the end of the coming fall is changed, so the value glides there
            // instead of jumping. With a minimum of 0.8, an origin of 1 and 3 loops, the falls
            // after the three tops end on 0.8, 0.8 and 1.
            if (currentloop == loop) {
                if (ending == Ending::AtZero)
                    minValue = 0;
                else if (ResetValueOnComplete)
                    minValue = originValue; // the last fall ends on the origin value
            }
            valueIncrese = false;
            startValue = currentValue;
            process = 0;
        }
    } else {
        currentValue = lerp(startValue, minValue, t * float(process));
        if (approximately(currentValue, minValue)) {
            bool ends = currentloop >= loop;
            if (ends) {
                if (ending == Ending::AtZero)
                    currentValue = 0;
                else if (ResetValueOnComplete)
                    currentValue = originValue;
            }
            valueIncrese = true;
            startValue = currentValue;
            process = 0;
            // Returns before the write below, since the completion may already have started
            // another animation.
            if (ends) return finish();
        }
    }
    write();
}

void MaterialPropertyAnimation::onFloatUpdateWithInterval() {
    ++process;
    if (valueIncrese) {
        currentValue = lerp(startValue, maxValue, t * float(process));
        if (approximately(currentValue, maxValue)) {
            valueIncrese = false;
            startValue = currentValue;
            ++currentloop;
            process = 0;
            // The target tells the two tops apart: a target of 1 closes the cycle, while another
            // one leads on to the fall.
            if (approximately(maxValue, 1)) {
                // Back at 1: the cycle is over. Pause, then the next cycle, or the end.
                cancelInvoke();
                maxValue = originMaxValue;
                valueIncrese = true;
                if (currentloop < loop) {
                    // The interval serves as the first delay of a new tick series, which makes the
                    // pause.
                    invokeRepeating("onFloatUpdateWithInterval", interval, tickSeconds,
                                    &MaterialPropertyAnimation::onFloatUpdateWithInterval);
                } else {
                    return finish();
                }
            }
        }
    } else {
        currentValue = lerp(startValue, minValue, t * float(process));
        if (approximately(currentValue, minValue)) {
            process = 0;
            valueIncrese = true;
            startValue = currentValue;
            // The next rise aims at 1; the end of the cycle puts originMaxValue back.
            maxValue = 1;
        }
    }
    write();
}

} // namespace toolkit
