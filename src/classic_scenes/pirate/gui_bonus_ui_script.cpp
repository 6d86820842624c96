/*
 * Stores each counter before raising its event, so listeners that read the screen see the new
 * value.
 */
#include "classic_scenes/pirate/gui_bonus_ui_script.h"

#include "classic/state/slot_state.h"

namespace classic {

void GUIBonusUIScript::ResultMultiple(float value) {
    // Going from 2 to 3 gives a factor of 1.5; after a product of 0 the new value itself stands
    // in, avoiding a division by zero.
    zengliangMul = resultMultiple != 0 ? value / resultMultiple : value;
    resultMultiple = value;
    OnResultMultipleChange.raise();
}

void GUIBonusUIScript::WinCount(std::int64_t value) {
    zengliang = value - winCount;
    winCount = value;
    OnWinCountChange.raise();
}

void GUIBonusUIScript::LostCount(int value) {
    lostCount = value;
    OnLostCountChange.raise();
    if (lostCount == stopTargets) OnUIDismiss.raise();
}

void GUIBonusUIScript::closeUI() {
    owner().destroy();
    if (auto state = SlotState::getInstance()) state->State(SlotState::Normal);
}

} // namespace classic
