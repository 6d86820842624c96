/*
 * Picks the bonus manager for a scene, a registered theme's before the shared default, and
 * supplies the base rules for going on with a series, which read and drive the current machine's
 * bonus state.
 */
#include "reels3/bonus_fsm_manager.h"

#include "reels3/gui_slot_machine.h"

namespace reels3 {
namespace {
engine::Ref<BonusFSMManager>& engineDefault() {
    static engine::Ref<BonusFSMManager> cached;
    return cached;
}
} // namespace

SceneRoleTable<BonusFSMManager>& BonusFSMManager::themes() {
    static SceneRoleTable<BonusFSMManager> table;
    return table;
}

engine::Ref<BonusFSMManager> BonusFSMManager::bonusManagerForScene(std::string_view sceneName) {
    if (themes().has(sceneName)) return themes().forScene(sceneName);
    return sceneDefault(engineDefault(), rootName);
}

// Clears the cached default only when it is this object, so the end of a theme's manager leaves
// another default in place.
void BonusFSMManager::onDestroy() {
    if (engineDefault().get() == this) engineDefault() = {};
}

// The count of started spins is raised before this is asked: with a target of 10, the tenth spin
// passes (10 >= 10) and a count of 11 ends the series. Without a machine the answer is false.
bool BonusFSMManager::CanContinue() {
    auto machine = GUISlotMachine::Instance();
    return machine && machine->Bonus().Target() >= machine->Bonus().Process();
}

void BonusFSMManager::NextStep() {
    if (auto machine = GUISlotMachine::Instance()) machine->Bonus().NextStep();
}

} // namespace reels3
