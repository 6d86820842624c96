/*
 * Fits the chip panel to the chosen room and the player's coins. The room's values are written to
 * the buttons once at start; after that, each profile update decides again which buttons show and
 * whether the all-in button appears.
 */
#include "tables/roulette/bet_panel_setting.h"

#include "engine/timing/tween_node.h"
#include "frame/player_data.h"
#include "tables/roulette/bet_button.h"
#include "tables/roulette/roulette_rules.h"

namespace tables {

void BetPanelSetting::onStart() {
    // Must precede the first `UpdateButton`, which compares the `Bets` values set here.
    SetupButton();
    frame::PlayerData::Instance()->updatePlayerData.add(this, &BetPanelSetting::UpdateButton);
    UpdateButton();
}

void BetPanelSetting::onDestroy() {
    // Unsubscribes so that the profile's event does not call a destroyed panel.
    if (auto profile = frame::PlayerData::Instance())
        profile->updatePlayerData.remove(this, &BetPanelSetting::UpdateButton);
}

void BetPanelSetting::SetupButton() {
    const auto& values = BetButtonInfo();
    for (std::size_t i = 0; i < AllBetButtons.size(); ++i) {
        auto& button = AllBetButtons[i];
        if (!button) continue;
        button->Bets = values[i];
        if (button->BetText) button->BetText->setText(roulette::buttonLabel(values[i]));
    }
    if (minText) minText->setText(roulette::buttonLabel(values.front()));
    if (maxText) maxText->setText(roulette::buttonLabel(values.back()));
}

void BetPanelSetting::UpdateButton() {
    const auto coins = frame::PlayerData::Instance()->Money();
    // Starts one past the end, meaning that every chip is affordable. Values rise along the row,
    // so the first chip that is too dear ends the visible part: with 700 coins and 10 to 5000,
    // index 4 (1000) is found and buttons 0 to 3 stay.
    std::size_t firstTooDear = AllBetButtons.size();
    for (std::size_t i = 0; i < AllBetButtons.size(); ++i)
        if (AllBetButtons[i] && AllBetButtons[i]->Bets > coins) {
            firstTooDear = i;
            break;
        }
    for (std::size_t i = 0; i < AllBetButtons.size(); ++i)
        if (AllBetButtons[i]) AllBetButtons[i]->owner().setActive(i < firstTooDear);
    if (!allIn) return;
    const auto scale = allIn->localScale();
    // All-in is offered while some chip is out of reach and at least one coin is left. With 6
    // coins the whole row is hidden and this button alone remains, worth 6.
    if (firstTooDear != AllBetButtons.size() && coins >= 1) {
        if (auto button = allIn->get<BetButton>()) {
            button->isAllInButton = true;
            button->Bets = coins;
        }
        engine::tween::scale(allIn, {1, scale.y, scale.z}, 0.5f);
    } else {
        engine::tween::scale(allIn, {0, scale.y, scale.z}, 0.5f);
    }
}

} // namespace tables
