/*
 * Takes the machine from scene start to teardown and each spin from the bet check to the start of
 * its settlement. A filled Lines marks a started machine, and spinning, pausing and teardown stop
 * short when it is empty. A spin's drawn results are scored and recorded as owed while the reels
 * still roll; their stops then lead to the settlement routine. The state held in SlotState tells
 * manual, auto and free rounds apart along the way, so the steps that read and change it must keep
 * their order. Teardown pays open rounds before it detaches anything.
 */
#include "classic/machine/slot_machine.h"

#include "classic/bets/bet_controller.h"
#include "classic/bonus/spin_behaviour.h"
#include "classic/config/symbol_manager.h"
#include "classic/machine/game_handler.h"
#include "classic/machine/round_debts.h"
#include "classic/machine/slot_machine_jackpot.h"
#include "classic/respin/after_spin_controller.h"
#include "classic/respin/respin_action_controller.h"
#include "classic/rules/slot_pay_table.h"
#include "classic/rules/slot_result_handler.h"
#include "classic/scene/payline_control.h"
#include "classic/scene/scene_info_manager.h"
#include "classic/spin/spin_manager.h"
#include "classic/state/slot3x5f_game_event_handler.h"
#include "classic/state/slot_state.h"
#include "classic/stats/rtp_controller.h"
#include "commerce/analytics/flurry_manager.h"
#include "commerce/analytics/stastics_reporter.h"
#include "commerce/sale/promotion_controller.h"
#include "engine/timing/tween_node.h"
#include "frame/player_data.h"
#include "frame/sound/sound_manager.h"
#include "frame/ui_switch_manager.h"
#include "platform/services_bundle.h"
#include "progression/tasks/task_center.h"
#include "progression/tournament/tournament.h"

#include <fmt/format.h>

#include <algorithm>

namespace classic {

namespace {

constexpr engine::Color enabledLook{1, 1, 1, 1};
constexpr engine::Color disabledLook{0.5f, 0.5f, 0.5f, 1};
// Where the double-up button rests when it is out of view, and how long it takes to go there.
constexpr float doubleUpHiddenX = 210;
constexpr float doubleUpSlideSeconds = 0.5f;
// Below this many coins a paid spin may give way to the timed sale.
constexpr std::int64_t saleCoinFloor = 1500;
constexpr std::size_t wildFrameSets = 3;
// Frames in the sprite sets wildx1, wildx2 and wildx3, in that order; the number of sets must
// match the three-element sprite arrays of the class.
constexpr int wildFrameCounts[wildFrameSets] = {49, 61, 61};
constexpr int wildFlashFrames = 18;

engine::Ref<SlotState> slotState() {
    return SlotState::getInstance();
}

SlotState::gameState currentState() {
    auto state = slotState();
    return state ? state->State() : SlotState::Normal;
}

void setState(SlotState::gameState value) {
    if (auto state = slotState()) state->State(value);
}

std::int64_t nowTicks() {
    auto& clock = platform::services().clock;
    return clock ? clock->now().ticks() : 0;
}

} // namespace

// An unplayable machine returns before Lines is filled and before anything is subscribed, which is
// why onDestroy has nothing to undo for it.
void slotMachine::onStart() {
    // A round left mid-respin or mid-auto-spin must not shape the next machine's spins.
    targetSpinLineNumber = 5;
    reSpinOn = freeSpinInRespin = respinInFreespin = respinInRespin = false;
    if (auto decision = AfterSpinController::Instance()) decision->reset();
    SpinBehaviour::autoSpinPlusBonus = 0;
    SpinBehaviour::levelBeforeBonusEnd = 0;

    auto info = SceneInfoManager::Instance();
    // A machine not in the game yet builds no reels; the view controller leads back to the lobby.
    if (!info || !info->playable()) return;
    auto switcher = frame::UISwitchManager::Instance();
    respinPolicy = RespinActionController::forSceneType(switcher ? switcher->sceneType : 0);
    if (respinPolicy) {
        respinPolicy->attachedSlot = engine::Ref<slotMachine>(this);
        respinPolicy->InitPreferences();
        respinPolicy->enterSlotEvent();
    }
    if (auto node = world().find("PaylineController")) PayLineController = node->get<PaylineControl>();
    // Without a symbol manager the 5 by 3 default stands. The size must be settled before the
    // grids below are built, as they take it at construction, rows first.
    if (auto symbols = SymbolManager::Instance()) {
        windowWidth = symbols->tables.windowWidth;
        windowHeight = symbols->tables.windowHeight;
    }
    betMoneyThisSlot = 0;
    RTPController::RestoreData();
    Line::BonusCnt = 0;
    Line::BonusCnt2StartFrom = 5;
    WildScatterTable = SymbolGrid(windowHeight, windowWidth);
    intResults = SymbolGrid(windowHeight, windowWidth);

    Lines.clear();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        auto line = panels[i] ? panels[i]->get<Line>() : engine::Ref<Line>();
        if (!line) continue;
        line->TileFinishSpin.add(this, &slotMachine::TileSpinEvent);
        line->TileAboutToFinishSpin.add(this, &slotMachine::TileAboutStopEvent);
        line->slot = engine::Ref<slotMachine>(this);
        // The index is the panel's place, not the place in Lines, so a panel without a reel leaves
        // a gap and does not shift the reels after it.
        line->index_ = line->IndexAtSlot = static_cast<int>(i);
        // With the initial table reel 0 gets 13 symbols and reel 4 gets 50; the modulo sends a
        // sixth panel back to 13 instead of past the end.
        line->spinSymbolsCnt = lineTileNumber[i % lineTileNumber.size()];
        Lines.push_back(line);
    }
    // Every reel knows its neighbours before any of them builds its cells.
    for (auto& line : Lines)
        line->setupLineView();

    // The profile keeps these handlers until onDestroy removes them, so a handler added here needs
    // its counterpart there.
    if (auto profile = frame::PlayerData::Instance()) {
        profile->OnLevelUp.add(this, &slotMachine::pauseForLevelUp);
        profile->OnLevelUpViewDisappear.add(this, &slotMachine::resumeAfterLevelUp);
        profile->CurrentScene = "game";
    }
    buttonNormal();
    slotID = info->slotID;
    commerce::StasticsReporter::reportEnterSlot(slotID);
    enterTimeTicks = nowTicks();
    hookOffers();
    if (tournamentController) tournamentController->onMachineSceneStart();
    if (auto sounds = frame::SoundManager::Instance())
        sounds->PlayMarivosSound(frame::SoundManager::Enter_Slot_Game);
}

void slotMachine::onDestroy() {
    // A machine that never started has nothing of its own to save or report.
    if (Lines.empty()) return;
    // A round left mid-way (the way back, or the window closed) pays what it decided now, its bonus
    // played out by the machine's rules; the gamble pays its own stake as it goes with the scene.
    payRoundsLeftBehind(world().random());
    unhookOffers();
    if (tournamentController) tournamentController->onMachineSceneEnd();
    // Detaches only while the policy still points at this machine; if another machine has attached
    // itself by now, that link must stay.
    if (respinPolicy && respinPolicy->attachedSlot == engine::Ref<slotMachine>(this))
        respinPolicy->attachedSlot = {};
    RTPController::SaveData();
    if (auto profile = frame::PlayerData::Instance()) {
        profile->OnLevelUp.remove(this, &slotMachine::pauseForLevelUp);
        profile->OnLevelUpViewDisappear.remove(this, &slotMachine::resumeAfterLevelUp);
    }
    OnSlotStopSpin.clear();
    OnSlotFinishEnd.clear();
    OnWildCheckDone.clear();
    SlotPayTable::CleanTable();
    // A tick is 100 nanoseconds: 1,200,000,000 ticks are reported as 120 seconds, and a started
    // second is dropped.
    const auto seconds = static_cast<int>((nowTicks() - enterTimeTicks) / 10'000'000);
    auto profile = frame::PlayerData::Instance();
    commerce::StasticsReporter::reportExitSlot(slotID, seconds, betMoneyThisSlot,
                                               profile ? profile->Money() : 0);
}

void slotMachine::onApplicationPause(bool paused) {
    if (paused && !Lines.empty()) RTPController::SaveData();
}

// A manual round's level-up view waits for the player's tap; in auto spin it confirms by itself.
void slotMachine::pauseForLevelUp() {
    if (currentState() != SlotState::AutoSpin) world().setTimeScale(0);
}

void slotMachine::resumeAfterLevelUp() {
    world().setTimeScale(1);
    // Reading the flag also clears it, so a round end that waited for the view runs once, however
    // often a view closes. In Bonus neither round end is called from here.
    if (!std::exchange(roundEndAfterLevelUp_, false)) return;
    const auto state = currentState();
    if (state == SlotState::AutoSpin)
        afterAutoSpinRoundEnd();
    else if (state != SlotState::Bonus)
        afterNormalSpinRoundEnd();
}

void slotMachine::spinPanels() {
    winDivideBet = -1;
    if (PayLineController) PayLineController->StopShowEachLine();
    StaticDelayTime = 0;
    if (Lines.empty()) return;
    const bool paid = currentState() != SlotState::Bonus && !reSpinOn;
    if (paid) {
        // Every attempt counts for the daily task, a refused one too.
        if (auto tasks = progression::TaskCenter::getInstance()) tasks->ToggleTask("spin", 1);
        if (!paidSpinAllowed()) return;
    }
    // Free spins, respins and paid spins whose bet was taken get this far. A refused spin has
    // already returned, so the last round's score and the double-up button stay as they were.
    scoreGetThisRound = 0;

    if (doubleMoneyBtn && doubleMoneyBtn->activeSelf()) {
        auto button = doubleMoneyBtn;
        // The slide ends after this call has returned, so the callback holds its own reference to
        // the button and does not reach through the machine.
        engine::tween::anchorPosX(button, doubleUpHiddenX, doubleUpSlideSeconds).onComplete([button] {
            if (button) button->setActive(false);
        });
    }
    DoSpinPanels();
    commerce::FlurryManager::FlurryLog("Total_Spin_Count");
}

void slotMachine::stopAutoSpinForRefusal() {
    if (gameHandler && gameHandler->IsGameHandlerAutoSpinning()) gameHandler->StopAutoSpin(true);
    setState(SlotState::Normal);
}

// Checks and charges in one go: true means the bet has been debited and reported, false that no
// coins were taken. Call it once per spin, since a second call would charge again.
bool slotMachine::paidSpinAllowed() {
    auto profile = frame::PlayerData::Instance();
    if (!profile || !bc_) return false;
    const bool autoSpinning = gameHandler && gameHandler->isAutoSpinOn;
    if (profile->Money() < bc_->betMoney()) {
        // In auto spin MinusBetWhenAuto is asked first, and true lets the spin go on. On false the
        // auto spin stops before the out-of-money step, which a manual spin reaches at once.
        if (!autoSpinning || !bc_->MinusBetWhenAuto()) {
            if (autoSpinning) stopAutoSpinForRefusal();
            outOfMoney();
            return false;
        }
    }
    // This also concerns a player who can pay: with 1,400 coins and a bet of 100 the sale may
    // still take the spin's place, while at exactly 1,500 it cannot.
    if (profile->Money() < saleCoinFloor) {
        auto sale = commerce::PromotionController::Instance();
        if (sale && sale->TryShowPromotionInGame()) {
            if (autoSpinning) stopAutoSpinForRefusal();
            buttonNormal();
            commerce::FlurryManager::FlurryLog("[Game]SlotMoneyNotReach1500_1.0");
            sale->ShowPromotionInGame();
            return false;
        }
    }
    // Read afresh, because the auto-spin step above may have changed the bet. Statistics, debit,
    // visit total and report all use this one value and so agree.
    const auto totalBet = bc_->betMoney();
    RTPController::countPaidSpin(totalBet);
    profile->debit(totalBet, frame::CoinReason::Bet);
    betMoneyThisSlot += totalBet;
    commerce::StasticsReporter::reportRoundBegin(totalBet, slotID, gameHandler && gameHandler->isAutoSpinOn);
    return true;
}

void slotMachine::outOfMoney() {
    buttonNormal();
    commerce::FlurryManager::FlurryLog("[Game]SlotMoneyNotEnough_1.0");
    auto spin = gameHandler ? gameHandler->SpinHandler() : engine::Ref<SpinManager>();
    if (spin && spin->OutOfMoneyPanel) {
        spin->OutOfMoneyPanel->setAsLastSibling();
        spin->OutOfMoneyPanel->setActive(true);
    }
    commerce::StasticsReporter::reportCoinEmpty();
}

// Lifts the once-only marks of the last settlement. DidSettle must be false before the reels stop,
// or AnimationPanels would return at its first line and the spin would not be settled.
void slotMachine::resetParameterBeforeSpin() {
    didAddMoney = skipAnimation = didEnterAnimation = didStartResultAnimation = DidSettle = JinRuJieSuan =
        false;
    after_ScoreDisplayProcess = {};
    SpinManager::tapOnSpin = SpinManager::tapOnAfterSpin = false;
    Line::BonusCnt = 0;
    Line::BonusCnt2StartFrom = 5;
    auto spin = gameHandler ? gameHandler->SpinHandler() : engine::Ref<SpinManager>();
    if (spin && currentState() == SlotState::AutoSpin) spin->ChangeButtonStyleForAuto();
}

void slotMachine::DoSpinPanels() {
    resetParameterBeforeSpin();
    // Comes before the reels because the jackpot is decided with the bet. Free spins and respins
    // pass here too, and a jackpot mark left from an earlier spin is cleared.
    if (auto jackpot = get<SlotMachineJackpot>()) jackpot->PlayerSpin();
    const auto state = currentState();
    if (state != SlotState::Bonus && state != SlotState::AutoSpin) setState(SlotState::Spinning);
    if (auto hub = Slot3x5FGameEventHandler::Instance()) hub->GameWillSpin();

    drawnSpinRecorded_ = false;
    // Counts the held reels passed so far, so the spinning ones get consecutive places: with reels
    // 0 and 2 held, reels 1, 3 and 4 start as 0, 1 and 2.
    int held = 0;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        auto& line = Lines[i];
        if (line->allLineWild() || line->InfinityRolling) {
            ++held;
            continue;
        }
        // Free spins dim the floating items until AnimationPanels restores them, a respin shows
        // them in full, and a base spin clears them.
        if (state == SlotState::Bonus) {
            line->ChangeFloatItemsAlpha(0.75f);
            line->stopWild_Scatter_Animation();
        } else if (reSpinOn) {
            line->ChangeFloatItemsAlpha(1);
        } else {
            line->clearFloatItems();
        }
        line->readyForNextRoll = true;
        line->haveBonusInResult = false;
        line->hasExpectingBonus = false;
        line->resultPending = true;
        line->Spin(static_cast<int>(i) - held);
    }
    // Held reels keep their results: with every reel held the window is whole already.
    reelResultDrawn();
}

// Gets past the pending test only when no reel is still open: of five rolling reels, the first
// four reports return there. Once a spin is recorded, drawnSpinRecorded_ keeps a further call from
// recording its win again.
void slotMachine::reelResultDrawn() {
    if (drawnSpinRecorded_) return;
    if (std::ranges::any_of(Lines, [](const engine::Ref<Line>& line) { return line->resultPending; })) return;
    auto drawn = scoreDrawnWindow();
    // A held-wild respin that holds a new wild goes on to the next respin instead of a settlement; the
    // chain held goes on from the wilds it holds now.
    if (drawn.addsHeldWild && respinPolicy && respinPolicy->respinsOnNewHeldWild()) {
        holdRespinsLeft(drawn, true);
        return;
    }
    drawnSpinRecorded_ = true;
    drawnSpin_ = std::move(drawn);
    recordDecidedWin(drawnSpin_);
}

void slotMachine::toggleSpin() {
    for (auto& line : Lines)
        line->setRolling();
}

void slotMachine::TileAboutStopEvent() {
    auto profile = frame::PlayerData::Instance();
    if (stop && profile && profile->SoundOn()) stop->play();
}

// In auto spin a stop is passed on as an event; otherwise it is added to SpinProcess, which
// AnimationPanels sets back to 0.
void slotMachine::TileSpinEvent() {
    if (gameHandler && gameHandler->isAutoSpinOn) {
        OnSlotStopSpin.raise();
    } else if (gameHandler) {
        gameHandler->SpinProcess(gameHandler->SpinProcess() + 1);
    }
}

// The mark is set first, so a further stop signal of the same spin returns at once. The two early
// exits below clear it again because a later call has to settle; the steps above the exit taken
// then run once more.
void slotMachine::AnimationPanels() {
    if (DidSettle) return;
    DidSettle = true;
    const auto state = currentState();
    if (state == SlotState::Bonus) {
        for (auto& line : Lines)
            line->ChangeFloatItemsAlpha(1);
    } else if (state != SlotState::AutoSpin) {
        setState(SlotState::AfterSpin);
    }
    for (auto& line : Lines)
        line->SpinTilesCount(0);
    if (gameHandler) gameHandler->SpinProcess(0);
    if (auto hub = Slot3x5FGameEventHandler::Instance()) hub->GameFinishSpin();
    if (respinPolicy && respinPolicy->breakRespinCalculate()) {
        DidSettle = false;
        respinPolicy->handleBeforeCalculateEvent();
        return;
    }
    auto switcher = frame::UISwitchManager::Instance();
    if (targetSpinLineNumber == 1 && switcher && switcher->sceneType == 9) {
        // The held-wild respin waits for its first reel, still rolling, to come to rest.
        DidSettle = false;
        return;
    }
    run(jiesuanliucheng());
}

// Turns the reels' columns into one grid addressed by row, then reel: the second symbol of reel 3
// lands at row 1, reel 3. A missing reel or short column leaves its cells as the grid was built.
SymbolGrid slotMachine::windowShown() const {
    SymbolGrid grid(windowHeight, windowWidth);
    for (int reel = 0; reel < windowWidth && reel < static_cast<int>(Lines.size()); ++reel) {
        const auto window = Lines[std::size_t(reel)]->finalWindow();
        for (int row = 0; row < windowHeight && row < static_cast<int>(window.size()); ++row)
            grid.at(row, reel) = window[std::size_t(row)];
    }
    return grid;
}

// The indicators share one container, which takes the place of the max-bet control until
// hideSpecialObject swaps them back.
void slotMachine::showIndicator(const engine::Ref<engine::Node>& indicator) {
    if (specialIndicatorObject) specialIndicatorObject->setActive(true);
    if (maxbetObject) maxbetObject->setActive(false);
    if (indicator) indicator->setActive(true);
}

void slotMachine::ShowWildSteakObject() {
    showIndicator(wildSteakObject);
}

void slotMachine::ShowRespinObject() {
    showIndicator(respinIndicatorObject);
}

void slotMachine::ShowWildRespinObject() {
    showIndicator(wildRespinObject);
}

void slotMachine::hideSpecialObject() {
    // With the container already hidden nothing is touched, so a needless call cannot bring the
    // max-bet control back. In Bonus that control is left as it is.
    if (!specialIndicatorObject || !specialIndicatorObject->activeSelf()) return;
    specialIndicatorObject->setActive(false);
    for (auto* indicator : {&wildSteakObject, &respinIndicatorObject, &wildRespinObject})
        if (*indicator) (*indicator)->setActive(false);
    if (maxbetObject && currentState() != SlotState::Bonus) maxbetObject->setActive(true);
}

// A set that already has frames is skipped, so repeated calls neither load it again nor append
// duplicates.
void slotMachine::loadLineWildAnimationAsset() {
    auto info = SceneInfoManager::Instance();
    if (!info || !info->slotSceneAsset) return;
    for (std::size_t n = 0; n < wildFrameSets; ++n) {
        // Sprite names count from 1, the sets from 0: the first set runs from "wildx1_ (1)" to
        // "wildx1_ (49)", its flashes from "wildx1 (1)shine" to "wildx1 (18)shine".
        if (wildxxAnimationSprites[n].empty())
            for (int j = 1; j <= wildFrameCounts[n]; ++j)
                wildxxAnimationSprites[n].push_back(
                    info->slotSceneAsset->sprite(fmt::format("wildx{}_ ({})", n + 1, j)));
        if (wildxxAnimationEndFlashSprites[n].empty())
            for (int j = 1; j <= wildFlashFrames; ++j)
                wildxxAnimationEndFlashSprites[n].push_back(
                    info->slotSceneAsset->sprite(fmt::format("wildx{} ({})shine", n + 1, j)));
    }
}

void slotMachine::buttonNormal() {
    for (auto& image : ButtonNeedChangeColor)
        if (image) image->setColor(enabledLook);
}

void slotMachine::spinButtonGray() {
    if (!ButtonNeedChangeColor.empty() && ButtonNeedChangeColor.front())
        ButtonNeedChangeColor.front()->setColor(disabledLook);
}

void slotMachine::SpinButtonNormal() {
    if (!ButtonNeedChangeColor.empty() && ButtonNeedChangeColor.front())
        ButtonNeedChangeColor.front()->setColor(enabledLook);
}

} // namespace classic
