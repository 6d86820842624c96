#pragma once

#include "commerce/ads/ad_listeners.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"

#include <functional>
#include <memory>

namespace commerce::ConfigUtility {

using BoolCallback = std::function<void(bool)>;

// The game's side of an ad provider: start-up, the banner, interstitials, rewarded videos and native
// ads. The library's client and the offline client implement it; the ad facade is its one caller.
//
// The `...Co` forms are step routines for the caller to run on a component: they answer through
// the callback once the provider has, checking once per frame, and answer nothing without a
// callback. The other queries may block the main thread until the provider answers.
class IConfigUtilityClient {
public:
    virtual ~IConfigUtilityClient() = default;

    // Set when the client starts; the facade subscribes to them after start-up.
    std::shared_ptr<IBannerAdListener> bannerListener;
    std::shared_ptr<IInterstitialAdListener> interadListener;
    std::shared_ptr<IRewardVideoAdListener> rewardListener;
    std::shared_ptr<IUniNativeAdListener> nativeListener;
    // The component that runs the client's step routines; the client does not keep it alive.
    engine::Ref<engine::Component> hostComponentRef;

    virtual void initialize(engine::Ref<engine::Component> host, std::function<void()> callback) = 0;
    virtual void UpdateOrientation(int targetOri) = 0;
    virtual int getSuggestBannerAdHeight() = 0;
    virtual void ShowBanner(int placeid, int pos) = 0;
    virtual void SetBannerVisibility(bool show) = 0;
    virtual void SetBannerVisibility(bool show, bool autopause) = 0;
    virtual void SetPreferedBannerSize(int size) = 0;
    virtual void ForceUpdateBannerPosition(int pos) = 0;
    virtual bool IsBannerLoaded() = 0;
    virtual engine::Routine IsBannerLoadedCo(BoolCallback callback) = 0;
    virtual int getCurrentSuggestBannerAdHeight() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded(int placeid) = 0;
    virtual engine::Routine IsInterstitialLoadedCo(int placeid, BoolCallback callback) = 0;
    virtual bool ShowInterstitial(int placeid) = 0;
    virtual engine::Routine ShowInterstitialCo(int placeid, BoolCallback callback) = 0;
    virtual void LoadRewardVideo() = 0;
    virtual bool IsRewardLoaded() = 0;
    virtual engine::Routine IsRewardLoadedCo(BoolCallback callback) = 0;
    virtual bool ShowRewardAd() = 0;
    virtual engine::Routine ShowRewardAdCo(BoolCallback callback) = 0;
    virtual void LoadNativeAd() = 0;
    virtual bool IsNativeAdLoaded() = 0;
    virtual platform::android::ObjectRef GetValidNativeAd() = 0;
    virtual void ReloadNativeAd(platform::android::ObjectRef nativead) = 0;
    virtual void CleanUp() = 0;

    // Runs the callback after `delay` seconds of game time on the host; with the host gone, at once
    // when directCallIfFailed is set and not at all otherwise.
    void TryInvoke(std::function<void()> callback, float delay, bool directCallIfFailed);
    // Runs the routine after `delay` seconds of game time on the host; nothing with the host gone.
    void CallStartCoroutine(engine::Routine routine, float delay);

protected:
    bool hostAlive() const { return bool(hostComponentRef); }
    // A routine that waits one frame and then answers false (the queries with nothing to ask).
    static engine::Routine answerFalseNextFrame(BoolCallback callback);

private:
    static engine::Routine ActionWrapper(std::function<void()> callback, float delay);
    static engine::Routine CoroutineActionWrapper(engine::Routine routine, float delay);
};

} // namespace commerce::ConfigUtility
