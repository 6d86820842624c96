/*
 * Shows a view at each level-up and takes the player out of the table scene. It listens to the
 * profile from start until the table is left or destroyed, whichever comes first.
 */
#include "tables/common/table_switch_controller.h"

#include "classic/state/slot_state.h"
#include "engine/assets/resources.h"
#include "frame/owed_coins.h"
#include "frame/switching/loading_page.h"

namespace tables {

void TableSwitchController::onStart() {
    profile_ = frame::PlayerData::Instance();
    profile_->OnLevelUp.add(this, &TableSwitchController::showLevelUpUI);
}

void TableSwitchController::onDestroy() {
    leaveLevelUps();
}

void TableSwitchController::leaveLevelUps() {
    if (profile_) profile_->OnLevelUp.remove(this, &TableSwitchController::showLevelUpUI);
}

void TableSwitchController::showLevelUpUI() {
    auto canvas = world().find("Canvas");
    if (!canvas || levelupPanel.empty()) return;
    if (auto panel = engine::resources(world()).instantiate(levelupPanel, canvas)) {
        panel->setLocalScale(1);
        panel->setAnchoredPosition({0, 0});
    }
}

void TableSwitchController::switchToScene(std::string_view scene) {
    // Made the last sibling so that the loading page covers everything beside it while the next
    // scene loads.
    if (auto page = frame::findLoadingPage(world())) {
        page->setAsLastSibling();
        page->setActive(true);
    }
    // The machines' state events outlive their scenes; a table leaves none behind either.
    if (auto state = classic::SlotState::getInstance()) state->ClearEvent();
    // Stops listening before the asynchronous load, so a level-up during it puts no view over the
    // loading page.
    leaveLevelUps();
    if (!round.empty()) frame::OwedCoins(round).forfeit();
    world().loadSceneAsync(std::string(scene));
}

} // namespace tables
