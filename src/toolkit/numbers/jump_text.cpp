/*
 * Places a rolling number by elapsed time instead of adding up steps, so late frames change how
 * often the label is written but not when the roll is due to end. The Jump overloads lead to the
 * one taking both ends and a flag, which stops the running routine, stores the ends, and then
 * writes the end, starts `_Jump` or leaves the start to onEnable. Routine and callers share
 * `currentValue`, so a roll asked for midway continues from the value reached.
 */
#include "toolkit/numbers/jump_text.h"

#include "platform/clock.h"
#include "platform/services_bundle.h"
#include "toolkit/numbers/number_text.h"

#include <algorithm>

namespace toolkit {
namespace {

constexpr float pauseSeconds = 0.05f;

std::int64_t nowTicks() {
    return platform::services().clock->now().ticks();
}

// Unclamped ends, clamped fraction: the single-precision blend the roll was always drawn with.
float lerp(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.f, 1.f);
}

} // namespace

void JumpText::onAwake() {
    if (!textComp) textComp = get<engine::Text>();
}

void JumpText::onEnable() {
    if (!jumpOnEnable) return;
    // Cleared first, so a later disable and enable does not replay the roll.
    jumpOnEnable = false;
    rolling_ = run(_Jump());
}

void JumpText::Jump(std::int64_t start, std::int64_t end, bool anima) {
    // The old routine writes the same fields, so it has to stop before they take the new roll's
    // values.
    stopRoutine(rolling_);
    rolling_ = {};
    endValue = end;
    increasemental = end - start;
    if (!anima) {
        SetToEndValue();
        return;
    }
    currentValue = start;
    if (isActiveAndEnabled())
        rolling_ = run(_Jump());
    else
        jumpOnEnable = true;
}

void JumpText::Jump(std::int64_t end, float seconds) {
    // The duration stays set for later calls that pass only the flag.
    duration = seconds;
    Jump(currentValue, end, seconds != 0);
}

void JumpText::Jump(std::int64_t end, bool anima) {
    Jump(currentValue, end, anima);
}

void JumpText::Jump(std::int64_t start, std::int64_t end, float seconds) {
    duration = seconds;
    Jump(start, end, seconds != 0);
}

void JumpText::write() {
    if (!textComp) textComp = get<engine::Text>();
    textComp->setText(groupedDigits(currentValue));
}

void JumpText::SetToEndValue() {
    currentValue = endValue;
    write();
    NotifyListener();
}

void JumpText::NotifyListener() {
    if (onValueUpdate) onValueUpdate(currentValue, textComp ? textComp->text() : std::string());
}

engine::Routine JumpText::_Jump() {
    const std::int64_t startTicks = nowTicks();
    const std::int64_t from = currentValue;
    for (;;) {
        co_await engine::wait(pauseSeconds);
        const float t = float(double(nowTicks() - startTicks) / double(platform::DateTime::ticksPerSecond));
        if (t < duration) {
            // From 0 to 1000 in 2 s, a wake-up at 0.5 s gives the fraction 0.25 and writes 250.
            // Single precision can round large amounts here, which is why the last write takes
            // `endValue` itself.
            currentValue = std::int64_t(lerp(float(from), float(endValue), t / duration));
            write();
            NotifyListener();
            continue;
        }
        currentValue = endValue;
        write();
        // Cleared before the listener runs: if the listener starts another roll, its id is kept
        // and can still be stopped.
        rolling_ = {};
        NotifyListener();
        co_return;
    }
}

engine::Routine JumpText::_Jump1() {
    const std::int64_t step =
        std::max<std::int64_t>(1, std::int64_t(float(increasemental) / (duration * 16)));
    while (currentValue < endValue) {
        currentValue += step;
        write();
        NotifyListener();
        co_await engine::wait(pauseSeconds);
    }
    currentValue = endValue;
    write();
    NotifyListener();
}

} // namespace toolkit
