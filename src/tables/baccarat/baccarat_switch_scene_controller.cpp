/*
 * Shows the level-up panel over the table and leaves for another scene behind the loading page.
 * The level-up subscription taken on start ends when a switch begins or on destroy, whichever
 * comes first.
 */
#include "tables/baccarat/baccarat_switch_scene_controller.h"

#include "engine/assets/resources.h"
#include "frame/switching/loading_page.h"

namespace tables {

void BaccaratSwitchSceneController::onStart() {
    profile_ = frame::PlayerData::Instance();
    profile_->OnLevelUp.add(this, &BaccaratSwitchSceneController::showLevelUpUI);
}

void BaccaratSwitchSceneController::onDestroy() {
    leaveLevelUps();
}

void BaccaratSwitchSceneController::leaveLevelUps() {
    if (profile_) profile_->OnLevelUp.remove(this, &BaccaratSwitchSceneController::showLevelUpUI);
}

void BaccaratSwitchSceneController::showLevelUpUI() {
    auto canvas = world().find("Canvas");
    if (!canvas || levelupPanel.empty()) return;
    if (auto panel = engine::resources(world()).instantiate(levelupPanel, canvas)) {
        panel->setLocalScale(1);
        panel->setAnchoredPosition({0, 0});
    }
}

void BaccaratSwitchSceneController::switchToScene(std::string_view scene) {
    if (auto page = frame::findLoadingPage(world())) {
        page->setAsLastSibling();
        page->setActive(true);
    }
    // The load is asynchronous, so this scene lives on for a while; unsubscribing now keeps a late
    // level-up from opening a panel meanwhile.
    leaveLevelUps();
    world().loadSceneAsync(std::string(scene));
}

} // namespace tables
