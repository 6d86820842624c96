#pragma once

#include "engine/assets/resources.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace frame {

// One lamp of a marquee chain. It is hidden (its node inactive), on (active, with the on sprite) or
// off (the off sprite, its node left as it is, so a hidden lamp stays hidden).
class PaoMaDeng : public engine::Component {
public:
    engine::SpritePtr LightOnSprite;
    engine::SpritePtr LightOffSprite;
    // The lamp's image, looked up on first use.
    engine::Ref<engine::Image> image;

    // Shows the lamp lit; with turnItOff it goes off again 1 s later.
    void LightOn(bool turnItOff);
    void LightOff();

private:
    engine::Image* lamp();
    engine::Routine switchOffLater();
};

// A chain of lamps that plays five light patterns without end, one after another, each drawn at
// random when the last one ends: all blinking together, odd and even ones in turn, a run in chain
// order, a lit stretch that travels along the chain, and pairs closing in from both ends. The
// chain should have 14 lamps or more, so that the travelling stretch fits.
class PaoMaDengController : public engine::Component {
public:
    // The lamps, in chain order.
    std::vector<engine::Ref<PaoMaDeng>> lightArray;
    // Seconds per step of the ordered patterns.
    float intervalTime = 0.08f;
    engine::RoutineId currentAnimation{};

    // Stops the running pattern, hides every lamp and starts a pattern drawn at random.
    void ChangeLightModeRandomly();
    // Starts a travelling stretch of `number` lamps (limited to the chain's length).
    void totalLightOn(int number);
    // Replaces the running order pattern with a fresh run in chain order.
    void AnimateInOrder();

    // Every lamp whose index (from 0) is not a multiple of t lit, the others off; and the opposite.
    void lightOdd(int t);
    void lightEven(int t);

    engine::Routine allOnAllOff();
    engine::Routine lihgtOddAddEven(int t);
    engine::Routine LightOnInOrder();
    engine::Routine lightOnInNumber(int k);
    engine::Routine lightOnTwoInOrder();

protected:
    void onEnable() override { ChangeLightModeRandomly(); }
    // A disabled chain stops its pattern; routines only stop by themselves when the node goes.
    void onDisable() override { stopAllRoutines(); }

private:
    void hideAll();
    void lightAll();
    void on(std::size_t index);
    void off(std::size_t index);
    engine::Routine LightOffInOrder();
};

} // namespace frame
