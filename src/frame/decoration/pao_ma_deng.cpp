/*
 * Drives a chain of lamps through light patterns written as routines. ChangeLightModeRandomly
 * clears the chain and starts one pattern, and a pattern's last step calls it again, which keeps
 * the show going until the component is disabled. The patterns reach lamps through on() and off(),
 * which skip references that have gone. Hiding and switching off differ: off() changes only the
 * sprite, so a lamp hidden at the start of a pattern appears when it is first lit.
 */
#include "frame/decoration/pao_ma_deng.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace frame {

namespace {

constexpr float switchOffSeconds = 1;
constexpr int patternCount = 5;
constexpr float blinkSeconds = 0.5f;
constexpr float alternateSeconds = 0.3f;
constexpr float orderPause = 0.1f;
constexpr float stretchPause = 0.2f;
// The travelling stretch's length is drawn from [8, 15), the odd-even period from [2, 5).
constexpr int shortestStretch = 8;
constexpr int longestStretchEnd = 15;
constexpr int smallestPeriod = 2;
constexpr int periodEnd = 5;

} // namespace

engine::Image* PaoMaDeng::lamp() {
    if (!image) image = get<engine::Image>();
    return image.get();
}

void PaoMaDeng::LightOn(bool turnItOff) {
    // hideAll leaves nodes inactive, so a lamp has to be activated before its lit sprite can show.
    if (!owner().activeSelf()) owner().setActive(true);
    if (auto* i = lamp()) i->sprite = LightOnSprite;
    if (turnItOff) run(switchOffLater());
}

void PaoMaDeng::LightOff() {
    if (auto* i = lamp()) i->sprite = LightOffSprite;
}

engine::Routine PaoMaDeng::switchOffLater() {
    co_await engine::wait(switchOffSeconds);
    LightOff();
}

void PaoMaDengController::on(std::size_t index) {
    if (auto* lamp = lightArray[index].get()) lamp->LightOn(false);
}

void PaoMaDengController::off(std::size_t index) {
    if (auto* lamp = lightArray[index].get()) lamp->LightOff();
}

void PaoMaDengController::hideAll() {
    for (auto& lamp : lightArray)
        if (lamp) lamp->owner().setActive(false);
}

void PaoMaDengController::lightAll() {
    for (std::size_t i = 0; i < lightArray.size(); ++i)
        on(i);
}

void PaoMaDengController::ChangeLightModeRandomly() {
    auto& random = world().random();
    const int pattern = random.range(0, patternCount);
    // A pattern calls this as its very last step, so nothing of it is left to run when its own
    // routine is among those stopped. Keep that call last in new patterns.
    stopAllRoutines();
    hideAll();
    switch (pattern) {
    case 0:
        run(allOnAllOff());
        break;
    case 1:
        run(lihgtOddAddEven(random.range(smallestPeriod, periodEnd)));
        break;
    case 2:
        // Only the order pattern's id is kept, because AnimateInOrder stops and restarts that one.
        currentAnimation = run(LightOnInOrder());
        break;
    case 3:
        run(lightOnInNumber(random.range(shortestStretch, longestStretchEnd)));
        break;
    default:
        run(lightOnTwoInOrder());
        break;
    }
}

void PaoMaDengController::totalLightOn(int number) {
    run(lightOnInNumber(number));
}

void PaoMaDengController::AnimateInOrder() {
    stopRoutine(currentAnimation);
    currentAnimation = run(LightOnInOrder());
}

void PaoMaDengController::lightOdd(int t) {
    // At least 1, since a period of 0 would divide by zero. With t = 3, lightOdd lights lamps 1,
    // 2, 4, 5 and so on, and lightEven lights 0, 3, 6.
    const auto period = std::size_t(std::max(t, 1));
    for (std::size_t i = 0; i < lightArray.size(); ++i)
        i % period != 0 ? on(i) : off(i);
}

void PaoMaDengController::lightEven(int t) {
    const auto period = std::size_t(std::max(t, 1));
    for (std::size_t i = 0; i < lightArray.size(); ++i)
        i % period == 0 ? on(i) : off(i);
}

engine::Routine PaoMaDengController::allOnAllOff() {
    // Two blinks of 0.5 s lit and 0.5 s hidden, then another 0.5 s of dark: 2.5 s in all.
    for (int round = 0; round < 2; ++round) {
        lightAll();
        co_await engine::wait(blinkSeconds);
        hideAll();
        co_await engine::wait(blinkSeconds);
    }
    co_await engine::wait(blinkSeconds);
    ChangeLightModeRandomly();
}

engine::Routine PaoMaDengController::lihgtOddAddEven(int t) {
    for (int round = 0; round < 2; ++round) {
        // On the first round the lamps not lit here are still hidden from the reset; they first
        // appear in lightEven.
        lightOdd(t);
        co_await engine::wait(alternateSeconds);
        lightEven(t);
        co_await engine::wait(alternateSeconds);
    }
    co_await engine::wait(alternateSeconds);
    ChangeLightModeRandomly();
}

engine::Routine PaoMaDengController::LightOnInOrder() {
    for (std::size_t i = 0; i < lightArray.size(); ++i) {
        on(i);
        co_await engine::wait(intervalTime);
    }
    // This wait stands outside the loop, so even an empty chain pauses before the next pattern
    // instead of starting it at once.
    co_await engine::wait(orderPause);
    co_await LightOffInOrder();
}

engine::Routine PaoMaDengController::LightOffInOrder() {
    for (std::size_t i = 0; i < lightArray.size(); ++i) {
        off(i);
        co_await engine::wait(intervalTime);
    }
    co_await engine::wait(orderPause);
    ChangeLightModeRandomly();
}

engine::Routine PaoMaDengController::lightOnInNumber(int k) {
    // A stretch longer than the chain would reach past its end: it is the whole chain then.
    const std::size_t n = lightArray.size();
    // A negative k counts as 0. The draw gives 14 at most, which is also the shortest chain
    // buildMarqueeLights makes.
    const std::size_t stretch = std::min(std::size_t(std::max(k, 0)), n);
    for (std::size_t i = 0; i < stretch; ++i) {
        on(i);
        co_await engine::wait(intervalTime);
    }
    // The head lights one lamp while the tail drops one, keeping the length constant. With 14
    // lamps and a stretch of 8, lamps 0 to 7 light first, then 8 to 13 light as 0 to 5 go off, and
    // the last loop puts out 6 to 13. A stretch as long as the chain skips this loop.
    for (std::size_t i = stretch; i < n; ++i) {
        on(i);
        off(i - stretch);
        co_await engine::wait(intervalTime);
    }
    for (std::size_t i = n - stretch; i < n; ++i) {
        off(i);
        co_await engine::wait(intervalTime);
    }
    co_await engine::wait(stretchPause);
    ChangeLightModeRandomly();
}

engine::Routine PaoMaDengController::lightOnTwoInOrder() {
    hideAll();
    const std::size_t n = lightArray.size();
    // With 14 lamps the pairs run from 0 and 13 to 6 and 7. In an odd chain the middle lamp has no
    // partner and stays hidden.
    for (std::size_t i = 0; i < n / 2; ++i) {
        on(i);
        on(n - 1 - i);
        co_await engine::wait(intervalTime);
    }
    co_await engine::wait(orderPause);
    ChangeLightModeRandomly();
}

} // namespace frame
