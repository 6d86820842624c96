/*
 * Drives two texts from the game's spin events. The win text shows a line's win until the next
 * spin hides it. The middle text shows the bet per line during a spin; after the spin,
 * `ShowSpinStopMidTips` alternates it with the play prompt by rescheduling itself after
 * `idleSeconds`.
 */
#include "classic_scenes/tips/slot_bottom_tips.h"

#include "classic/bets/bet_controller.h"
#include "classic/state/slot3x5f_game_event_handler.h"
#include "classic_scenes/classic_text.h"
#include "toolkit/numbers/number_text.h"

#include <string>

namespace classic {

namespace {

std::string betPerLineText() {
    return classicText("tips_bet_per_line", "Bet per line {0}",
                       {toolkit::groupedDigits(BetController::StaticBetPerLine)});
}

} // namespace

void SlotBottomTips::onAwake() {
    if (auto hub = Slot3x5FGameEventHandler::Instance()) {
        hub->onGameWillSpin.add(this, &SlotBottomTips::ShowSpinningMidTips);
        hub->onGameWillSpin.add(this, &SlotBottomTips::hideWinLine);
        hub->onGameFinishSpin.add(this, &SlotBottomTips::GameFinishSpin);
        hub->onChangeWinLine.add(this, &SlotBottomTips::UpdateWinLine);
    }
}

void SlotBottomTips::onDestroy() {
    // The hub holds handlers on this object, so each one added in `onAwake` comes off here.
    if (auto hub = Slot3x5FGameEventHandler::Instance()) {
        hub->onGameWillSpin.remove(this, &SlotBottomTips::ShowSpinningMidTips);
        hub->onGameWillSpin.remove(this, &SlotBottomTips::hideWinLine);
        hub->onGameFinishSpin.remove(this, &SlotBottomTips::GameFinishSpin);
        hub->onChangeWinLine.remove(this, &SlotBottomTips::UpdateWinLine);
    }
}

void SlotBottomTips::UpdateWinLine(int lineIdx, std::int64_t lineWin) {
    if (!winText) return;
    // `hideWinLine` disables the text, so a new win has to enable it again.
    if (!winText->enabled()) winText->setEnabled(true);
    // The hub carries the line's number already counted from 1.
    winText->setText(classicText("tips_line_wins", "Line {0} wins {1}",
                                 {std::to_string(lineIdx), toolkit::groupedDigits(lineWin)}));
}

void SlotBottomTips::hideWinLine() {
    if (!winText) return;
    winText->setText("");
    winText->setEnabled(false);
}

void SlotBottomTips::ShowSpinningMidTips() {
    isSpinning = true;
    if (bottomMidTipsText) bottomMidTipsText->setText(betPerLineText());
    // Drops the pending tip, which belongs to the idle time before this spin.
    cancelInvoke("ShowSpinStopMidTips");
}

void SlotBottomTips::GameFinishSpin() {
    isSpinning = false;
    ShowSpinStopMidTips();
}

void SlotBottomTips::ShowSpinStopMidTips() {
    if (isSpinning) return;
    // Index 1 shows the bet and index 0 the prompt; the flip below swaps them, 1 to 0 and 0 to 1.
    if (bottomMidTipsText)
        bottomMidTipsText->setText(
            bottomTipIndex == 1 ? betPerLineText() : classicText("tips_play_now", "Game over - Play Now"));
    bottomTipIndex = 1 - bottomTipIndex;
    // Cancelled before booking the next, so a call from `GameFinishSpin` can't leave two timers
    // running.
    cancelInvoke("ShowSpinStopMidTips");
    invoke("ShowSpinStopMidTips", idleSeconds, &SlotBottomTips::ShowSpinStopMidTips);
}

} // namespace classic
