/*
 * Picks the offers that follow a winning spin or a machine exit and passes one continuation
 * through them. An evaluation gathers the player's facts, matches them against the selected
 * strategy and stores the matched sub-situation, from which handleAction later takes its actions
 * by index. The first handleAction call wraps the machine's next step in a guard tied to a serial
 * number and the active scene; later steps hand on that same wrapped function. Offers are shown
 * through hooks, and a missing hook, unknown content or an index past the end runs the
 * continuation at once.
 */
#include "commerce/offers/slot_action_controller.h"

#include "commerce/ads/admob_controller.h"
#include "commerce/offers/realisation_controller.h"
#include "commerce/offers/slot_action_interstitial_ad.h"
#include "commerce/offers/slot_action_reward_video.h"
#include "frame/application_controller.h"
#include "frame/player_data.h"
#include "platform/services_bundle.h"

namespace commerce {

// Read afresh for each evaluation, except payRatio, which stays as the last spin question stored
// it; an exit is therefore judged by that ratio too.
PlayerFacts SlotActionController::facts() const {
    PlayerFacts f;
    f.payRatio = payRatio;
    if (auto profile = frame::PlayerData::Instance()) {
        f.iapCount = profile->IAPCount();
        f.launchDays = profile->LaunchDaysCnt();
    }
    auto& prefs = platform::services().preferences;
    f.countryCode = prefs.getString(countryCodeKey, "CN");
    f.totalSpinCnt = prefs.getInt(totalSpinCntKey, 0);
    return f;
}

bool SlotActionController::IfSpinWinActionNeedPerfrom(std::int64_t payratio) {
    // Asked before payRatio is stored and the match text is cleared, so a question during an open
    // chain leaves both as they were for the running offers.
    if (isChainOpen()) return false;
    payRatio = payratio;
    return checkShouldPerfromActionForOccasion(OccasionSpinWinning);
}

bool SlotActionController::IfExitSlotActionNeedPerfrom() {
    if (isChainOpen()) return false;
    return checkShouldPerfromActionForOccasion(OccasionExitSlot);
}

bool SlotActionController::checkShouldPerfromActionForOccasion(std::string_view occasionName) {
    // The text is cleared here, but Matched_Sub_situation is replaced only on a match.
    // handleAction must therefore follow a true answer; after a false one it would run the actions
    // of the earlier match.
    matchConditionString.clear();
    auto strategies = RealisationController::Instance();
    if (isChainOpen() || !strategies || !strategies->selectedStrategie) return false;
    auto match = evaluateOccasion(*strategies->selectedStrategie, occasionName, facts());
    if (!match) return false;
    Matched_Sub_situation = std::move(match->subSituation);
    matchConditionString = std::move(match->matchConditionString);
    return true;
}

int SlotActionController::actionCount() const {
    if (!Matched_Sub_situation || !Matched_Sub_situation->actions) return 0;
    return int(Matched_Sub_situation->actions->size());
}

Continuation::Function SlotActionController::openChain(Continuation::Function next) {
    // Serials start at 1, as 0 in openChain_ means no chain. If chain 1 is dropped and chain 2
    // opens, a late call of chain 1's function finds 2 and does nothing.
    auto id = ++chainSerial_;
    openChain_ = id;
    chainScene_ = &world().activeScene();
    return [self = engine::Ref<SlotActionController>(this), id, next = std::move(next)] {
        // Only the open chain's continuation runs, and only once; after a scene change, or while
        // the scene is torn down or the app quits, the machine it would resume is gone.
        if (!self || self->openChain_ != id) return;
        // Closed before next runs, so that next can itself evaluate an occasion or open another
        // chain.
        self->openChain_ = 0;
        auto& world = self->world();
        if (world.sceneUnloading() || frame::ApplicationController::AboutToQuit ||
            &world.activeScene() != self->chainScene_)
            return;
        if (next) next();
    };
}

void SlotActionController::dropChain() {
    // The continuation is dropped without being run; a copy still held elsewhere no longer finds
    // its serial and does nothing.
    openChain_ = 0;
    chainScene_ = nullptr;
    // The steps on the root outlive the scene: none may keep the dropped chain's continuation.
    if (auto interstitial = owner().get<SlotActionInterstitialAD>()) interstitial->deliverAction.clear();
    if (auto video = owner().get<SlotActionRewardVideo>()) video->deliverAction.clear();
}
void SlotActionController::onUpdate() {
    if (isChainOpen() && &world().activeScene() != chainScene_) dropChain();
}

void SlotActionController::handleAction(int actionIndex, Continuation::Function actionToDo,
                                        std::int64_t WinMoney) {
    // A call from continueChain finds the chain open and passes the guarded function as it is.
    // Wrapping it again would give the chain a new serial, and the inner guard would then refuse
    // to run the machine's next step.
    if (!isChainOpen()) actionToDo = openChain(std::move(actionToDo));
    // With no actions, a call with index 0 opens the chain and ends it here, so the machine goes
    // on within the same call.
    if (actionIndex < 0 || actionIndex >= actionCount()) {
        if (actionToDo) actionToDo();
        return;
    }
    auto content = (*Matched_Sub_situation->actions)[std::size_t(actionIndex)].content.value_or("");
    if (content == ActionContentHighMultiplierWheel)
        handleHighMulWheelAction(actionIndex, std::move(actionToDo), WinMoney);
    else if (content == ActionContentSmallMultiplierWheel)
        handleSmallMulWheelAction(actionIndex, std::move(actionToDo), WinMoney);
    else if (content == ActionContentSmallPackCoins)
        handleSmallPackCoinsAction(actionIndex, std::move(actionToDo));
    else if (content == ActionContentCharboostRewardAD)
        handleRewardADAction(actionIndex, std::move(actionToDo));
    else if (content == NewActionContentInterstitialAD)
        handleInterstitialADAction(actionIndex, std::move(actionToDo));
    else if (content == NewActionContentDoubleWindow)
        handleDoubleWindowAction(actionIndex, std::move(actionToDo), WinMoney);
    else if (actionToDo)
        actionToDo();
}

namespace {

// A machine that registered no hook for an offer cannot show it: the chain ends there.
template <class Hook, class... Extra>
void raiseOrEnd(const Hook& hook, int index, Continuation::Function next, Extra... extra) {
    if (hook.empty()) {
        if (next) next();
        return;
    }
    hook.raise(index, std::move(next), extra...);
}

} // namespace

void SlotActionController::handleHighMulWheelAction(int index, Continuation::Function next,
                                                    std::int64_t win) {
    raiseOrEnd(ShowHighMulWheelAction, index, std::move(next), win);
}

void SlotActionController::handleSmallMulWheelAction(int index, Continuation::Function next,
                                                     std::int64_t win) {
    raiseOrEnd(ShowSmallMulWheelAction, index, std::move(next), win);
}

void SlotActionController::handleSmallPackCoinsAction(int index, Continuation::Function next) {
    raiseOrEnd(ShowSmallPackCoinAction, index, std::move(next));
}

void SlotActionController::handleRewardADAction(int index, Continuation::Function next) {
    raiseOrEnd(ShowRewardADAction, index, std::move(next));
}

void SlotActionController::handleInterstitialADAction(int index, Continuation::Function next) {
    raiseOrEnd(ShowInterstitialADAction, index, std::move(next));
}

void SlotActionController::handleDoubleWindowAction(int index, Continuation::Function next,
                                                    std::int64_t win) {
    // The double window is a rewarded video: without one ready the chain ends here, and the miss
    // damps experience as a missing interstitial does.
    auto ads = AdmobController::Instance();
    auto profile = frame::PlayerData::Instance();
    if (!ads || !ads->IsRewardBasedVideoLoaded()) {
        if (profile) ++profile->notAdCount;
        if (next) next();
        return;
    }
    // The count is of misses in a row: a video that is ready sets it back to 0, as a loaded
    // interstitial does.
    if (profile) profile->notAdCount = 0;
    raiseOrEnd(ShowDoubleWindowAction, index, std::move(next), win);
}

} // namespace commerce
