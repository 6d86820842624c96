#pragma once

#include "engine/scene/component.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/text.h"
#include "frame/player_data.h"
#include "tables/common/coin_labels.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tables {

// A table's chip panel: the room's chip buttons, smallest first, and the all-in button. Each button
// shows its chip value; the panel's two labels show the smallest chip and the table limit. Buttons
// the player cannot afford hide, and while any is hidden and the player has a coin, the all-in
// button grows in, worth the player's coins.
//
// `Table` names the table's panel class, which holds the room's chip values in its class-wide
// `BetButtonInfo()` (set by the room picker before the scene starts).
template <class Table, class Button, std::size_t N>
class ChipPanelSetting : public engine::Component {
public:
    using ChipSet = std::array<std::int64_t, N>;

    std::array<engine::Ref<Button>, N> AllBetButtons;
    engine::Ref<engine::Node> allIn;
    engine::Ref<engine::Text> minText, maxText;

    static constexpr float allInSeconds = 0.5f;

    void SetupButton() {
        const auto& values = Table::BetButtonInfo();
        for (std::size_t i = 0; i < N; ++i) {
            auto& button = AllBetButtons[i];
            if (!button) continue;
            button->Bets = values[i];
            if (button->BetText) button->BetText->setText(buttonLabel(values[i]));
        }
        if (minText) minText->setText(buttonLabel(values.front()));
        if (maxText) maxText->setText(buttonLabel(values.back()));
    }

    void UpdateButton() {
        const auto coins = frame::PlayerData::Instance()->Money();
        std::size_t firstTooDear = N;
        for (std::size_t i = 0; i < N; ++i)
            if (AllBetButtons[i] && AllBetButtons[i]->Bets > coins) {
                firstTooDear = i;
                break;
            }
        for (std::size_t i = 0; i < N; ++i)
            if (AllBetButtons[i]) AllBetButtons[i]->owner().setActive(i < firstTooDear);
        if (!allIn) return;
        const auto scale = allIn->localScale();
        if (firstTooDear == N || coins < 1) {
            engine::tween::scale(allIn, {0, scale.y, scale.z}, allInSeconds);
            return;
        }
        if (auto button = allIn->template get<Button>()) {
            button->isAllInButton = true;
            button->Bets = coins;
        }
        engine::tween::scale(allIn, {1, scale.y, scale.z}, allInSeconds);
    }

protected:
    void onStart() override {
        SetupButton();
        frame::PlayerData::Instance()->updatePlayerData.add(this, &ChipPanelSetting::UpdateButton);
        UpdateButton();
    }

    void onDestroy() override {
        if (auto profile = frame::PlayerData::Instance())
            profile->updatePlayerData.remove(this, &ChipPanelSetting::UpdateButton);
    }
};

} // namespace tables
