#pragma once

#include "commerce/ads/i_config_utility_client.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace commerce {

// The one way game code shows interstitials and rewarded videos. It lives on the service root from
// the first scene on; every user reads `Instance()`.
//
// Every request hears back exactly once, on the main thread and never inside the request:
// `ShowInterstitial` is followed by one `ItAdClosed` (dismissed, refused, or ended by the watchdog
// after 2 s of running game), `ShowRewardBasedVideo` by one `RvAdClosed(rewarded)` (also when there
// was no video or the show was refused, then with false). A video whose dismissal never comes is
// ended unrewarded by a watchdog of its own once no video can still be on screen, so that a lost
// end does not hold every later ad back; an end found afterwards raises nothing. The library's
// callbacks come on its own thread; the facade only flips atomic flags there and hands the event to
// the main thread, where it is raised one frame later. While an ad plays both is-loaded queries
// answer false.
//
// Shown ads are counted in the preferences under "total_inter_cnt" and "total_reward_cnt".
class AdmobController : public engine::Component {
public:
    static engine::Ref<AdmobController> Instance();

    engine::Event<> ItAdClosed;
    engine::Event<bool> RvAdClosed;
    engine::Event<> RvAdLoaded;
    engine::Event<> RvAdShow;
    engine::Event<> RvAdClick;

    // How long an interstitial may stay unreported, in seconds of running game.
    static constexpr float interstitialWatchdogSeconds = 2.0f;
    // How long a rewarded video may stay unreported, in seconds of running game whatever its time
    // scale. The game does not run under the video's page; the bound still outlasts the longest
    // video, so that it cannot end one still on screen.
    static constexpr float rewardedWatchdogSeconds = 60.0f;

    // The client the facade builds; tests may put another in place before the facade is created.
    static std::function<std::unique_ptr<ConfigUtility::IConfigUtilityClient>()> makeClient;

    ~AdmobController() override;

    void ShowInterstitial();
    bool IsInterstitialLoaded();
    void ShowRewardBasedVideo();
    bool IsRewardBasedVideoLoaded();

    void showBanner();
    void onOrientationChange();
    void forceUpdateBannerPos();
    void loadInterstitial();
    void loadRewardVideo();

    bool isPlaying() const;
    bool Rewarded() const;
    ConfigUtility::IConfigUtilityClient* configclient() const { return configclient_.get(); }

protected:
    void onAwake() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    // What the library's threads may touch: the flags and the hand-over queue. It outlives the facade
    // while a handler still holds it, and takes nothing once the facade is gone.
    struct Shared;
    using Action = std::function<void(AdmobController&)>;

    void onInitialized();
    // The library's callbacks (any thread).
    static void IHandleOnAdClosed(const std::shared_ptr<Shared>& shared);
    static void RHandleRewardBasedVideoRewarded(const std::shared_ptr<Shared>& shared);
    static void RHandleRewardBasedVideoClosed(const std::shared_ptr<Shared>& shared);
    static void RHandleRewardBasedVideoLoaded(const std::shared_ptr<Shared>& shared);
    static void RHandleRewardBasedClick(const std::shared_ptr<Shared>& shared);
    // Raises the action's event one frame from now, on the main thread.
    static void RunToMainThread(const std::shared_ptr<Shared>& shared, Action action);
    engine::Routine raiseNextFrame(Action action);
    engine::Routine InterEnd();
    engine::Routine RvEnd(std::uint64_t show);
    // Ends the open video, if any, as unrewarded: `RvAdClosed(false)` follows one frame later.
    static void endVideoUnrewarded(const std::shared_ptr<Shared>& shared);
    static void count(const char* key);

    std::unique_ptr<ConfigUtility::IConfigUtilityClient> configclient_;
    std::shared_ptr<Shared> shared_;
    bool inForce_ = false;
    bool interstitialSubscribed_ = false;
    bool rewardedSubscribed_ = false;
};

} // namespace commerce
