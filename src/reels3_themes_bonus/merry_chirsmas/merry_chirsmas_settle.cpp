/*
 * Runs what follows the reels' stop: the gifts in the centre row are stored first, wilds there are
 * greeted, and then the gifts fly or an already full collector opens the bonus. The settle's
 * continuation moves into the collector, which runs it after the last landing or leaves it to the
 * bonus game's end.
 */
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_settle.h"

#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_animation.h"
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_reels.h"
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_symbol_entity_manager.h"
#include "reels3_themes_bonus/merry_chirsmas/present_collect_view.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"

namespace reels3::merry_chirsmas {

void MerryChirsmasSettleFSMManager::CheckResult(const std::vector<std::vector<int>>& outcome) {
    // The spin has just been credited: what its gifts bring is kept with it, before they fly.
    if (auto collector = presentCollectView::Instance()) collector->storeArriving(centreGiftCount());
    auto symbols = MerryChirsmasSymbolEntityManager::Instance();
    auto animation = MerryChirsmasAnimationController::Instance();
    if (!symbols || !animation) return;
    std::vector<int> wildReels;
    for (std::size_t reel = 0; reel < outcome.size(); ++reel)
        if (outcome[reel].size() > 1 && symbols->symbolIsWild(outcome[reel][1]))
            wildReels.push_back(int(reel));
    if (wildReels.empty()) return;
    animation->PlaySantaGreeting();
    for (int reel : wildReels)
        animation->PlaySantaAnimationAt(reel);
}

// With a trigger number of 8 and 6 gifts collected, one centre gift gives 7 and the celebration
// plays, while two give 8 and it is left out.
bool MerryChirsmasSettleFSMManager::ShouldPlayResultAnimation() {
    auto collector = presentCollectView::Instance();
    return !collector ||
           centreGiftCount() + collector->currentGiftBox() < collector->giftBoxNumberToTriggerBonus;
}

bool MerryChirsmasSettleFSMManager::DOActionAfterCalculation() {
    auto collector = presentCollectView::Instance();
    return collector &&
           (collector->currentGiftBox() >= collector->giftBoxNumberToTriggerBonus || centreGiftCount() > 0);
}

void MerryChirsmasSettleFSMManager::ActionAfterCalculation(Continuation done) {
    auto collector = presentCollectView::Instance();
    auto machine = GUISlotMachine::Instance();
    if (!collector || !machine) {
        done();
        return;
    }
    // Must precede the first flight: a gift whose node is gone lands within the MoveGameobject
    // call, and the last landing takes the continuation.
    collector->UpdateFinishAction(std::move(done));
    const int gifts = centreGiftCount();
    if (gifts == 0) {
        // The collector was already full (a bonus left unfinished): the bonus game starts now.
        collector->SetBonusGameFinishAction();
        // Comes after the hand-over because the bonus game can open within this call when the
        // sound is off.
        collector->TriggerBonusGame();
        return;
    }
    // The total must equal the number of MoveGameobject calls below, since the flight ends only
    // when the landings match it exactly.
    collector->UpdateTotalMoveObject(gifts);
    for (int reel = 0; reel < int(machine->AllLines.size()); ++reel)
        if (hasCentreGift(reel)) {
            const auto& tile = machine->AllLines[std::size_t(reel)]->tiles[1];
            const auto& gift = tile->otherImages.front();
            collector->MoveGameobject(gift ? gift->node() : engine::Ref<engine::Node>());
        }
}

} // namespace reels3::merry_chirsmas
