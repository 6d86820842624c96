/*
 * Decides where the machine goes once a spin has been settled. The hit and no-hit hooks write
 * `destinationState` on the settle state, while the animation hook passes control on through its
 * continuation. Scene lookup prefers a registered theme and otherwise uses a default manager held
 * in one static reference.
 */
#include "reels3/settle_fsm_manager.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/victor_animation_controller.h"

#include "frame/gui_debug.h"

namespace reels3 {
namespace {
engine::Ref<SettleFSMManager>& engineDefault() {
    static engine::Ref<SettleFSMManager> cached;
    return cached;
}
} // namespace

SceneRoleTable<SettleFSMManager>& SettleFSMManager::themes() {
    static SceneRoleTable<SettleFSMManager> table;
    return table;
}

engine::Ref<SettleFSMManager> SettleFSMManager::settleManagerForScene(std::string_view sceneName) {
    if (themes().has(sceneName)) return themes().forScene(sceneName);
    return sceneDefault(engineDefault(), rootName);
}

void SettleFSMManager::onDestroy() {
    // The static reference outlives the scene, so the default manager drops it on destruction; a
    // theme manager is not the cached one and leaves it alone.
    if (engineDefault().get() == this) engineDefault() = {};
}

void SettleFSMManager::HandleResultAnimation(std::int64_t, int, Continuation done) {
    done();
}

void SettleFSMManager::HandleHitBonus() {
    auto machine = GUISlotMachine::Instance();
    if (!machine) return;
    auto& settle = machine->Settle();
    auto& bonus = machine->Bonus();
    const int won = settle.result.freeSpinNumbers;
    if (settle.fromState && settle.fromState->cameFrom(ProcessState::Bonus)) {
        // Inside a bonus series the win extends the target: 10 plus 5 won gives 15. From elsewhere
        // the target is replaced, so it becomes 5.
        bonus.Target(bonus.Target() + won);
        frame::GUIDebug::Log("bonus里面有bonus");
    } else {
        bonus.Target(won);
        frame::GUIDebug::Log("有bonus");
    }
    settle.destinationState = &bonus;
}

void SettleFSMManager::HandleDoNotHitBonus() {
    auto machine = GUISlotMachine::Instance();
    if (!machine) return;
    auto& settle = machine->Settle();
    // The settle's `fromState` is one step back, so its own `fromState` is where the spin began.
    settle.destinationState = settle.fromState ? settle.fromState->fromState : &machine->Normal();
    frame::GUIDebug::Log("没有bonus,返回进来的地方");
}

void BoardSettleFSMManager::HandleResultAnimation(std::int64_t rewardMoney, int animateLevel,
                                                  Continuation done) {
    // The board gets a level one lower, so level 1 is passed as 0.
    startVictoryBoard(rewardMoney, animateLevel - 1, std::move(done), boardDelay);
}

} // namespace reels3
