/*
 * Connects the classic machine scene to level-ups and to the way home. A level-up event from the
 * player data creates the panel under "Canvas". The back button passes through switchToScene,
 * which may play exit offers first, then SwitchToHome and switchToSceneReal, where the
 * subscription ends and the load begins.
 */
#include "frame/switching/ui_switch_controller.h"

#include "classic/state/slot_state.h"
#include "commerce/offers/slot_action_controller.h"
#include "engine/assets/resources.h"
#include "frame/switching/loading_page.h"

namespace frame {

void UISwitchController::onStart() {
    if (auto state = classic::SlotState::getInstance()) state->State(classic::SlotState::Normal);
    profile_ = PlayerData::Instance();
    if (profile_) profile_->OnLevelUp.add(this, &UISwitchController::showLevelUpUI);
}

void UISwitchController::onDestroy() {
    leaveLevelUps();
}

void UISwitchController::leaveLevelUps() {
    if (profile_) profile_->OnLevelUp.remove(this, &UISwitchController::showLevelUpUI);
}

void UISwitchController::showLevelUpUI() {
    auto canvas = world().find("Canvas");
    if (!canvas || levelupPanel.empty()) return;
    auto panel = engine::resources(world()).instantiate(levelupPanel, canvas);
    if (!panel) return;
    panel->setLocalScale(1);
    panel->setAnchoredPosition({0, 0});
}

void UISwitchController::switchToScene(std::string_view) {
    auto offers = commerce::SlotActionController::Instance();
    // An offer on screen holds the way out until it is done.
    if (offers && offers->isChainOpen()) return;
    if (offers && offers->IfExitSlotActionNeedPerfrom()) {
        // The offers finish later, when this controller may already be gone, so the callback holds
        // a reference it can test instead of a bare `this`.
        engine::Ref<UISwitchController> self(this);
        offers->handleAction(
            0,
            [self] {
                if (self) self->SwitchToHome();
            },
            0);
        return;
    }
    SwitchToHome();
}

void UISwitchController::SwitchToHome() {
    switchToSceneReal(homeScene);
}

void UISwitchController::switchToSceneReal(const std::string& scene) {
    if (auto page = findLoadingPage(world())) {
        page->setAsLastSibling();
        page->setActive(true);
    }
    // The load is asynchronous and the scene lives on meanwhile; still subscribed, a level-up
    // would put its panel over the loading page.
    leaveLevelUps();
    if (auto state = classic::SlotState::existing()) state->ClearEvent();
    world().loadSceneAsync(scene);
}

} // namespace frame
