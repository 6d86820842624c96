/*
 * Passes the lobby's requests on to UISwitchManager: reopening a room picker at start, starting a
 * game by its number and preloading a slot scene. Each request is dropped when there is no
 * manager.
 */
#include "frame/home_page_view_controller.h"

#include "frame/ui_switch_manager.h"

namespace frame {

void HomePageViewController::onStart() {
    auto switcher = UISwitchManager::Instance();
    if (!switcher) return;
    // Coming back from a table game reopens its room picker.
    if (loadType == LoadGame::Roulette) switcher->ShowSubSelectPanelForGame("roulette");
    if (loadType == LoadGame::Baccarat) switcher->ShowSubSelectPanelForGame("bacarrat");
}

void HomePageViewController::StartGame(int type) {
    if (auto switcher = UISwitchManager::Instance()) switcher->startGame(type);
}

engine::Routine HomePageViewController::delayPreLoad() {
    // The manager is looked up after this second has passed, not before it.
    co_await engine::wait(1);
    preloadSlot();
}

void HomePageViewController::preloadSlot() {
    if (auto switcher = UISwitchManager::Instance()) switcher->PreLoadSlotScene();
}

} // namespace frame
