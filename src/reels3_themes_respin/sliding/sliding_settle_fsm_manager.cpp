/*
 * Puts the slides between the reels' stop and the scoring. The plan is worked out afresh from the
 * window at each step rather than stored, so the check, the rewrite and the scored window agree as
 * long as the window is the same.
 */
#include "reels3_themes_respin/sliding/sliding_settle_fsm_manager.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"

namespace reels3::sliding {

bool SlidingSettleFSMManager::ChangeResultBeforeCalculate() {
    auto table = symbolTable();
    return table && anySlide(table->slidePlan(SlidingSymbolEntityManager::currentWindow()));
}

void SlidingSettleFSMManager::BeforeCalcualteWithAction(Continuation done) {
    auto table = symbolTable();
    auto animation = slidingAnimation();
    auto machine = GUISlotMachine::Instance();
    if (!table || !animation || !machine) {
        // `done` must still run when there is nothing to animate with, or the settle would wait
        // forever.
        done();
        return;
    }
    const Window before = SlidingSymbolEntityManager::currentWindow();
    const SlidePlan plan = table->slidePlan(before);
    const Window after = applySlides(before, plan, ghostsAroundSlide(), table->ghostIdx);
    // Outcomes are replaced before the rolls start, so whatever follows `done` reads the slid
    // window.
    for (std::size_t reel = 0; reel < machine->AllLines.size() && reel < after.size(); ++reel)
        if (auto& line = machine->AllLines[reel]) line->OutCome = after[reel];
    animation->slide(plan, std::move(done));
}

Window SlidingSettleFSMManager::WindowToScore(Window drawn) const {
    auto table = symbolTable();
    if (!table) return drawn;
    const SlidePlan plan = table->slidePlan(drawn);
    return applySlides(std::move(drawn), plan, ghostsAroundSlide(), table->ghostIdx);
}

} // namespace reels3::sliding
