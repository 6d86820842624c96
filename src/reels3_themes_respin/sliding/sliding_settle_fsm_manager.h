#pragma once

#include "reels3/settle_fsm_manager.h"
#include "reels3_themes_respin/sliding/sliding_animation.h"
#include "reels3_themes_respin/sliding/sliding_symbol_entity_manager.h"

namespace reels3::sliding {

// The settle of a sliding machine: when the window asks for a slide, the reels' outcomes are
// rewritten first (the moved symbol in the centre; with `ghostsAroundSlide` the ghost above and
// below it) and the rolls play; the scoring waits for the last roll. Wins show the celebration
// board half a second later.
class SlidingSettleFSMManager : public BoardSettleFSMManager {
public:
    bool ChangeResultBeforeCalculate() override;
    void BeforeCalcualteWithAction(Continuation done) override;
    // The window after its slides.
    Window WindowToScore(Window drawn) const override;

protected:
    virtual engine::Ref<SlidingSymbolEntityManager> symbolTable() const = 0;
    virtual engine::Ref<SlidingAnimation> slidingAnimation() const = 0;
    virtual bool ghostsAroundSlide() const { return false; }
};

} // namespace reels3::sliding
