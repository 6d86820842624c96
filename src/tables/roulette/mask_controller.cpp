/*
 * Works out which numbers a bet area covers and lights them through the mask layer, clearing the
 * previous lights first.
 */
#include "tables/roulette/mask_controller.h"

#include "tables/roulette/bet_area_collider.h"
#include "tables/roulette/mask_ui.h"
#include "tables/roulette/roulette_rules.h"

namespace tables {

void MaskController::onStart() {
    if (!maskUI) maskUI = MaskUI::Instance();
}

void MaskController::ChangeGreenAreaForRange(std::string_view range, const BetAreaCollider& sender,
                                             std::vector<int>& selectNumbers, bool shouldMaskAsGreen) {
    DisMissAllGreen();
    // The list is replaced even when nothing gets lit, because a chip the player isn't holding
    // still needs its numbers.
    selectNumbers = roulette::areaNumbers(range, sender.min, sender.max);
    if (shouldMaskAsGreen && maskUI) maskUI->ActivateGreenMask(selectNumbers);
}

void MaskController::DisMissAllGreen() {
    if (maskUI) maskUI->dismissAllGreenMask();
}

} // namespace tables
