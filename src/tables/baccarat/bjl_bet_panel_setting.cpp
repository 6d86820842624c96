/*
 * Labels the chip buttons with the room's values and shows the ones the player can afford. The
 * all-in button stands in when at least one chip is too dear, and the choice is made again
 * whenever the player data changes.
 */
#include "tables/baccarat/bjl_bet_panel_setting.h"

#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "frame/player_data.h"
#include "tables/baccarat/bet_rules.h"

namespace tables {

void BJLBetPanelSetting::onStart() {
    // Must run before UpdateButton, which compares the Bets values filled in here with the
    // balance.
    SetupButton();
    frame::PlayerData::Instance()->updatePlayerData.add(this, &BJLBetPanelSetting::UpdateButton);
    UpdateButton();
}

void BJLBetPanelSetting::onDestroy() {
    if (auto profile = frame::PlayerData::Instance())
        profile->updatePlayerData.remove(this, &BJLBetPanelSetting::UpdateButton);
}

void BJLBetPanelSetting::SetupButton() {
    const auto& values = BetButtonInfo();
    for (std::size_t i = 0; i < AllBetButtons.size(); ++i) {
        auto& button = AllBetButtons[i];
        if (!button) continue;
        button->Bets = values[i];
        if (button->BetText) button->BetText->setText(buttonLabel(values[i]));
    }
    if (minText) minText->setText(buttonLabel(values.front()));
    if (maxText) maxText->setText(buttonLabel(values.back()));
}

void BJLBetPanelSetting::UpdateButton() {
    auto coins = frame::PlayerData::Instance()->Money();
    // The cut relies on the values rising from left to right: with 600 coins and chips of 50, 100,
    // 500, 1000 and 10000 it stops at index 3, so three buttons stay and all-in opens.
    std::size_t firstTooDear = AllBetButtons.size();
    for (std::size_t i = 0; i < AllBetButtons.size(); ++i)
        if (AllBetButtons[i] && AllBetButtons[i]->Bets > coins) {
            firstTooDear = i;
            break;
        }
    for (std::size_t i = 0; i < AllBetButtons.size(); ++i)
        if (AllBetButtons[i]) AllBetButtons[i]->owner().setActive(i < firstTooDear);
    if (!allIn) return;
    auto scale = allIn->localScale();
    // No chip is too dear, so all-in is squeezed to zero width.
    if (firstTooDear == AllBetButtons.size()) {
        engine::tween::scale(allIn, {0, scale.y, scale.z}, allInSeconds);
        return;
    }
    if (auto button = allIn->get<BJLBetButton>()) {
        button->isAllInButton = true;
        button->Bets = coins;
    }
    engine::tween::scale(allIn, {1, scale.y, scale.z}, allInSeconds);
}

} // namespace tables
