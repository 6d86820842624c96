/*
 * Loads and shows ads through a client and reports their outcome to the game as events on the main
 * thread. Listener callbacks may come from other threads, so they touch only the Shared state and
 * hand actions over through RunToMainThread, which onUpdate collects. Each shown ad has an open or
 * ended flag that the dismissal, a watchdog or a refusal flips atomically, and whichever comes
 * first raises the close event. Events go out a frame after they are handed over or collected.
 */
#include "commerce/ads/admob_controller.h"

#include "commerce/ads/config_utility_client.h"
#include "engine/scene/node.h"
#include "platform/services_bundle.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace commerce {

using ConfigUtility::BannerPosition;

namespace {

engine::Ref<AdmobController>& inForce() {
    static engine::Ref<AdmobController> facade;
    return facade;
}

// The desktop window is always landscape, as the game is on a phone held to the left.
constexpr int landscapeLeft = 2;

} // namespace

// Held by shared_ptr in every listener callback, so a callback that arrives after the facade is
// destroyed still finds valid state.
struct AdmobController::Shared {
    std::atomic<bool> isPlaying{false};
    // Starts as ended, so that a dismissal nobody asked for raises nothing.
    std::atomic<bool> isInterEnd{true};
    // Set by the reward callback and read when the close is raised; cleared before each show.
    std::atomic<bool> Rewarded{false};
    // A rewarded video was shown and has not been reported closed.
    std::atomic<bool> rewardOpen{false};
    // Counts the rewarded videos shown, so that a watchdog ends only its own (main thread only).
    std::uint64_t rewardShows = 0;
    // Taken when the object is created in onAwake, which therefore has to run on the main thread.
    std::thread::id mainThread = std::this_thread::get_id();
    AdmobController* owner = nullptr; // main thread only

    // Guards open and arrived; once open is false, actions from other threads are dropped.
    std::mutex mutex;
    bool open = true;
    std::vector<Action> arrived;
};

// A replaceable factory: assigning another one before the facade awakes swaps the client it uses.
std::function<std::unique_ptr<ConfigUtility::IConfigUtilityClient>()> AdmobController::makeClient = [] {
    return std::make_unique<ConfigUtility::ConfigUtilityClient>();
};

engine::Ref<AdmobController> AdmobController::Instance() {
    return inForce();
}

AdmobController::~AdmobController() = default;

bool AdmobController::isPlaying() const {
    return shared_ && shared_->isPlaying;
}

bool AdmobController::Rewarded() const {
    return shared_ && shared_->Rewarded;
}

void AdmobController::onAwake() {
    if (inForce()) return; // a second facade stays inert
    inForce() = engine::Ref<AdmobController>(this);
    inForce_ = true;
    // The shared state and the client must both exist before initialize, since its callback loads
    // ads and subscribes with them.
    shared_ = std::make_shared<Shared>();
    shared_->owner = this;
    configclient_ = makeClient();
    configclient_->initialize(engine::Ref<engine::Component>(this), [this] { onInitialized(); });
}

void AdmobController::onDestroy() {
    if (!inForce_) return;
    {
        // Closing and clearing under one lock leaves no gap in which another thread could queue an
        // action for the dying facade.
        std::lock_guard lock(shared_->mutex);
        shared_->open = false;
        shared_->arrived.clear();
    }
    shared_->owner = nullptr;
    configclient_->CleanUp();
}

void AdmobController::onUpdate() {
    if (!shared_) return;
    std::vector<Action> arrived;
    {
        // Swapping keeps the lock short, so library threads don't wait while the actions are
        // started.
        std::lock_guard lock(shared_->mutex);
        arrived.swap(shared_->arrived);
    }
    for (auto& action : arrived)
        run(raiseNextFrame(std::move(action)));
}

void AdmobController::onInitialized() {
    showBanner();
    loadInterstitial();
    loadRewardVideo();
}

void AdmobController::showBanner() {
    if (!configclient_) return;
    // The banner is created and positioned first and then hidden, so it stays out of sight until
    // something makes it visible.
    configclient_->ShowBanner(0, int(BannerPosition::Bottom));
    onOrientationChange();
    configclient_->SetBannerVisibility(false);
}

void AdmobController::onOrientationChange() {
    if (configclient_) configclient_->UpdateOrientation(landscapeLeft);
}

void AdmobController::forceUpdateBannerPos() {
    if (configclient_) configclient_->ForceUpdateBannerPosition(int(BannerPosition::Bottom));
}

void AdmobController::loadInterstitial() {
    if (!configclient_) return;
    configclient_->LoadInterstitial();
    // The listener is looked up after the load; if there is none yet, a later load tries again.
    // The flag keeps repeated loads from subscribing twice.
    if (interstitialSubscribed_ || !configclient_->interadListener) return;
    interstitialSubscribed_ = true;
    auto shared = shared_;
    configclient_->interadListener->OnDismiss.add(
        [shared](const void*, const auto&) { IHandleOnAdClosed(shared); });
}

void AdmobController::loadRewardVideo() {
    if (!configclient_) return;
    // Subscribes before loading, so that a load which succeeds at once is still reported. Without
    // the flag, each further load would make RvAdLoaded fire once more per success.
    if (!rewardedSubscribed_ && configclient_->rewardListener) {
        rewardedSubscribed_ = true;
        auto& listener = *configclient_->rewardListener;
        auto shared = shared_;
        listener.OnFinishWithReward.add(
            [shared](const void*, const auto&) { RHandleRewardBasedVideoRewarded(shared); });
        listener.OnDismiss.add([shared](const void*, const auto&) { RHandleRewardBasedVideoClosed(shared); });
        listener.OnClick.add([shared](const void*, const auto&) { RHandleRewardBasedClick(shared); });
        listener.OnSuccess.add([shared](const void*, const auto&) { RHandleRewardBasedVideoLoaded(shared); });
    }
    configclient_->LoadRewardVideo();
}

// ---- interstitials ----

void AdmobController::ShowInterstitial() {
    if (!configclient_) return;
    // Both flags are set before the show because the dismissal may come from another thread before
    // the call returns; set afterwards, they would undo it.
    shared_->isPlaying = true;
    shared_->isInterEnd = false;
    if (configclient_->ShowInterstitial(0))
        count("total_inter_cnt");
    else
        IHandleOnAdClosed(shared_);
    // Started after a refusal too, where isInterEnd is already true, so it finishes without
    // raising a second close.
    run(InterEnd());
}

bool AdmobController::IsInterstitialLoaded() {
    if (!configclient_ || shared_->isPlaying) return false;
    return configclient_->IsInterstitialLoaded(0);
}

// Waits for the dismissal, and closes the interstitial itself once the watchdog time has passed,
// so that the game isn't left waiting for a callback that never comes.
engine::Routine AdmobController::InterEnd() {
    float t = 0;
    while (!shared_->isInterEnd && t < interstitialWatchdogSeconds) {
        t += time().deltaTime;
        co_await engine::nextFrame();
    }
    IHandleOnAdClosed(shared_);
}

// The exchange lets just the first caller through: if the dismissal comes first, the watchdog's
// call finds true and returns, and ItAdClosed is raised once.
void AdmobController::IHandleOnAdClosed(const std::shared_ptr<Shared>& shared) {
    if (shared->isInterEnd.exchange(true)) return;
    shared->isPlaying = false;
    RunToMainThread(shared, [](AdmobController& facade) { facade.ItAdClosed.raise(); });
}

// ---- rewarded videos ----

void AdmobController::ShowRewardBasedVideo() {
    if (!configclient_) return;
    if (!IsRewardBasedVideoLoaded()) {
        // No video, or one still thought to be on screen: that one is over, unrewarded.
        shared_->rewardOpen = true;
        // endVideoUnrewarded acts only on an open video, hence the flag set just before it. The
        // requester gets one RvAdClosed(false), and a later dismissal of the old video finds the
        // flag down and raises nothing.
        endVideoUnrewarded(shared_);
        return;
    }
    shared_->isPlaying = true;
    RvAdShow.raise();
    // Cleared before the show, so a reward left from the previous video can't count for this one
    // and an early reward from this one isn't wiped.
    shared_->Rewarded = false;
    shared_->rewardOpen = true;
    if (configclient_->ShowRewardAd()) {
        count("total_reward_cnt");
        // The new count identifies this video to its watchdog; refused shows don't raise it.
        run(RvEnd(++shared_->rewardShows));
        return;
    }
    // Refused: the requester still hears one close, and nothing was shown or counted.
    endVideoUnrewarded(shared_);
}

// Stops waiting when the video closes, time runs out or a newer video has been shown. With show 1
// waiting while the count moves to 2, it leaves without touching video 2. Unscaled time keeps it
// running when the game's time scale is zero.
engine::Routine AdmobController::RvEnd(std::uint64_t show) {
    float t = 0;
    while (shared_->rewardOpen && shared_->rewardShows == show && t < rewardedWatchdogSeconds) {
        t += time().unscaledDeltaTime;
        co_await engine::nextFrame();
    }
    if (shared_->rewardShows == show) endVideoUnrewarded(shared_);
}

// Passes a literal false, so a reward that arrives after this point doesn't change the outcome
// already queued.
void AdmobController::endVideoUnrewarded(const std::shared_ptr<Shared>& shared) {
    if (!shared->rewardOpen.exchange(false)) return;
    shared->Rewarded = false;
    shared->isPlaying = false;
    RunToMainThread(shared, [](AdmobController& facade) { facade.RvAdClosed.raise(false); });
}

// Also false while an interstitial is playing, because both kinds of ad share isPlaying.
bool AdmobController::IsRewardBasedVideoLoaded() {
    if (!configclient_ || shared_->isPlaying) return false;
    return configclient_->IsRewardLoaded();
}

// Only records the reward; the game hears of it through the value passed with RvAdClosed.
void AdmobController::RHandleRewardBasedVideoRewarded(const std::shared_ptr<Shared>& shared) {
    shared->Rewarded = true;
}

void AdmobController::RHandleRewardBasedVideoClosed(const std::shared_ptr<Shared>& shared) {
    // Only the video that was shown ends; a second dismissal, or one nobody asked for, raises nothing.
    if (!shared->rewardOpen.exchange(false)) return;
    shared->isPlaying = false;
    // The reward counts as it stands when the event is raised: a late reward callback still counts.
    RunToMainThread(shared, [](AdmobController& facade) { facade.RvAdClosed.raise(facade.Rewarded()); });
}

void AdmobController::RHandleRewardBasedVideoLoaded(const std::shared_ptr<Shared>& shared) {
    RunToMainThread(shared, [](AdmobController& facade) { facade.RvAdLoaded.raise(); });
}

void AdmobController::RHandleRewardBasedClick(const std::shared_ptr<Shared>& shared) {
    RunToMainThread(shared, [](AdmobController& facade) { facade.RvAdClick.raise(); });
}

// ---- hand-over ----

void AdmobController::RunToMainThread(const std::shared_ptr<Shared>& shared, Action action) {
    // On the main thread the queue is skipped and the routine starts directly. A null owner means
    // the facade has been destroyed, and the action is dropped.
    if (std::this_thread::get_id() == shared->mainThread) {
        if (auto* facade = shared->owner) facade->run(facade->raiseNextFrame(std::move(action)));
        return;
    }
    std::lock_guard lock(shared->mutex);
    if (shared->open) shared->arrived.push_back(std::move(action));
}

// The wait means an event is never raised from inside the call that caused it, such as a refused
// show, so the caller finishes its own work first.
engine::Routine AdmobController::raiseNextFrame(Action action) {
    co_await engine::nextFrame();
    if (action) action(*this);
}

// A key not stored yet reads as 0, so the first ad shown stores 1; without platform services
// nothing is counted.
void AdmobController::count(const char* key) {
    if (!platform::hasServices()) return;
    auto& preferences = platform::services().preferences;
    preferences.setInt(key, preferences.getInt(key, 0) + 1);
}

} // namespace commerce
