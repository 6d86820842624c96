// The classic controller's settlement: from the last reel stop to the end of the round.

#include "classic/bets/bet_controller.h"
#include "classic/bonus/bonus_manager.h"
#include "classic/config/symbol_manager.h"
#include "classic/machine/game_handler.h"
#include "classic/machine/round_debts.h"
#include "classic/machine/slot_machine.h"
#include "classic/respin/after_spin_controller.h"
#include "classic/respin/respin_action_controller.h"
#include "classic/rules/respin_rules.h"
#include "classic/rules/slot_result_handler.h"
#include "classic/scene/payline_control.h"
#include "classic/scene/scene_info_manager.h"
#include "classic/scene/slot_result_animation_controller.h"
#include "classic/spin/spin_manager.h"
#include "classic/state/slot3x5f_game_event_handler.h"
#include "classic/state/slot_state.h"
#include "classic/stats/rtp_controller.h"
#include "commerce/analytics/flurry_manager.h"
#include "commerce/analytics/stastics_reporter.h"
#include "commerce/offers/slot_action_controller.h"
#include "engine/core/log.h"
#include "engine/timing/tween_node.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "frame/ui_switch_manager.h"
#include "progression/levelup/level_up_controller.h"
#include "progression/tasks/task_center.h"
#include "progression/tournament/tournament.h"
#include "toolkit/numbers/jump_money_controller.h"
#include "toolkit/numbers/number_text.h"
#include "toolkit/timers/reward_time_controller.h"

#include <algorithm>
#include <utility>

namespace classic {

namespace {

// Used here only to choose how long all the winning lines stay up together.
constexpr int heldWildScene = 9;
// Where the double-up button comes to rest when it slides in, past it first and then back.
constexpr float doubleUpOvershootX = -46;
constexpr float doubleUpRestX = -26;
constexpr float doubleUpSlideSeconds = 0.5f;
// The roll-up of the win display takes this many steps unless a big win's music paces it.
constexpr int plainRollSteps = 40;
// Also divides the music's length into steps when a big win paces the roll.
constexpr float rollStepSeconds = 0.05f;

// A missing state object reads as Normal, so the settlement then takes the paid-spin paths and not
// the bonus ones.
SlotState::gameState currentState() {
    auto state = SlotState::getInstance();
    return state ? state->State() : SlotState::Normal;
}

void setState(SlotState::gameState value) {
    if (auto state = SlotState::getInstance()) state->State(value);
}

// With no switcher the scene is 0, which gives the paylines their fixed half second.
int sceneType() {
    auto switcher = frame::UISwitchManager::Instance();
    return switcher ? switcher->sceneType : 0;
}

bool soundOn() {
    auto profile = frame::PlayerData::Instance();
    return profile && profile->SoundOn();
}

// The index is the wild's position in the symbol list, the same numbering the window uses. It
// falls back to 0 when there is no list or no symbol of that type.
int wildSymbolIndex() {
    auto symbols = SymbolManager::Instance();
    if (!symbols) return 0;
    const auto& list = symbols->tables.Symbols;
    auto found = std::ranges::find_if(list, [](const Symbol& s) { return s.type == "wild"; });
    return found != list.end() ? int(found - list.begin()) : 0;
}

} // namespace

// Each bound belongs to the tier above it. For a bet of 100, a win of 99 gives 1, 100 gives 2, 300
// gives 3, 500 gives 4 and 1,000 gives 5.
int slotMachine::reportLevel(std::int64_t win, std::int64_t bet) {
    if (win < bet) return 1;
    if (win < 3 * bet) return 2;
    if (win < 5 * bet) return 3;
    if (win < 10 * bet) return 4;
    return 5;
}

std::int64_t slotMachine::totalBet() const {
    return bc_ ? bc_->betMoney() : 0;
}

// Scales a score to the coins it is worth. A score of 200 with a money multiple of 3 is 600 on a
// paid spin, and 1,200 in a bonus whose multiplier is 2. The state is read at the time of the
// call, so a call after the state changes can give another amount for the same score.
std::int64_t slotMachine::creditedWin(std::int64_t score) const {
    const std::int64_t multiple = gameHandler ? gameHandler->MoneyMultiple : 1;
    const std::int64_t win = score * multiple;
    return currentState() == SlotState::Bonus ? win * BonusManager::FreeSpinMultipilier : win;
}

// During a respin a free-spin hit counts only when the machine allows it through
// `freeSpinInRespin`. The round-end methods ask this instead of reading the result directly, so
// that they agree on it.
bool slotMachine::freeSpinsWonCount(const SlotResult& result) const {
    return result.isHitFreeSpin && (!reSpinOn || freeSpinInRespin);
}

// Runs the settlement as a coroutine: score, check the wilds, then show the win. A round without a
// win goes almost straight to the closing tail. A win shows its paylines and hands over to the
// popup, whose finish event calls `AfterSpinWin`. Each branch must reach `afterScoreDisplay` in
// the end, by itself or through that event, because the coins are credited and the round is closed
// there.
engine::Routine slotMachine::jiesuanliucheng() {
    co_await engine::wait(StaticDelayTime);
    if (winScoreText) winScoreText->setText("0");
    CalculateScorePlayerGet();
    CheckWild();
    // The delay builds up through the round. If it is 0.2 on entry, the first wait is 0.2 and this
    // one 0.3; a win with paylines then adds 0.95 and 0.2, and the tail waits half of the sum.
    StaticDelayTime += 0.1f;
    co_await engine::wait(StaticDelayTime);

    IfBigWinOrHugeWin();
    JinRuJieSuan = true;
    if (auto spin = gameHandler ? gameHandler->SpinHandler() : engine::Ref<SpinManager>()) {
        // In a bonus the button is only enabled, with neither the auto nor the normal style
        // applied after it.
        const auto state = currentState();
        spin->ChangeButtonSyleForEnable();
        if (state == SlotState::AutoSpin)
            spin->ChangeButtonStyleForPrepareAuto();
        else if (state != SlotState::Bonus)
            spin->ChangeButtonStyleForNormal();
    }
    // A tap sets the skip only before this point, which the settlement never leaves room for; the
    // path stays for a scene that offers a skip of its own.
    const bool skip = skipAnimation;
    didEnterAnimation = true;
    if (scoreGetThisRound <= 0) {
        if (skip)
            afterScoreDisplay(0, true);
        else
            AfterSpinWin();
        co_return;
    }
    co_await engine::wait(0.25f);
    if (skip) {
        ShowMoneyTextDirectly();
        AfterSpinWinWithSkipped(true);
        co_return;
    }
    // Comes before the popup lookup, so the winning lines show even in a scene that has no popup.
    showWinPayLine();
    auto popup = SlotResultAnimationController::Instance();
    if (!popup) {
        ShowMoneyTextDirectly();
        AfterSpinWin();
        co_return;
    }
    // The amount, level and ratio are set before the animation starts, so that it has this round's
    // values from its first frame.
    popup->money = scoreGetThisRound;
    popup->AnimateLevel(slotResultInfo.winAnimationLevel);
    popup->oddLevel(slotResultInfo.winRatio);
    engine::Ref<slotMachine> self(this);
    // From here the popup carries the round: the coroutine ends below, and the tail starts when
    // this event fires.
    popup->AnimationDidFinishEvent.add(self, &slotMachine::AfterSpinWin);
    popup->AnimationLevel3EnterEvent.add(self, &slotMachine::FreeSpinMusicLower);
    popup->AnimationLevel3ExitEvent.add(self, &slotMachine::FreeSpinMusicUp);
    popup->StartAnimation();
    didStartResultAnimation = true;
    ShowMoneyTextJumpAnimation();
}

// Works out the result of the window without changing the machine: it expands full wild reels,
// works out the held wilds, then scores. The order matters because both the window and the held
// grid are inputs of the evaluator. `CalculateScorePlayerGet` uses it when no result was recorded
// at the draw.
slotMachine::ScoredSpin slotMachine::scoreDrawnWindow() const {
    ScoredSpin spin;
    spin.window = windowShown();
    const int wild = wildSymbolIndex();
    for (int reel = 0; reel < windowWidth && reel < int(Lines.size()); ++reel)
        if (Lines[std::size_t(reel)]->allLineWild())
            for (int row = 0; row < windowHeight; ++row)
                spin.window.at(row, reel) = wild;

    const bool freeSpins = currentState() == SlotState::Bonus;
    spin.held = SymbolGrid(windowHeight, windowWidth);
    auto symbols = SymbolManager::Instance();
    // Wilds are held only on a machine whose respin policy asks for it. Without the symbol tables
    // nothing is held either, which is why the tables can be used unchecked further down.
    if (symbols && respinPolicy && respinPolicy->NeedCheckWildScatterTable()) {
        int reelsWithWild = 0;
        // Counting starts at the second reel, and a reel counts once however many matching cells
        // it has. Four such reels start a hold; during a respin or a free spin the hold applies
        // whatever the count.
        for (int reel = 1; reel < windowWidth; ++reel) {
            bool any = false;
            for (int row = 0; row < windowHeight; ++row)
                any = any || spin.window.at(row, reel) == 0;
            reelsWithWild += any;
        }
        spin.holdsWilds = reelsWithWild == 4 || reSpinOn || freeSpins;
    }
    if (spin.holdsWilds) {
        for (int reel = 0; reel < windowWidth && reel < int(Lines.size()); ++reel) {
            const auto& line = Lines[std::size_t(reel)];
            // Only the last decimal digit of the reel's value goes into the held grid, so 23 is
            // stored as 3. Cells the reel has no value for keep the grid's initial value.
            for (int row = 0; row < windowHeight && row < int(line->specialResult.size()); ++row)
                spin.held.at(row, reel) = line->specialResult[std::size_t(row)] % 10;
        }
        // Has to run before the evaluator, which takes the held grid as an input.
        spin.addsHeldWild = holdLandedWilds(symbols->tables, spin.window, spin.held, freeSpins);
    }
    // Without an evaluator the spin keeps the result the machine already had.
    auto evaluator = SlotResultHandler::Instance();
    spin.result = evaluator ? evaluator->resultForArray(spin.window, BetController::StaticPlayedLines,
                                                        BetController::StaticBetPerLine, freeSpins, spin.held)
                            : slotResultInfo;
    return spin;
}

// Makes one scored spin the source for everything shown and paid later in the round: the window,
// the held table, the result and the score. A spin recorded at its draw is taken as it stands and
// not scored again, so the amount shown is the amount already owed.
void slotMachine::CalculateScorePlayerGet() {
    DelayShowPayline = false;
    delayShowPaylineTime = 0;
    // The spin's score was fixed, and owed, when its last reel drew its result.
    const bool recorded = std::exchange(drawnSpinRecorded_, true);
    const auto spin = recorded ? drawnSpin_ : scoreDrawnWindow();
    intResults = spin.window;
    WildScatterTable = spin.held;
    // The reels' sticky wilds follow the table the window is scored with.
    if (spin.holdsWilds)
        for (auto& line : Lines) {
            // The landing animation is stopped before the floating wild tiles are generated on the
            // reel.
            line->stopWild_Scatter_Animation();
            line->GenerateWildFloatTile(true);
        }
    slotResultInfo = spin.result;
    scoreGetThisRound = slotResultInfo.rewardMoney;
    // A spin that was not recorded at its draw becomes owed here, before the game is told of the
    // result and well before the credit in `AddMoneyToPlayerData`.
    if (!recorded) recordDecidedWin(spin);
    if (auto hub = Slot3x5FGameEventHandler::Instance()) hub->SpinResultCreated(slotResultInfo);
    commerce::FlurryManager::FlurryLog(scoreGetThisRound < totalBet() ? "[Game]SlotLost_1.0"
                                                                      : "[Game]SlotWon_1.0");
    toolkit::RewardTimeController::setRewardLevel(slotResultInfo.winAnimationLevel);
}

// Counts wilds by the sprite each tile shows, not by the scored window. A reel with three wilds is
// stored as 0, so counts of 0, 1, 3, 2, 0 become 0, 1, 0, 2, 0. With no wild icon set every count
// is 0. Listeners are told once all the reels are done.
void slotMachine::CheckWild() {
    wildInfo = {};
    auto info = SceneInfoManager::Instance();
    const std::string wildIcon = info ? info->wildIcon : std::string();
    for (int reel = 0; reel < 5 && reel < int(Lines.size()); ++reel) {
        int count = 0;
        const auto& items = Lines[std::size_t(reel)]->items;
        for (int row = 0; row < 3 && row < int(items.size()); ++row)
            if (auto& tile = items[std::size_t(row)]; !wildIcon.empty() && tile && tile->img &&
                                                      tile->img->sprite &&
                                                      tile->img->sprite->name == wildIcon)
                ++count;
        wildInfo[std::size_t(reel)] = count == 3 ? 0 : count;
    }
    OnWildCheckDone.raise();
}

// Lengthens the pause that the tail later halves: 0.05 seconds for a round without a win, 0.95 for
// a win. Big wins also count towards their task here, once per settlement.
void slotMachine::IfBigWinOrHugeWin() {
    if (scoreGetThisRound <= 0) {
        StaticDelayTime += 0.05f;
        return;
    }
    StaticDelayTime += 0.95f;
    if (slotResultInfo.isHitBigWin || slotResultInfo.isHitHuuugeWin)
        if (auto tasks = progression::TaskCenter::getInstance()) tasks->ToggleTask("bigWin", 1);
}

// All winning lines show together first, then are cleared, and 0.1 seconds later they begin to
// show one by one. If there is no line or no control, only the delay grows.
void slotMachine::showWinPayLine() {
    if (slotResultInfo.winLines.empty() || !PayLineController) {
        StaticDelayTime += slotResultInfo.winLines.empty() ? 0.1f : 0.2f;
        return;
    }
    for (int line : slotResultInfo.winLines)
        PayLineController->addPaylineToWon(line);
    PayLineController->showPayline();
    // In the held-wild scene five lines stay for 5 * 0.08 + 0.2 = 0.6 seconds; elsewhere the time
    // is fixed.
    const float allLines =
        sceneType() == heldWildScene ? float(slotResultInfo.winLines.size()) * 0.08f + 0.2f : 0.5f;
    PayLineController->invoke("cleanWonlines", allLines, &PaylineControl::cleanWonlines);
    PayLineController->invoke("showEachLine", allLines + 0.1f, &PaylineControl::showEachLine);
    StaticDelayTime += 0.2f;
}

// Rolls the win up on the display that fits the state: the bonus total during a bonus, the win box
// otherwise. This is display only; the coins move later in `AddMoneyToPlayerData`. When the popup
// finishes first, its event stops the roll.
void slotMachine::ShowMoneyTextJumpAnimation() {
    auto popup = SlotResultAnimationController::Instance();
    // A big win's roll follows its music; a missing clip or the sound off keeps the plain pace.
    int steps = plainRollSteps;
    const bool paced =
        slotResultInfo.winAnimationLevel > 2 && popup && soundOn() && popup->bgm && popup->bgm->clip;
    // The roll covers about 65% of the music. A clip of 5.5 seconds gives 3.575 / 0.05, cut down
    // to 71 steps. The lower bound of 1 keeps a very short clip from giving no steps.
    if (paced) steps = std::max(1, int(popup->bgm->clip->length() * 0.65 / rollStepSeconds));
    engine::Ref<slotMachine> self(this);
    if (currentState() == SlotState::Bonus) {
        if (popup)
            popup->AnimationDidFinishEvent.add(self, &slotMachine::StopJumpBonusMoneyTextSetToEndValue);
        // The total still excludes this spin, because `AddMoneyToPlayerData` adds it later; the
        // end value therefore adds the win here.
        UpdateBonusGetCoin(bonusGetCoin, bonusGetCoin + creditedWin(), steps);
        return;
    }
    auto roller = toolkit::JumpMoneyController::Instance();
    if (!roller) {
        ShowMoneyTextDirectly();
        return;
    }
    if (popup)
        popup->AnimationDidFinishEvent.add([roller] {
            if (roller) roller->StopJumperMoneyForFormatText();
        });
    // The win box groups its digits like every other coin box, whichever pace it rolls at.
    roller->JumpLongMoneyForFormatText(0, scoreGetThisRound, winScoreText, steps,
                                       paced ? rollStepSeconds : 0);
}

// Shows at once the end value that the roll would reach, for a skipped display or when there is
// nothing to roll with.
void slotMachine::ShowMoneyTextDirectly() {
    if (currentState() == SlotState::Bonus) {
        if (bonusCoinText) bonusCoinText->setText(toolkit::groupedDigits(bonusGetCoin + creditedWin()));
    } else if (winScoreText) {
        winScoreText->setText(toolkit::groupedDigits(scoreGetThisRound));
    }
}

void slotMachine::AfterSpinWin() {
    AfterSpinWinWithSkipped(false);
}

// Outside a bonus, an offer may step in between the win and the tail. The round then waits for the
// offer's callback, which continues through `AfterNormalWin` with the full pauses, whatever `skip`
// was. The ratio is passed as a whole number, so 9.7 is asked about as 9.
void slotMachine::AfterSpinWinWithSkipped(bool skip) {
    if (currentState() != SlotState::Bonus) {
        auto offers = commerce::SlotActionController::Instance();
        if (offers && offers->IfSpinWinActionNeedPerfrom(std::int64_t(slotResultInfo.winRatio))) {
            engine::Ref<slotMachine> self(this);
            offers->handleAction(
                0,
                [self] {
                    if (self) self->AfterNormalWin();
                },
                0);
            return;
        }
    }
    afterScoreDisplay(0.02f, skip);
}

void slotMachine::AfterNormalWin() {
    afterScoreDisplay(0.05f, false);
}

// Starts the tail and returns at once; the credit and the round end happen after its waits.
void slotMachine::afterScoreDisplay(float delayTime, bool skip) {
    run(scoreDisplayTail(delayTime, skip));
}

// Closes the round in a fixed order: jackpot, then credit, then respin or round end. Each step
// sets its mark before it acts, so a second tail started in the same round, for example by a skip
// and a popup both ending, cannot repeat a step. A skip leaves out the pauses after the first one
// but none of the steps.
engine::Routine slotMachine::scoreDisplayTail(float delayTime, bool skip) {
    co_await engine::wait(delayTime);
    if (jackpot.wonThisSpin && jackpot.wonThisSpin()) {
        if (!after_ScoreDisplayProcess[1]) {
            after_ScoreDisplayProcess[1] = 1;
            if (jackpot.PlayerWin) jackpot.PlayerWin();
        }
        // The jackpot gets 4.6 seconds for its own display before the win is credited.
        if (!skip) {
            co_await engine::wait(4.5f);
            co_await engine::wait(0.1f);
        }
    } else if (!skip) {
        co_await engine::wait(0.1f);
    }
    if (!after_ScoreDisplayProcess[2]) {
        after_ScoreDisplayProcess[2] = 1;
        AddMoneyToPlayerData();
    }
    if (!skip) co_await engine::wait(StaticDelayTime * 0.5f);
    if (after_ScoreDisplayProcess[3]) co_return;
    after_ScoreDisplayProcess[3] = 1;
    auto decision = AfterSpinController::Instance();
    // Without a respin policy the round ends here directly. With one, the policy takes over in
    // either case, and a missing decision object counts as no respin.
    if (!respinPolicy) {
        afterSpinStuff();
    } else if (decision && decision->HaveReSpin(*this)) {
        respinPolicy->handleRespinHappened();
    } else {
        respinPolicy->handleNoRespin();
    }
}

// Credits the spin once; the flag turns away a second call. A bonus spin only adds to the running
// total, with no round report, while a paid spin is reported even when it wins nothing.
void slotMachine::AddMoneyToPlayerData() {
    if (didAddMoney) {
        engine::Log::info("already add!!");
        return;
    }
    didAddMoney = true;
    const auto win = creditedWin();
    if (currentState() == SlotState::Bonus) {
        // Owed since the spin was scored; the bonus pays its total when it ends.
        bonusGetCoin += win;
        return;
    }
    commerce::StasticsReporter::reportRoundEnd(slotID, win, reportLevel(win, totalBet()),
                                               slotResultInfo.scatterSymbolCount > 2, 0);
    // The report above covers losing rounds too; only a win goes on to the tournament, the payout
    // and the return statistics.
    if (win <= 0) return;
    if (tournamentController) tournamentController->UpdatePlayerGetFromPlayerData(win);
    // Pays the amount recorded as owed for the spin, which also ends that debt, instead of adding
    // coins separately.
    frame::OwedCoins(lineWinRound).pay(frame::CoinReason::Win);
    RTPController::addWin(win);
}

// Free spins go straight on to the tail. On a paid spin the multiplier offer comes first, and the
// round continues from its callback.
void slotMachine::AfterHuuugeWin() {
    if (currentState() == SlotState::Bonus) {
        afterScoreDisplay(0.1f, false);
        return;
    }
    engine::Ref<slotMachine> self(this);
    showMultiPlierWithAction(slotResultInfo.rewardMoney, [self] {
        if (self) self->AfterMultipilerDisappear();
    });
}

void slotMachine::showMultiPlierWithAction(std::int64_t money, std::function<void()> action) {
    offerHooks_.ShowLowMul(0, std::move(action), money);
}

// The settlement continues from the advertisement's callback, so the tail does not start before it
// runs.
void slotMachine::TestAD() {
    engine::Ref<slotMachine> self(this);
    offerHooks_.ShowInterstitialAD(100, [self] {
        if (self) self->AfterSpinWin();
    });
}

void slotMachine::RepeatAction(float dTime, int count, std::function<void()> each,
                               std::function<void()> afterSecondToLast, std::function<void()> last) {
    run(repeated(dTime, count, std::move(each), std::move(afterSecondToLast), std::move(last)));
}

// With a count of 4, `each` runs on calls 1 to 3, `afterSecondToLast` right after the third, and
// `last` alone on the fourth. A count of 1 runs only `last`, and 0 runs nothing. The callbacks are
// taken by value because the coroutine outlives the call that started it.
engine::Routine slotMachine::repeated(float dTime, int count, std::function<void()> each,
                                      std::function<void()> afterSecondToLast, std::function<void()> last) {
    for (int call = 1; call <= count; ++call) {
        co_await engine::wait(dTime);
        if (call < count) {
            if (each) each();
            if (call == count - 1 && afterSecondToLast) afterSecondToLast();
        } else if (last) {
            last();
        }
    }
}

// Experience goes by the bet per line against the top of the bet ladder.
std::pair<std::int64_t, std::int64_t> slotMachine::experienceBets() const {
    // The caller must have checked `bc_` first, as both callers do. An empty ladder makes the bet
    // its own top.
    const auto betPerLine = bc_->BET_PER_LINE;
    return {betPerLine, bc_->Bet_Number_List.empty() ? betPerLine : bc_->Bet_Number_List.back()};
}

void slotMachine::AddEXForBonus() {
    auto profile = frame::PlayerData::Instance();
    if (!profile || !bc_) return;
    const auto [betPerLine, topBet] = experienceBets();
    profile->addEXForTotalBet(betPerLine, topBet);
}

void slotMachine::initlineTileNumber() {
    // For a window height of 3 the numbers are 15, 18, 22, 25 and 28.
    const int h = windowHeight;
    lineTileNumber = {15, 15 + h, 16 + 2 * h, 16 + 3 * h, 16 + 4 * h};
}

// Ends a round that has no respin left to play. A bonus spin may add more free spins and gives no
// experience here. A paid spin adds experience first, and a new level puts off the rest of the
// round end until the level-up is over.
void slotMachine::afterSpinStuff() {
    if (currentState() == SlotState::Bonus) {
        if (freeSpinsWonCount()) {
            // The level counts scatters past the third, so three give 0 and five give 2. It is set
            // before the extra spins are added.
            BonusManager::BonusLevl(slotResultInfo.scatterSymbolCount - 3);
            if (gameHandler) gameHandler->MoreFreeSpin(slotResultInfo.freeSpinNumbersOfTime);
        }
        // Only with auto spin on does this method finish the slot by itself during a bonus.
        if (gameHandler && gameHandler->isAutoSpinOn)
            DelayAction(slotResultInfo.winLines.empty() ? 0.05f : 0.15f, [this] { FinishSlot(); });
        return;
    }
    auto profile = frame::PlayerData::Instance();
    if (profile && bc_) {
        const auto [betPerLine, topBet] = experienceBets();
        // Asked before the experience is added, because the answer concerns the bet about to be
        // counted.
        const bool levelReached = profile->upgradeForAddingEX(betPerLine, topBet);
        profile->addEXForTotalBet(betPerLine, topBet);
        if (levelReached) {
            // Set before `levelup()` and tested again after it, so that a round already resumed
            // during that call is not ended a second time.
            roundEndAfterLevelUp_ = true;
            profile->levelup();
            // Without a level-up view to wait for, the round ends now.
            if (roundEndAfterLevelUp_ && !world().findComponent<progression::LevelUpController>())
                resumeAfterLevelUp();
            return;
        }
    }
    if (currentState() == SlotState::AutoSpin)
        afterAutoSpinRoundEnd();
    else
        afterNormalSpinRoundEnd();
}

// The bonus level is set before `BonusDuringAutoSpin` is told of the win. The slot finishes in
// both cases, a little later when there are winning lines to see.
void slotMachine::afterAutoSpinRoundEnd() {
    if (freeSpinsWonCount()) {
        BonusManager::BonusLevl(slotResultInfo.scatterSymbolCount - 3);
        BonusDuringAutoSpin(true);
    } else {
        BonusDuringAutoSpin(false);
    }
    DelayAction(slotResultInfo.winLines.empty() ? 0.07f : 0.15f, [this] { FinishSlot(); });
}

void slotMachine::afterNormalSpinRoundEnd() {
    if (freeSpinsWonCount()) {
        BonusManager::BonusLevl(slotResultInfo.scatterSymbolCount - 3);
        // Entering the bonus ends this method early: the double-up button is not offered, and the
        // state is not set to Normal here.
        if (gameHandler) gameHandler->IntoBonus(0.15f);
        return;
    }
    // The double-up button shows only where the gamble can take the win.
    if (scoreGetThisRound > 0 && doubleMoneyBtn && startDoubleUp) {
        auto button = doubleMoneyBtn;
        button->setActive(true);
        engine::tween::sequence(button)
            .appendInterval(0.1f)
            .append(engine::tween::anchorPosX(button, doubleUpOvershootX, doubleUpSlideSeconds))
            .append(engine::tween::anchorPosX(button, doubleUpRestX, doubleUpSlideSeconds));
    }
    if (currentState() != SlotState::Normal) setState(SlotState::Normal);
}

// Listeners are called while the state is still StopAutoSpin; only afterwards does it return to
// Normal.
void slotMachine::FinishSlot() {
    OnSlotFinishEnd.raise();
    if (currentState() == SlotState::StopAutoSpin) {
        engine::Log::info("stopAutoSpin==>Normal");
        setState(SlotState::Normal);
    }
}

void slotMachine::DelayAction(float dTime, std::function<void()> callback) {
    run(delayed(dTime, std::move(callback)));
}

// The callback is held by value in the coroutine, so it is still there after the wait.
engine::Routine slotMachine::delayed(float dTime, std::function<void()> callback) {
    co_await engine::wait(dTime);
    if (callback) callback();
}

// Tests the conditions again because the button press comes later than the round end that showed
// it. The stake is the credited win, multiples included, and not the bare score.
void slotMachine::showDoubleMoneyUI() {
    if (!startDoubleUp || scoreGetThisRound <= 0) return;
    commerce::FlurryManager::FlurryLog("[PlayerData]Double Up");
    // The gamble takes the stake from the coins and owes it back.
    startDoubleUp(creditedWin());
    if (doubleMoneyUI) {
        doubleMoneyUI->setActive(true);
        doubleMoneyUI->setAsLastSibling();
    }
    if (doubleMoneyBtn) doubleMoneyBtn->setActive(false);
}

} // namespace classic
