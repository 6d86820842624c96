/*
 * Turns hub events into state changes, reel starts, coin movements and reports. `onStart` readies
 * the scene data, the states and the reels, and `subscribe` ties the handlers to the hub. From
 * then on `startSpin` opens a round, `oweDrawnSpin` records its win once no reel is pending, and
 * `PlayerMoneyAddBy` closes that record when the settle announces the win. `scoreWindow` does the
 * scoring both times, so both amounts follow the same rules. The handlers read the states'
 * `fromState` links to tell paid, automatic and free spins apart.
 */
#include "reels3/gui_slot_machine.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_bottom_bar_controller.h"
#include "reels3/gui_slot_result_handler.h"
#include "reels3/line_halo_mask.h"
#include "reels3/scene_view_appearence.h"
#include "reels3/slot_bet_info.h"
#include "reels3/slot_scene_manager.h"

#include "commerce/analytics/stastics_reporter.h"
#include "commerce/outofmoney/out_of_money_layouts.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene_lookup.h"
#include "engine/scene/world.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "frame/popups/gui_view.h"
#include "frame/slot_scene_info.h"
#include "frame/sound/sound_clips.h"
#include "platform/services_bundle.h"

namespace reels3 {
namespace {
// One entry for the whole process, used by the lookup in `Instance` and emptied in `onDestroy` by
// the machine it refers to.
engine::Ref<GUISlotMachine>& cachedMachine() {
    static engine::Ref<GUISlotMachine> cached;
    return cached;
}
} // namespace

// The limits are exclusive: at a total bet of 100, a win of 99 gives 1, 100 gives 2, 300 gives 3,
// 500 gives 4 and 1000 gives 5.
int winTypeFor(std::int64_t win, std::int64_t totalBet) {
    if (win < totalBet) return 1;
    if (win < 3 * totalBet) return 2;
    if (win < 5 * totalBet) return 3;
    if (win < 10 * totalBet) return 4;
    return 5;
}

GUISlotMachine::GUISlotMachine() = default;
GUISlotMachine::~GUISlotMachine() = default;

engine::Ref<GUISlotMachine> GUISlotMachine::Instance() {
    return engine::findCached(cachedMachine(), nodeName);
}

// Has to run before the first call of `Settle()`, whose constructor picks its theme manager by
// this name and keeps it. Reels already in `AllLines` get the name only in `onStart`.
void GUISlotMachine::SlotScene(const std::string& name) {
    sceneName_ = name;
    sceneSymbolManager = SymbolEntityManager::SymbolManagerForScene(name);
    if (auto handler = GUISlotResultHandler::Instance(); handler && sceneSymbolManager)
        handler->animationLevel = sceneSymbolManager->animationLevel;
    sceneLineResultController = SlotMachineLineSpinResultController::LineResultControllerForScene(name);
}

void GUISlotMachine::CurrentState(GUIFSM* state) {
    GUIFSM* previous = current_;
    // `current_` is changed first, so an event raised while the old state leaves or the new one
    // enters already finds the new state current. With no previous state nothing is entered: the
    // first normal state in `onStart` is stored without an `EnterFrom`.
    current_ = state;
    if (previous && state) previous->LeaveTo(*state);
}

// Like the other states, built on first use and kept until the machine is destroyed, so the
// `fromState` and `current_` pointers to it stay valid across spins.
GUINormalFSM& GUISlotMachine::Normal() {
    if (!normal_) normal_ = std::make_unique<GUINormalFSM>(*this);
    return *normal_;
}
GUIAutoSpinFSM& GUISlotMachine::AutoSpin() {
    if (!autoSpin_) autoSpin_ = std::make_unique<GUIAutoSpinFSM>(*this);
    return *autoSpin_;
}
GUISpinFSM& GUISlotMachine::Spin() {
    if (!spin_) spin_ = std::make_unique<GUISpinFSM>(*this);
    return *spin_;
}
GUIBonusFSM& GUISlotMachine::Bonus() {
    if (!bonus_) bonus_ = std::make_unique<GUIBonusFSM>(*this);
    return *bonus_;
}
GUISettleFSM& GUISlotMachine::Settle() {
    if (!settle_) settle_ = std::make_unique<GUISettleFSM>(*this);
    return *settle_;
}
GUIInterruptFSM& GUISlotMachine::Interrupt() {
    if (!interrupt_) interrupt_ = std::make_unique<GUIInterruptFSM>(*this);
    return *interrupt_;
}

bool GUISlotMachine::OutOfMoney() const {
    // Strictly less: coins equal to the total bet are enough.
    return frame::PlayerData::Instance()->Money() < SlotBetInfo::TotalBet();
}

void GUISlotMachine::Tap() {
    if (current_) current_->Tap();
}
void GUISlotMachine::LongTap() {
    if (current_) current_->LongTap();
}
void GUISlotMachine::ChangeBet() {
    if (current_) current_->ChangeBet();
}

void GUISlotMachine::TriggerBonus(float delayTime) {
    invoke("changeStatueToBonus", delayTime, &GUISlotMachine::changeStatueToBonus);
}

std::vector<std::vector<int>> GUISlotMachine::outcomeMatrix() const {
    std::vector<std::vector<int>> outcome;
    // A missing reel still adds an empty column, so a column's index stays the reel's index.
    for (const auto& line : AllLines)
        outcome.push_back(line ? line->OutCome : std::vector<int>{});
    return outcome;
}

GUISlotResult GUISlotMachine::CalculateReward() {
    return scoreWindow(outcomeMatrix());
}

GUISlotResult GUISlotMachine::scoreWindow(std::vector<std::vector<int>> outcome) {
    GUISlotResult result;
    // Without a result handler the line win stays at the defaults of `GUISlotResult`. Scatter wins
    // are applied on top of the line result, so the two steps cannot change places.
    if (auto handler = GUISlotResultHandler::Instance())
        result = handler->CalculateRusultForMatrixOutcome(outcome, SlotBetInfo::betPerLine,
                                                          SlotBetInfo::TotalBet());
    if (sceneSymbolManager && sceneSymbolManager->HaveFreeSpinFeature)
        scatterWin.applyTo(result, sceneSymbolManager->ScatterCntForResult(outcome), Spin().isFreeSpin(),
                           SlotBetInfo::TotalBet());
    // Moved in last because both scorers read `outcome`. A filled matrix is also what
    // `GUISettleFSM::hasResult` tests.
    result.raw_outcome_matrix = std::move(outcome);
    return result;
}

bool GUISlotMachine::ThisLineExpectBonus(int lineIndex) {
    // The third reel is the first that can anticipate. The size test also means that the two
    // columns read below exist.
    if (lineIndex < 2 || lineIndex >= static_cast<int>(AllLines.size()) || !sceneSymbolManager) return false;
    std::vector<std::vector<int>> before;
    before.reserve(2);
    for (int i = 0; i < 2; ++i)
        before.push_back(AllLines[static_cast<std::size_t>(i)]->OutCome);
    // Two special symbols on the first two reels are enough: a count of 2 gives true, 1 gives
    // false.
    return sceneSymbolManager->specialSymbolCntBeforeLine(before) > 1;
}

bool GUISlotMachine::NextLineExpectBonus(int thisLineIdx) {
    // With three reels, reel 1 asks about reel 2, while reel 2 asks about index 3, which is out of
    // range and gives false.
    return ThisLineExpectBonus(thisLineIdx + 1);
}

void GUISlotMachine::TurnOnExpectBonusOnLine(int lineIdx) {
    if (lineIdx >= 0 && lineIdx < static_cast<int>(AllLines.size()))
        GameEventHandler::Instance()->LineTurnOnAnticipation(lineIdx);
}

void GUISlotMachine::LineResultBuilt() {
    oweDrawnSpin();
}

void GUISlotMachine::oweDrawnSpin() {
    // Limits the record to one for each spin, since both `LineResultBuilt` and `startSpin` lead
    // here.
    if (drawnSpinOwed_) return;
    // A single pending reel puts the record off; a later call tries again.
    for (const auto& line : AllLines)
        if (line && line->resultPending) return;
    drawnSpinOwed_ = true;
    auto& settle = Settle();
    auto window = outcomeMatrix();
    // A theme can alter the reels before the settle scores them, so it is asked for the window
    // that will count, which need not be the one drawn.
    if (settle.sceneSettleManager) window = settle.sceneSettleManager->WindowToScore(std::move(window));
    const auto drawn = scoreWindow(std::move(window));
    // Only a positive win is owed, but the theme is told of the drawn result either way, as a
    // feature can be won without coins.
    if (const std::int64_t won = drawn.rewardMoney + drawn.scatterWinMoney; won > 0)
        frame::OwedCoins(spinWinRound).owe(won);
    if (settle.sceneSettleManager) settle.sceneSettleManager->HoldFeatureWonBy(drawn);
}

void GUISlotMachine::enterSettle() {
    CurrentState(&Settle());
}

void GUISlotMachine::exitSettle() {
    // Without a destination the machine goes back to normal.
    GUIFSM* destination = Settle().destinationState;
    CurrentState(destination ? destination : &Normal());
}

void GUISlotMachine::changeStatueToBonus() {
    Bonus().StartBonus();
}

std::string GUISlotMachine::reportedSceneName() const {
    return frame::SlotSceneInfo::getSceneName();
}

void GUISlotMachine::onStart() {
    if (auto manager = SlotSceneManager::Instance(); manager && !SlotSceneManager::FetchSceneData()) {
        // The scene table names a machine this game cannot play yet.
        manager->SwitchToHome();
        // Leaving here keeps `started_` false, so `onDestroy` reports no exit and removes no
        // subscriptions.
        return;
    }
    totalBetThisSlot = 0;
    auto player = frame::PlayerData::Instance();
    player->CurrentScene = "game";
    enterTime = platform::services().clock->now();
    commerce::StasticsReporter::reportEnterSlot(reportedSceneName());
    if (player->SoundOn() && bgm) bgm->play();
    payRoundsLeftBehind();
    CurrentState(&Normal());
    // The bonus state brings the theme's bonus manager, which sets up its display (a free-spin bar)
    // when it starts; it must be there before the first series.
    Bonus();
    subscribe(true);
    setUpEvaluators();
    for (std::size_t i = 0; i < AllLines.size(); ++i) {
        auto& line = AllLines[i];
        if (!line) continue;
        line->machine = engine::Ref<engine::Component>(this);
        line->SlotScene(sceneName_);
        line->indexAtSlot = static_cast<int>(i);
        // The modulo reuses the tables past their end: a fourth reel, index 3, would get 8 symbols
        // and 0.5 s like the first.
        line->defaultSpinSymbolCnt = lineSpinSymbolsCnt[i % lineSpinSymbolsCnt.size()];
        line->spinDuration = lineSpinDuration[i % lineSpinDuration.size()];
        // The view is set up last, once the reel has its host, scene, index and spin length.
        line->SetLineView();
    }
    registerOffers(true);
    if (auto bar = GUIBottomBarController::Instance()) bar->SetPlayedLine();
    sceneWinSymbolAnimation = SlotWinSymbolAnimation::SymbolWinAnimationForScene(sceneName_);
    if (auto animation = GUIAnimationFactory::AnimationForScene(sceneName_)) animation->Init();
    started_ = true;
}

void GUISlotMachine::payRoundsLeftBehind() {
    // A visit left mid-round (the back control taken while its first reels were drawn) may have left
    // its win owed and its feature held; they are paid before this visit's first draw replaces them.
    if (auto& settle = Settle(); settle.sceneSettleManager)
        for (const char* round : settle.sceneSettleManager->RoundsLeftBehind())
            frame::payUnfinishedRound(round, world().random());
    frame::payUnfinishedRound(spinWinRound, world().random());
}

void GUISlotMachine::setUpEvaluators() {
    if (!sceneSymbolManager) return;
    // The handler is reached through its own `Instance`, so it has to be loaded with this scene's
    // pays and paylines before a window is scored. `onDestroy` pairs `InitFrom` with `UnInit`.
    if (auto handler = GUISlotResultHandler::Instance()) {
        handler->paylineWin.InitFrom(sceneSymbolManager->config());
        handler->paylines = sceneSymbolManager->paylines;
        handler->animationLevel = sceneSymbolManager->animationLevel;
    }
    if (sceneSymbolManager->HaveFreeSpinFeature)
        scatterWin.Init(sceneSymbolManager->scatter_payback, sceneSymbolManager->freespin_table,
                        sceneSymbolManager->freespin_table_freespin,
                        sceneSymbolManager->freespin_win_multiplier);
}

void GUISlotMachine::onDestroy() {
    if (started_) {
        const auto seconds = (platform::services().clock->now().ticks() - enterTime.ticks()) / 10'000'000;
        commerce::StasticsReporter::reportExitSlot(reportedSceneName(), static_cast<int>(seconds),
                                                   totalBetThisSlot, frame::PlayerData::Instance()->Money());
        subscribe(false);
        registerOffers(false);
    }
    // From here on the clean-up runs even when the start was cut short.
    frame::GUIView::CleanSubviews();
    if (auto handler = GUISlotResultHandler::Instance()) handler->paylineWin.UnInit();
    // The entry is cleared only if it refers to this machine, so that of another one stays.
    if (cachedMachine().get() == this) cachedMachine() = {};
}

void GUISlotMachine::subscribe(bool on) {
    auto hub = GameEventHandler::Instance();
    if (!hub) return;
    // One list serves both directions, so a handler added here is also removed on destruction and
    // the hub keeps no call into a destroyed machine.
    auto bind = [this, on](auto& event, auto method) {
        if (on)
            event.add(this, method);
        else
            event.remove(this, method);
    };
    bind(hub->onGameWillSpin, &GUISlotMachine::startSpin);
    bind(hub->onGamePrepareSpin, &GUISlotMachine::beforeSpin);
    bind(hub->onGameFinishSpin, &GUISlotMachine::afterSpinFinish);
    bind(hub->onSpinBtnTapAtNormal, &GUISlotMachine::normalTap);
    bind(hub->onSpinBtnTapAtSpin, &GUISlotMachine::spinTap);
    bind(hub->onSpinBtnTapAtAutoSpin, &GUISlotMachine::autospinTap);
    bind(hub->onSpinBtnLongPressAtNormal, &GUISlotMachine::normalLongpress);
    bind(hub->onSpinBtnLongPressAtSpin, &GUISlotMachine::spinLongpress);
    bind(hub->onCantContinueSpin, &GUISlotMachine::cannotSpin);
    bind(hub->onCantContinueAutoSpin, &GUISlotMachine::cannotAutospin);
    bind(hub->onNoMoreBonusOrFreeSpin, &GUISlotMachine::BonusEnd);
    bind(hub->onSingleLineFinishSpin, &GUISlotMachine::singleLineStop);
    bind(hub->onSlotResultFixed, &GUISlotMachine::PlayerMoneyAddBy);
    bind(hub->onEnterState, &GUISlotMachine::SlotSpinStartEvent);
}

engine::Ref<engine::AudioSource> GUISlotMachine::spinAudio() {
    if (spinAudio_) return spinAudio_;
    spinAudio_ = owner().add<engine::AudioSource>();
    // One roll per spin, faded out when the last reel stops.
    spinAudio_->loop = false;
    spinAudio_->playOnAwake = false;
    spinAudio_->volume = spinVolume;
    // Clips set beforehand come before the scene's own, and those before the four common ones. The
    // last fallback adds four entries, so the list is not empty when `front()` is read.
    if (spinClips.empty())
        if (auto sounds = SlotSceneSoundManager::SlotSceneSoundManagerForScene(sceneName_);
            sounds && sounds->SpecialSoundForThisScene)
            spinClips = sounds->newClipForReelSpin();
    if (spinClips.empty()) {
        auto& resources = engine::resources(world());
        for (int i = 1; i <= 4; ++i)
            spinClips.push_back(resources.clip(frame::bakedSoundFor("NEW/reel_spin_0" + std::to_string(i))));
    }
    spinAudio_->clip = spinClips.front();
    return spinAudio_;
}

void GUISlotMachine::playSpinSound() {
    if (!frame::PlayerData::Instance()->SoundOn()) return;
    // Has to come before `spinClips` is read, because the first call fills an empty list.
    auto source = spinAudio();
    const int pick = world().random().range(0, static_cast<int>(spinClips.size()));
    source->stop();
    // The fade at the end of the previous spin took the volume down to zero.
    source->volume = spinVolume;
    source->clip = spinClips[static_cast<std::size_t>(pick)];
    source->play();
}

void GUISlotMachine::stopPlaySound() {
    if (!frame::PlayerData::Instance()->SoundOn() || !spinAudio_) return;
    spinAudio_->fadeVolume(0, spinFadeSeconds);
    // The stop waits until the fade is over. The call holds its own reference to the source
    // instead of reading the member later.
    invoke("stopSpinAudio", spinFadeSeconds, [source = spinAudio_] {
        if (source) source->stop();
    });
}

void GUISlotMachine::startSpin() {
    playSpinSound();
    if (!sceneLineResultController) return;
    // Cleared before the reels get their results, so a result built during the calls below counts
    // for this spin. Durations and results are decided before the reels are set off.
    drawnSpinOwed_ = false;
    sceneLineResultController->DecideNextSpinDuration(AllLines);
    sceneLineResultController->DecideNextSpinResult(AllLines);
    sceneLineResultController->TriggerSlotLineToSpin(AllLines);
    // Reels that keep their result (held, or rewound) build none: the window may be whole now.
    oweDrawnSpin();
}

void GUISlotMachine::beforeSpin() {
    auto player = frame::PlayerData::Instance();
    player->debit(SlotBetInfo::TotalBet(), frame::CoinReason::Bet);
    totalBetThisSlot += SlotBetInfo::TotalBet();
}

void GUISlotMachine::afterSpinFinish() {
    stopPlaySound();
    Spin().AfterSpin();
}

void GUISlotMachine::normalTap() {
    CurrentState(&Spin());
}

void GUISlotMachine::spinTap() {
    auto& spin = Spin();
    // Free spins ignore the tap: it neither stops the reels nor touches the auto-spin request.
    if (spin.cameFrom(ProcessState::Bonus)) return;
    // A tap also takes back the auto spin that a long press during this spin asked for.
    if (spin.cameFrom(ProcessState::Normal)) Normal().prepareToAutoSpin = false;
    quickStop();
}

// Each reel takes the stop as soon as its new lists exist and keeps an anticipating roll whole.
void GUISlotMachine::quickStop() {
    for (auto& line : AllLines)
        if (line) line->QuickStop();
}

void GUISlotMachine::autospinTap() {
    // Only the flag changes here; the current state is left as it is.
    AutoSpin().ShouldContinue = false;
}

void GUISlotMachine::normalLongpress() {
    // Set before the change of state, so the flag is already true when the auto-spin state is
    // entered.
    AutoSpin().ShouldContinue = true;
    CurrentState(&AutoSpin());
    GameEventHandler::Instance()->EnteringAutoSpin();
}

void GUISlotMachine::spinLongpress() {
    auto& spin = Spin();
    if (spin.cameFrom(ProcessState::Normal)) {
        // The request is only noted here: the reels go on, and a tap can still cancel it in
        // `spinTap`.
        Normal().prepareToAutoSpin = true;
    } else if (spin.cameFrom(ProcessState::AutoSpin) && AutoSpin().ShouldContinue) {
        // The `ShouldContinue` test in the condition makes a second long press do nothing, so the
        // cancel event is not raised again.
        GameEventHandler::Instance()->CancelingAutoSpin();
        AutoSpin().ShouldContinue = false;
    }
}

// Unlike `cannotAutospin`, this path also reports the lack of coins and shows the popup before it
// returns to normal.
void GUISlotMachine::cannotSpin() {
    commerce::StasticsReporter::reportCoinEmpty();
    commerce::showOutOfMoneyPopup();
    CurrentState(&Normal());
}

void GUISlotMachine::cannotAutospin() {
    CurrentState(&Normal());
}

void GUISlotMachine::BonusEnd() {
    auto& bonus = Bonus();
    bonus.Target(0);
    // A bonus with no recorded origin ends in normal.
    CurrentState(bonus.fromState ? bonus.fromState : &Normal());
    // The sum is still there after the change of state, as `SlotSpinStartEvent` resets it on
    // entering bonus, not on leaving it.
    ReportBonusWin();
}

void GUISlotMachine::singleLineStop(int reel) {
    if (reel >= 0 && reel < static_cast<int>(AllLines.size()))
        if (auto& line = AllLines[static_cast<std::size_t>(reel)]) line->ThisLineFinishStop();
    // Counted after the reel has handled its own stop, because the last count leads on to the
    // settle.
    Spin().SpinProcess(Spin().SpinProcess() + 1);
}

void GUISlotMachine::PlayerMoneyAddBy(std::int64_t totalWin) {
    frame::OwedCoins spinWin(spinWinRound);
    if (totalWin <= 0) {
        // A settled win of zero drops whatever the draw recorded; otherwise the record would stay
        // owed after the round is over.
        spinWin.forfeit();
        return;
    }
    playerWinLineSymbolEffect();
    spinWin.handOver(totalWin, frame::CoinReason::Win);
    // A paid spin is reported at once. A free spin's win is only added up here, and `BonusEnd`
    // reports the series as one: wins of 50 and 200 give a single report of 250.
    if (!Spin().isFreeSpin())
        ReportPlayerWin(totalWin, SlotBetInfo::TotalBet(), Settle().result.freeSpinNumbers > 0);
    else
        totalWinDuringFreeSpin += totalWin;
}

void GUISlotMachine::playerWinLineSymbolEffect() {
    if (sceneWinSymbolAnimation) sceneWinSymbolAnimation->StartAnimationForResult(Settle().result);
    if (auto halo = LineHaloMask::Instance(); halo && halo->bigImage) {
        // A scene with a big halo image uses it in place of the reels' own halo checks.
        halo->AnimateBigImage();
        return;
    }
    for (auto& line : AllLines)
        if (line) line->LineFinishSpinCheckPassHalo();
}

void GUISlotMachine::registerOffers(bool on) {
    if (!on) {
        offerHooks_.unhook();
        return;
    }
    // The wheel multiplies, and a watched double window pays again, the win the chain passes; a
    // wheel offered before any spin settled multiplies a base of its own.
    offerHooks_.hook(
        *this,
        [this](std::int64_t passed) {
            // `ResultProcess` fills the result before the settle reaches its offers, so an offer
            // shown there works on the win passed to it.
            return Settle().hasResult() ? passed : commerce::MachineOfferHooks::noRoundWheelWin;
        },
        nullptr);
}

void GUISlotMachine::ReportPlayerWin(std::int64_t win, std::int64_t bet, bool ifhaveBonus) {
    commerce::StasticsReporter::reportRoundEnd(reportedSceneName(), win, winTypeFor(win, bet), ifhaveBonus,
                                               0);
}

void GUISlotMachine::ReportBonusWin() {
    // The series is graded as a whole against one total bet: 1200 won over several free spins at a
    // bet of 100 gives type 5.
    commerce::StasticsReporter::reportRoundEnd(reportedSceneName(), totalWinDuringFreeSpin,
                                               winTypeFor(totalWinDuringFreeSpin, SlotBetInfo::TotalBet()),
                                               false, 0);
}

void GUISlotMachine::SlotSpinStartEvent(const std::string& state) {
    // The daily slot tasks count the classic machines' play only; these reels report rounds alone.
    if (state == "Spin") {
        commerce::StasticsReporter::reportRoundBegin(SlotBetInfo::TotalBet(), reportedSceneName(),
                                                     Spin().cameFrom(ProcessState::AutoSpin));
    } else if (state == "Bonus") {
        // This is the spin settled last. If that spin itself came from bonus, the series is still
        // running and its sum is kept; entering bonus from a paid spin, or before any settle,
        // starts the sum at zero.
        auto* spin = Settle().fromState;
        if (!(spin && spin->cameFrom(ProcessState::Bonus))) totalWinDuringFreeSpin = 0;
    }
}

} // namespace reels3
