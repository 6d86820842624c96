/*
 * Swaps the jackpot bar on a card when the card's machine changes. `updateJackpot` unbinds and
 * destroys the old bar, then `setup` finds the new machine's manager, instantiates the bar for the
 * style and lets it follow that manager.
 */
#include "classic_scenes/jackpot/introduce_jackpot_display.h"

#include "classic_scenes/jackpot/all_jackpot_controller.h"
#include "classic_scenes/jackpot/jack_pot_manager.h"
#include "engine/assets/resources.h"

namespace classic {

void IntroduceJackpotDisplay::OnDestory() {
    if (manager && jackpotBar) manager->DisplayEvent.remove(jackpotBar, &UINotificationBanner::ShowScore);
}

void IntroduceJackpotDisplay::updateJackpot(const std::string& id, const std::string& style) {
    if (manager) {
        // Must come before `manager` and `jackpotBar` are cleared, since unbinding needs both.
        OnDestory();
        manager = {};
    }
    destroyBar();
    jackpotBar = {};
    SlotID = id;
    bannerStyle = style;
    setup();
}

void IntroduceJackpotDisplay::destroyBar() {
    if (jackpotBar) engine::destroy(jackpotBar->node());
}

bool IntroduceJackpotDisplay::canJoinForBet(std::int64_t bet) const {
    // Without a manager, as for a machine that has no jackpot, no bet can join.
    return manager && manager->MacthForThisBet(bet);
}

void IntroduceJackpotDisplay::setup() {
    auto registry = AllJackpotController::Instance();
    // The lookup also sets `manager`, so `canJoinForBet` works even when no bar template exists
    // for the style.
    if (!registry || !registry->haveJackpotInThisScene(SlotID, manager)) return;
    auto& res = engine::resources(world());
    const std::string path = barTemplatePrefix + bannerStyle;
    if (!res.hasTemplate(path)) return;
    auto bar = res.instantiate(path, node());
    if (!bar) return;
    bar->setLocalScale(barScale);
    bar->setAnchors({0.5f, 1}, {0.5f, 1});
    bar->setAnchoredPosition(barPosition);
    bar->setAsLastSibling();
    jackpotBar = bar->get<UINotificationBanner>();
    if (jackpotBar) followLobbyJackpot(*jackpotBar, *manager, useNewSlotJackpotTexture, selectTheme);
}

engine::Routine IntroduceJackpotDisplay::delaySetup() {
    co_await engine::wait(0.1f);
    setup();
}

void IntroduceJackpotDisplay::onDisable() {
    if (!jackpotBar) return;
    jackpotBar->stopMoving();
    // The handler is removed while the bar still exists, then the bar's node is destroyed.
    OnDestory();
    destroyBar();
}

} // namespace classic
