/*
 * Keeps the counters of a pick screen, storing a value before raising its event so listeners read
 * the new one, and wires the buttons to their rewards by position.
 */
#include "classic_scenes/scene_bonus/bonus_ui_script.h"

#include "classic/state/slot_state.h"
#include "classic_scenes/scene_bonus/guess_button.h"

namespace classic {

void BonusUIScript::WinCount(int value) {
    winCount = value;
    OnWinCountChange.raise();
}

void BonusUIScript::LostCount(int value) {
    lostCount = value;
    OnLostCountChange.raise();
    if (lostCount == stopTarget) OnUIDismiss.raise();
}

void BonusUIScript::ResultMultiple(float value) {
    resultMultiple = value;
    OnResultMultipleChange.raise();
}

void BonusUIScript::initButtons() {
    // The shorter list sets the end, so surplus buttons or rewards are left alone.
    for (std::size_t i = 0; i < allButtons.size() && i < rewards.size(); ++i) {
        auto button = allButtons[i] ? allButtons[i]->get<GuessButton>() : engine::Ref<GuessButton>();
        if (!button) continue;
        // Needed before `Reward`, which takes the button's sprites from the screen.
        button->parentUI = engine::Ref<BonusUIScript>(this);
        button->Reward(rewards[i]);
    }
}

void BonusUIScript::closeUI() {
    owner().destroy();
    if (auto state = SlotState::getInstance()) state->State(SlotState::Normal);
}

} // namespace classic
