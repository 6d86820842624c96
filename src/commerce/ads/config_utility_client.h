#pragma once

#include "commerce/ads/i_config_utility_client.h"

#include <memory>
#include <string>

namespace commerce::ConfigUtility {

// The client of the maker's ad and configuration library, reached through the phone bridge.
//
// Start-up initialises the library, registers for the configuration centre's update and starts the
// ad manager (mediation, interstitial object) when the update comes, or after a time-out when
// none is due; the completion callback runs once both the ad manager and the mediation are ready,
// or after a final time-out that forces readiness, so a silent library never stops the game.
//
// Queries without `Co` post the library call to the UI thread and block the main thread until it
// has answered. A library call that raises answers false and still releases the main thread.
// Callbacks from the library arrive on its own thread (see the listener fields).
class ConfigUtilityClient final : public IConfigUtilityClient {
public:
    // Which ad objects the ad-manager start creates: only the interstitial.
    static constexpr bool USEBANNER = false;
    static constexpr bool USEINTER = true;
    static constexpr bool USENATIVE = false;

    ConfigUtilityClient();
    ~ConfigUtilityClient() override;

    void initialize(engine::Ref<engine::Component> host, std::function<void()> callback) override;
    void UpdateOrientation(int targetOri) override;
    int getSuggestBannerAdHeight() override;
    void ShowBanner(int placeid, int pos) override;
    void SetBannerVisibility(bool show) override;
    void SetBannerVisibility(bool show, bool autopause) override;
    void SetPreferedBannerSize(int size) override;
    void ForceUpdateBannerPosition(int pos) override;
    bool IsBannerLoaded() override;
    engine::Routine IsBannerLoadedCo(BoolCallback callback) override;
    int getCurrentSuggestBannerAdHeight() override;
    void LoadInterstitial() override;
    bool IsInterstitialLoaded(int placeid) override;
    engine::Routine IsInterstitialLoadedCo(int placeid, BoolCallback callback) override;
    bool ShowInterstitial(int placeid) override;
    engine::Routine ShowInterstitialCo(int placeid, BoolCallback callback) override;
    void LoadRewardVideo() override;
    bool IsRewardLoaded() override;
    engine::Routine IsRewardLoadedCo(BoolCallback callback) override;
    bool ShowRewardAd() override;
    engine::Routine ShowRewardAdCo(BoolCallback callback) override;
    void LoadNativeAd() override;
    bool IsNativeAdLoaded() override;
    platform::android::ObjectRef GetValidNativeAd() override;
    void ReloadNativeAd(platform::android::ObjectRef nativead) override;
    void CleanUp() override;

    // The local ad configuration handed to the library at start-up.
    static std::string getLocalConfig(std::string_view interstitialUnitId, std::string_view rewardedUnitId);

    // Start-up state, for tests.
    bool isInitialed() const;
    bool adCreatingFinished() const;
    bool maxFinished() const;

private:
    // What the library's threads and posted work share with the client; it outlives the client
    // while any of them still holds it.
    struct Shared;

    static engine::Routine initializeProcessWaiting(std::shared_ptr<Shared> shared, float timeout);
    bool hasInterstitial() const;

    std::shared_ptr<Shared> shared_;
};

} // namespace commerce::ConfigUtility
