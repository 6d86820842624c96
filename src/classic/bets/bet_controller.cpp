/*
 * Keeps the player's lines and bet per line, and publishes them whenever either changes. Button
 * handlers act only in the Normal state, ask the bet rules what the coins allow, and then go
 * through setLines and Bet_num_index, which keep the members and the statics in step. updateText
 * finishes a change by showing the total, publishing PlayedLines and telling the jackpot panel.
 * The ladder has to be loaded first, since step selection does nothing while it is empty.
 */
#include "classic/bets/bet_controller.h"

#include "classic/bets/bet_rules.h"
#include "classic/machine/slot_machine_jackpot.h"
#include "classic/state/slot_state.h"
#include "commerce/analytics/flurry_manager.h"
#include "commerce/analytics/stastics_reporter.h"
#include "frame/player_data.h"

#include <algorithm>
#include <string>

namespace classic {

namespace {

// Without a SlotState the machine counts as Normal, so the buttons still work.
bool inNormal() {
    auto state = SlotState::getInstance();
    return !state || state->State() == SlotState::Normal;
}

std::int64_t coins() {
    auto profile = frame::PlayerData::Instance();
    return profile ? profile->Money() : 0;
}

void logEvent(const std::string& name) {
    commerce::FlurryManager::FlurryLog(name);
}

} // namespace

// The ladder is loaded before any step is chosen, and the subscription keeps it current when the
// profile changes.
void BetController::onStart() {
    updateBet_number_list();
    if (auto profile = frame::PlayerData::Instance())
        profile->updatePlayerData.add(this, &BetController::updateBetNumberListFromProfile);
    StaticPlayedLines = LINE_PLAYED;
    Bet_num_index(0);
    SetStartBet();
}

// Undoes the subscription of onStart, so the profile does not call a component that is gone.
void BetController::onDestroy() {
    if (auto profile = frame::PlayerData::Instance())
        profile->updatePlayerData.remove(this, &BetController::updateBetNumberListFromProfile);
}

void BetController::updateBet_number_list() {
    auto profile = frame::PlayerData::Instance();
    if (!profile) return;
    if (profile->betNumberList.empty()) profile->updateBetNumberList();
    Bet_Number_List = profile->betNumberList;
    // A ladder never shrinks in play, but a step must never point past it.
    if (!Bet_Number_List.empty() && bet_num_index >= static_cast<int>(Bet_Number_List.size()))
        Bet_num_index(static_cast<int>(Bet_Number_List.size()) - 1);
}

// Out-of-range steps are clamped: on a ladder of five, step 7 selects step 4 and marks it as the
// top.
void BetController::Bet_num_index(int step) {
    if (Bet_Number_List.empty()) return;
    bet_num_index = std::clamp(step, 0, static_cast<int>(Bet_Number_List.size()) - 1);
    BET_PER_LINE = Bet_Number_List[static_cast<std::size_t>(bet_num_index)];
    isMax_ = bet_num_index == static_cast<int>(Bet_Number_List.size()) - 1;
    StaticBetPerLine = BET_PER_LINE;
    updateText();
}

// Leaves PlayedLines and the shown total alone; callers follow up with updateText, directly or
// through Bet_num_index.
void BetController::setLines(int lines) {
    LINE_PLAYED = lines;
    StaticPlayedLines = lines;
}

void BetController::updateText() {
    if (TotalText) TotalText->setText(totalBetText(betMoney()));
    PlayedLines = LINE_PLAYED;
    // The jackpot panel says whether the new bet plays for the jackpot.
    if (auto jackpot = SlotMachineJackpot::Instance()) jackpot->PlayerChangeBet();
}

// At the line limit nothing is added, but the press is still logged.
void BetController::addLinesPlayed() {
    if (!inNormal()) return;
    if (LINE_PLAYED < MaxPayLinesNumbers) setLines(LINE_PLAYED + 1);
    logEvent("[PlayerData]ADDPayLine");
    updateText();
}

void BetController::minusLinesPlayed() {
    if (!inNormal()) return;
    if (LINE_PLAYED > 1) setLines(LINE_PLAYED - 1);
    logEvent("[PlayerData]MinusPayLine");
    updateText();
}

void BetController::setLinesPlayed(const ButtonPerperty& record) {
    if (!inNormal()) return;
    // A machine with fewer paylines than buttons plays at most its own.
    setLines(std::clamp(record.index + 1, 1, std::max(MaxPayLinesNumbers, 1)));
    logEvent("[PlayerData]setPayline:" + std::to_string(LINE_PLAYED));
    updateText();
}

void BetController::addBetPerline() {
    if (!inNormal() || Bet_Number_List.empty()) return;
    if (canRaiseBet(Bet_Number_List, bet_num_index, LINE_PLAYED, coins())) Bet_num_index(bet_num_index + 1);
    logEvent("[PlayerData]AddBetEachLine");
    commerce::StasticsReporter::reportChangeBet();
    updateText();
}

void BetController::minusBetPerline() {
    if (!inNormal() || Bet_Number_List.empty()) return;
    if (bet_num_index > 0) Bet_num_index(bet_num_index - 1);
    logEvent("[PlayerData]MinusBetEachLine");
    commerce::StasticsReporter::reportChangeBet();
    updateText();
}

// The choice can be zero lines when the coins do not cover one line at the first step, although
// the minus button stops at one.
void BetController::betMax() {
    if (!inNormal() || Bet_Number_List.empty()) return;
    const auto choice = betMaxChoice(Bet_Number_List, MaxPayLinesNumbers, coins());
    setLines(choice.lines);
    Bet_num_index(choice.step);
    updateText();
    logEvent("[PlayerData]BetMax");
}

// Has no Normal check, unlike the buttons, because it serves auto spin. A bet that is already
// affordable keeps its step and returns true.
bool BetController::MinusBetWhenAuto() {
    if (Bet_Number_List.empty()) return false;
    const auto step = affordableStepWhenAuto(Bet_Number_List, bet_num_index, LINE_PLAYED, coins());
    if (!step) return false;
    Bet_num_index(*step);
    return true;
}

void BetController::SetStartBet() {
    if (Bet_Number_List.empty()) return;
    Bet_num_index(0);
    setLines(MaxPayLinesNumbers);
    // Needs the lines set just before. With 20 lines, a ladder of 100, 200, 500 and a target of
    // 5000, the totals 2000 and 4000 fall short and step 2 is taken.
    Bet_num_index(startBetStep(Bet_Number_List, LINE_PLAYED, betTarget));
}

} // namespace classic
