/*
 * Puts a jackpot ticker on a lobby machine button. addMachineJackpotBar adds the component and
 * fills in its settings, and onStart launches setup. After a wait, setup looks up the machine's
 * jackpot manager, builds the bar from a template and passes it to followLobbyJackpot, which
 * subscribes it to the manager's display ticks. OnDestory ends that subscription.
 */
#include "classic_scenes/jackpot/slot_button_manager.h"

#include "classic_scenes/jackpot/all_jackpot_controller.h"
#include "classic_scenes/jackpot/introduce_jackpot_display.h"
#include "classic_scenes/jackpot/jack_pot_manager.h"
#include "engine/assets/resources.h"

namespace classic {

namespace {
// The tab sits just inside the top edge of a lobby cover.
constexpr float tabScale = 0.55f;
constexpr float tabInset = 6;
} // namespace

void SlotButtonManager::onStart() {
    run(setup());
}

void SlotButtonManager::OnDestory() {
    if (manager && jackpotBar) manager->DisplayEvent.remove(jackpotBar, &UINotificationBanner::ShowScore);
}

engine::Routine SlotButtonManager::setup() {
    co_await engine::wait(setupDelaySeconds);
    if (!ajc) ajc = AllJackpotController::Instance();
    // manager is passed in here and dereferenced below, so a true answer has to come with manager
    // set.
    if (!ajc || !ajc->haveJackpotInThisScene(SlotID, manager)) co_return;
    auto& res = engine::resources(world());
    const std::string path = IntroduceJackpotDisplay::barTemplatePrefix + bannerStyle;
    if (!res.hasTemplate(path)) co_return;
    auto bar = res.instantiate(path, node());
    if (!bar) co_return;
    bar->setLocalScale(barScale);
    bar->setAnchoredPosition({targetPosition_x, targetPosition_y});
    bar->setAsLastSibling();
    // The bar lies over the button, so its graphics must not catch the clicks meant for the
    // button.
    for (auto& graphic : bar->getAllInChildren<engine::Graphic>(true))
        graphic->raycastTarget = false;
    jackpotBar = bar->get<UINotificationBanner>();
    if (jackpotBar) followLobbyJackpot(*jackpotBar, *manager, useNewSlotJackpotTexture, selectTheme);
}

void addMachineJackpotBar(engine::Ref<engine::Node> button, const std::string& slotID,
                          const std::string& bannerStyle) {
    if (!button) return;
    auto tab = button->add<SlotButtonManager>();
    tab->SlotID = slotID;
    tab->bannerStyle = bannerStyle;
    tab->barScale = tabScale;
    // A button 200 high gives 200 / 2 - 6 = 94. Setting the fields after add is in time, because
    // setup reads them only after its wait.
    tab->targetPosition_y = button->sizeDelta().y / 2 - tabInset;
}

} // namespace classic
