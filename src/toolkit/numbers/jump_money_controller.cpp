/*
 * Rolls a label's text from one amount up to another, one roll at a time. The public calls differ
 * in integer width and text form; they record the end value, then share `startRoll`, which splits
 * the difference into steps and hands them to a routine. A stop call ends that routine and writes
 * the recorded end value, so the recorded value and label must outlive the roll.
 */
#include "toolkit/numbers/jump_money_controller.h"

#include "engine/scene/scene_lookup.h"

#include "toolkit/numbers/number_text.h"

namespace toolkit {
namespace {

constexpr const char* nodeName = "JumpMoneyController";

// Created on first use and shared by lookup and destruction, so both work on the same reference.
engine::Ref<JumpMoneyController>& cached() {
    static engine::Ref<JumpMoneyController> instance;
    return instance;
}

} // namespace

engine::Ref<JumpMoneyController> JumpMoneyController::Instance() {
    return engine::findCached(cached(), nodeName);
}

void JumpMoneyController::onDestroy() {
    // Only the instance held here clears the reference; destroying another one leaves it in place.
    if (cached().get() == this) cached().reset();
}

void JumpMoneyController::JumperMoneyForText(std::int32_t startMoney, std::int32_t targetMoney,
                                             engine::Ref<engine::Text> targetText, std::int32_t fps,
                                             float deltaTime) {
    // One end value is set and the other zeroed in each of these calls. `stopRoll` prefers the
    // long one when it is not 0, so a leftover from an earlier long roll would win over this
    // target.
    currentEndValue = targetMoney;
    longCurrentEndValue = 0;
    startRoll(startMoney, targetMoney, std::move(targetText), fps, deltaTime, Form::Plain);
}

void JumpMoneyController::JumperMoneyForFormatText(std::int32_t startMoney, std::int32_t targetMoney,
                                                   engine::Ref<engine::Text> targetText, std::int32_t fps,
                                                   float deltaTime) {
    currentEndValue = targetMoney;
    longCurrentEndValue = 0;
    startRoll(startMoney, targetMoney, std::move(targetText), fps, deltaTime, Form::Grouped);
}

void JumpMoneyController::JumperLongMoneyForText(std::int64_t startMoney, std::int64_t targetMoney,
                                                 engine::Ref<engine::Text> targetText, std::int32_t fps,
                                                 float deltaTime) {
    currentEndValue = 0;
    longCurrentEndValue = targetMoney;
    startRoll(startMoney, targetMoney, std::move(targetText), fps, deltaTime, Form::Plain);
}

void JumpMoneyController::JumpLongMoneyForFormatText(std::int64_t startMoney, std::int64_t targetMoney,
                                                     engine::Ref<engine::Text> targetText, std::int32_t fps,
                                                     float deltaTime) {
    currentEndValue = 0;
    longCurrentEndValue = targetMoney;
    startRoll(startMoney, targetMoney, std::move(targetText), fps, deltaTime, Form::Grouped);
}

void JumpMoneyController::startRoll(std::int64_t start, std::int64_t target, engine::Ref<engine::Text> label,
                                    std::int32_t fps, float deltaTime, Form form) {
    // The last roll stops where it stood; its end value is not written.
    stopRoutine(rolling_);
    // Kept beside the copy given to the routine, so a stop can still write to the label after the
    // roll has ended.
    currentText = label;

    const std::int64_t delta = target - start;
    std::int64_t steps = 0, stepSize = 0, left = 0;
    if (delta <= 0) {
        // Nothing to count up to: the label keeps its text until a stop writes the end value.
    } else if (fps <= 0) {
        // The step cap comes from a clip's length and can be 0: no steps, the target after one wait.
        left = delta;
    } else if (fps >= delta) {
        // A difference of 10 with `fps` 30 takes ten steps of 1.
        steps = delta;
        stepSize = 1;
    } else {
        // A difference of 100 with `fps` 30 takes 30 steps of 3, and the remaining 10 is added
        // after one more wait. Here `fps` is a number of steps; the time between them is
        // `deltaTime`.
        steps = fps;
        stepSize = delta / fps;
        left = delta % fps;
    }
    rolling_ = run(jumpMoneyText(start, stepSize, left, steps, std::move(label), deltaTime, form));
}

engine::Routine JumpMoneyController::jumpMoneyText(std::int64_t start, std::int64_t stepSize,
                                                   std::int64_t left, std::int64_t steps,
                                                   engine::Ref<engine::Text> label, float wait, Form form) {
    // Capturing `label` by reference holds across waits because the parameter lives in the
    // routine's own frame. It is tested at each write, so a roll without a label still runs its
    // course.
    auto write = [&label, form](std::int64_t value) {
        if (label) label->setText(form == Form::Grouped ? groupedDigits(value) : plainText(value));
    };
    std::int64_t value = start;
    for (std::int64_t i = 0; i < steps; ++i) {
        value += stepSize;
        // Written before the wait, so the first step shows without delay and the start amount
        // itself is never drawn.
        write(value);
        co_await engine::wait(wait);
    }
    if (left != 0) {
        co_await engine::wait(wait);
        value += left;
        write(value);
    }
}

// The text form comes from the stop call, not from the roll: a grouped roll stopped with the plain
// call ends without separators. Calling it after a finished roll writes the end value again.
void JumpMoneyController::stopRoll(Form form) {
    stopRoutine(rolling_);
    if (!currentText) return;
    // A long roll to 0 also ends correctly, since its call set `currentEndValue` to 0 as well.
    const std::int64_t end = longCurrentEndValue != 0 ? longCurrentEndValue : currentEndValue;
    currentText->setText(form == Form::Grouped ? groupedDigits(end) : plainText(end));
}

void JumpMoneyController::StopJumperMoneyForText() {
    stopRoll(Form::Plain);
}

void JumpMoneyController::StopJumperMoneyForFormatText() {
    stopRoll(Form::Grouped);
}

} // namespace toolkit
