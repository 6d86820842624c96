#pragma once

#include "commerce/ads/i_config_utility_client.h"

#include <array>

namespace commerce::ConfigUtility {

// Listeners that accept handlers and never raise: there is no provider behind them.
struct DummyBannerAdListener final : IBannerAdListener {};
struct DummyInterstitialAdListener final : IInterstitialAdListener {};
struct DummyRewardVideoAdListener final : IRewardVideoAdListener {};
struct DummyUniNativeAdListener final : IUniNativeAdListener {};

// An ad client for a machine without the ad library: it is ready at once and never has an ad, so
// code written against the client interface runs unchanged. The per-frame queries answer false one
// frame after they start.
class DummyConfigUtilityClient final : public IConfigUtilityClient {
public:
    static inline const std::array<const char*, 1> BannerADID{"dummyid"};
    static inline const std::array<const char*, 1> InterADID{"dummyid"};

    static constexpr int cannedBannerHeight = 150;

    void initialize(engine::Ref<engine::Component> host, std::function<void()> callback) override;
    void UpdateOrientation(int) override {}
    int getSuggestBannerAdHeight() override { return cannedBannerHeight; }
    void ShowBanner(int, int) override {}
    void SetBannerVisibility(bool) override {}
    void SetBannerVisibility(bool, bool) override {}
    void SetPreferedBannerSize(int) override {}
    void ForceUpdateBannerPosition(int) override {}
    bool IsBannerLoaded() override { return false; }
    engine::Routine IsBannerLoadedCo(BoolCallback callback) override;
    int getCurrentSuggestBannerAdHeight() override { return cannedBannerHeight; }
    void LoadInterstitial() override {}
    bool IsInterstitialLoaded(int) override { return false; }
    engine::Routine IsInterstitialLoadedCo(int, BoolCallback callback) override;
    bool ShowInterstitial(int) override { return false; }
    engine::Routine ShowInterstitialCo(int, BoolCallback callback) override;
    void LoadRewardVideo() override {}
    bool IsRewardLoaded() override { return false; }
    engine::Routine IsRewardLoadedCo(BoolCallback callback) override;
    bool ShowRewardAd() override { return false; }
    engine::Routine ShowRewardAdCo(BoolCallback callback) override;
    void LoadNativeAd() override {}
    bool IsNativeAdLoaded() override { return false; }
    platform::android::ObjectRef GetValidNativeAd() override { return nullptr; }
    void ReloadNativeAd(platform::android::ObjectRef) override {}
    void CleanUp() override {}
};

} // namespace commerce::ConfigUtility
