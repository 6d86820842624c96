/*
 * Drives the bottom bar: the bet, the played lines, the win display and the paytable. Changes of
 * bet and lines end in curBetIdx and curPlayedLine, which keep the bar's fields, the shared
 * SlotBetInfo and the labels in step, so new code should go through them too. The win display
 * follows the hub: a settled result replaces the amount, an extra win adds to it, and the next
 * spin stops the animation but leaves the number standing.
 */
#include "reels3/gui_bottom_bar_controller.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_bet_info.h"

#include "commerce/analytics/stastics_reporter.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_lookup.h"
#include "engine/scene/world.h"
#include "frame/player_data.h"
#include "frame/popups/gui_view.h"
#include "frame/slot_scene_info.h"
#include "frame/sound/sound_manager.h"
#include "toolkit/numbers/number_text.h"

#include <algorithm>

namespace reels3 {
namespace {
engine::Ref<GUIBottomBarController>& cached() {
    static engine::Ref<GUIBottomBarController> bar;
    return bar;
}
} // namespace

engine::Ref<GUIBottomBarController> GUIBottomBarController::Instance() {
    return engine::findCached(cached(), nodePath);
}

void GUIBottomBarController::onStart() {
    if (auto hub = GameEventHandler::Instance()) {
        hub->onSlotResultFixed.add(this, &GUIBottomBarController::updateWinMoneyBoard);
        hub->onWinExtraMoney.add(this, &GUIBottomBarController::updateExtraWinMoney);
        hub->onGameWillSpin.add(this, &GUIBottomBarController::StopWinMoneyAnimation);
    }
    updateWinMoneyBoard(0);
    // The bet list has to be rebuilt before setStartBet chooses from it.
    UpdateBetList();
    setStartBet();
}

void GUIBottomBarController::onDestroy() {
    if (auto hub = GameEventHandler::Instance()) {
        hub->onSlotResultFixed.remove(this, &GUIBottomBarController::updateWinMoneyBoard);
        hub->onWinExtraMoney.remove(this, &GUIBottomBarController::updateExtraWinMoney);
        hub->onGameWillSpin.remove(this, &GUIBottomBarController::StopWinMoneyAnimation);
    }
    if (cached().get() == this) cached() = {};
}

// A scene without a machine counts as idle, so the bet can be changed there.
bool GUIBottomBarController::machineIdle() const {
    auto machine = GUISlotMachine::Instance();
    return !machine || machine->CanChangeBet();
}

// This is the player's own list, not a copy, so its length and values can differ after
// UpdateBetList.
const std::vector<std::int64_t>& GUIBottomBarController::betList() const {
    return frame::PlayerData::Instance()->betNumberList;
}

void GUIBottomBarController::UpdateBetList() {
    frame::PlayerData::Instance()->updateBetNumberList();
}

// Takes the first bet that reaches the target, which relies on a rising list: with 10, 20, 50, a
// target of 15 picks index 1, and a target of 80, which no bet reaches, picks the last index, 2.
void GUIBottomBarController::setStartBet() {
    const auto& ladder = betList();
    if (ladder.empty()) return;
    const auto found = std::find_if(ladder.begin(), ladder.end(),
                                    [](std::int64_t bet) { return bet >= SlotBetInfo::targetBetPerLine; });
    curBetIdx(found == ladder.end() ? int(ladder.size()) - 1 : int(found - ladder.begin()));
}

void GUIBottomBarController::curBetIdx(int index) {
    const auto& ladder = betList();
    if (ladder.empty()) return;
    curBet_ = std::clamp(index, 0, int(ladder.size()) - 1);
    // This runs before betPerLine is stored below, so a listener that reads SlotBetInfo in its
    // handler still sees the previous bet.
    if (auto hub = GameEventHandler::Instance()) hub->BetIndexChangeEvent(curBet_);
    const std::int64_t perLine = ladder[std::size_t(curBet_)];
    // This label uses logicPlayedLine, not the line count chosen on the bar; refreshTotalBet fills
    // the other label from SlotBetInfo::TotalBet.
    const std::int64_t total = perLine * SlotBetInfo::logicPlayedLine;
    if (betText)
        betText->setText(toolkit::groupedDigits(total));
    else if (betImageText)
        betImageText->ShowNumber(total);
    SlotBetInfo::betPerLine = perLine;
    refreshTotalBet();
}

void GUIBottomBarController::refreshTotalBet() {
    if (totalBet) totalBet->setText(toolkit::groupedDigits(SlotBetInfo::TotalBet()));
}

// At either end of the list the bet stays as it is, yet the report and the sound still happen.
// PlayBetSound reads curBet_, so its place matters: here it plays for the bet being left, in
// MaxBet for the one reached.
void GUIBottomBarController::changeBet(bool add) {
    if (!machineIdle()) return;
    commerce::StasticsReporter::reportChangeBet();
    PlayBetSound();
    if (add && curBet_ < int(betList().size()) - 1)
        curBetIdx(curBet_ + 1);
    else if (!add && curBet_ > 0)
        curBetIdx(curBet_ - 1);
}

void GUIBottomBarController::MaxBet() {
    if (!machineIdle() || betList().empty()) return;
    commerce::StasticsReporter::reportChangeBet();
    curBetIdx(int(betList().size()) - 1);
    PlayBetSound();
}

void GUIBottomBarController::PlayBetSound() {
    auto sounds = frame::SoundManager::Instance();
    if (!sounds) return;
    // The last bet has the maximum sound however short the list is, and so does each index above
    // 12. Sound names count from one, so index 0 plays pi_bet_01.
    if (curBet_ > 12 || curBet_ == int(betList().size()) - 1)
        sounds->PlayAudioEffect("bet/activate_max_bet");
    else
        sounds->PlayAudioEffect("bet/pi_bet_0" + std::to_string(curBet_ + 1));
}

void GUIBottomBarController::SetPlayedLine() {
    auto machine = GUISlotMachine::Instance();
    if (machine && machine->sceneSymbolManager)
        curPlayedLine(int(machine->sceneSymbolManager->paylines.size()));
}

// The count is kept at one or more, so a machine with no paylines still plays one line. The total
// is refreshed last because it is read after playedLine changes.
void GUIBottomBarController::curPlayedLine(int lines) {
    curPlayed_ = std::max(1, lines);
    if (linesText) linesText->setText(std::to_string(curPlayed_));
    SlotBetInfo::playedLine = curPlayed_;
    refreshTotalBet();
}

// With a maximum of 9, adding at 9 stays at 9, and a press in either direction from 20 lines set
// at machine start also lands on 9. Raising the maximum to at least 1 keeps the clamp's bounds in
// order.
void GUIBottomBarController::changePlayedLines(bool add) {
    // Only the buttons are held to the line maximum; the machine start sets every payline.
    curPlayedLine(std::clamp(curPlayed_ + (add ? 1 : -1), 1, std::max(1, maxPlayline)));
}

void GUIBottomBarController::showWin() {
    if (winText)
        winText->setText(toolkit::groupedDigits(currentWin));
    else if (winImageText)
        winImageText->ShowNumber(currentWin);
}

// A zero changes only the number, which lets onStart show 0 without an animation.
void GUIBottomBarController::updateWinMoneyBoard(std::int64_t totalWin) {
    currentWin = totalWin;
    if (totalWin > 0 && winFrameAlphaAnimation) {
        // Switching off first gives an animation that is still enabled from an earlier win a fresh
        // start.
        winFrameAlphaAnimation->setEnabled(false);
        winFrameAlphaAnimation->setEnabled(true);
        if (winParticle) winParticle->setActive(true);
    }
    showWin();
}

// Unlike a settled result, this starts the animation whatever the amount.
void GUIBottomBarController::updateExtraWinMoney(std::int64_t extraWin) {
    currentWin += extraWin;
    if (winFrameAlphaAnimation) {
        winFrameAlphaAnimation->setEnabled(false);
        winFrameAlphaAnimation->setEnabled(true);
        if (winParticle) winParticle->setActive(true);
    }
    showWin();
}

void GUIBottomBarController::StopWinMoneyAnimation() {
    if (winFrameAlphaAnimation) winFrameAlphaAnimation->setEnabled(false);
    if (winParticle) winParticle->setActive(false);
}

// The view is created on the first call and kept; later calls only make it active again.
void GUIBottomBarController::DisplayPaytable() {
    if (paytableView) {
        paytableView->setActive(true);
    } else {
        // A value such as "1" selects the new template; "0" or an empty value selects the old one.
        const bool fresh = frame::SlotSceneInfo::getSceneValueForKey("NewPaytable") != "0" &&
                           !frame::SlotSceneInfo::getSceneValueForKey("NewPaytable").empty();
        paytableView =
            frame::GUIView::Display("Canvas", fresh ? newPaytableTemplatePath : oldPaytableTemplatePath, 0,
                                    false, engine::Ease::Linear, false, true);
        if (paytableView) paytableView->setActive(true);
    }
    if (auto sounds = frame::SoundManager::Instance()) sounds->PlayAudioEffect("paytable_open");
}

} // namespace reels3
