#pragma once

#include "commerce/ads/ad_event.h"
#include "commerce/ads/ad_types.h"
#include "platform/services/android_bridge.h"

#include <string_view>

namespace commerce::ConfigUtility {

// Every ad event passes its sender (the listener that raised it) and its record.
using AdCallback = AdEvent<const void*, const EventArgs&>;

// The events the game hears from each kind of ad. The ad client fills its listener fields with
// objects of these kinds; the facade subscribes to them.
struct IBannerAdListener {
    virtual ~IBannerAdListener() = default;
    AdCallback OnSuccess, OnFailure, OnClick;
};

struct IInterstitialAdListener {
    virtual ~IInterstitialAdListener() = default;
    AdCallback OnSuccess, OnFailure, OnShow, OnClick, OnDismiss;
};

struct IRewardVideoAdListener {
    virtual ~IRewardVideoAdListener() = default;
    AdCallback OnSuccess, OnFailure, OnShow, OnFinishWithReward, OnClick, OnDismiss;
};

struct IUniNativeAdListener {
    virtual ~IUniNativeAdListener() = default;
    AdCallback OnSuccess, OnFailure, OnClick, OnShow, OnMediaDownloaded;
};

// The proxies below receive the library's callbacks through the phone bridge, on the library's
// thread, and raise their events there: handlers that touch the game must move to the main thread
// themselves. The ad object the library passes is not used.

class InterstitialAdListener final : public platform::android::Proxy, public IInterstitialAdListener {
public:
    static constexpr const char* javaInterface = "com.utility.ad.interstitial.InterstitialAdListener";
    InterstitialAdListener() : Proxy(javaInterface) {}

protected:
    platform::android::Value invoke(std::string_view method, const platform::android::Args& args) override;
};

class RewardVideoAdListener final : public platform::android::Proxy, public IRewardVideoAdListener {
public:
    static constexpr const char* javaInterface = "com.utility.ad.rewarded.RewardedAdListener";
    RewardVideoAdListener() : Proxy(javaInterface) {}

protected:
    platform::android::Value invoke(std::string_view method, const platform::android::Args& args) override;
};

class BannerAdListener final : public platform::android::Proxy, public IBannerAdListener {
public:
    static constexpr const char* javaInterface = "com.utility.ad.view.AdViewListener";
    BannerAdListener() : Proxy(javaInterface) {}

protected:
    platform::android::Value invoke(std::string_view method, const platform::android::Args& args) override;
};

class UniNativeAdListener final : public platform::android::Proxy, public IUniNativeAdListener {
public:
    static constexpr const char* javaInterface = "com.utility.ad.nativead.UniNativeAdListener";
    UniNativeAdListener() : Proxy(javaInterface) {}

protected:
    platform::android::Value invoke(std::string_view method, const platform::android::Args& args) override;
};

} // namespace commerce::ConfigUtility

namespace commerce {

// The configuration centre's update signal, which decides when the ad manager starts.
class ConfigCenterUpdateListener final : public platform::android::Proxy {
public:
    static constexpr const char* javaInterface =
        "com.utility.config.ConfigCenter$OnConfigCenterUpdateListener";
    ConfigUtility::AdEvent<> OnConfigCenterUpdated;
    ConfigCenterUpdateListener() : Proxy(javaInterface) {}

protected:
    platform::android::Value invoke(std::string_view method, const platform::android::Args& args) override;
};

// The mediation's readiness signal.
class MaxInitializeListener final : public platform::android::Proxy {
public:
    static constexpr const char* javaInterface = "com.utility.ad.MaxInitializeListener";
    ConfigUtility::AdEvent<> OnMaxInitialized;
    MaxInitializeListener() : Proxy(javaInterface) {}

protected:
    platform::android::Value invoke(std::string_view method, const platform::android::Args& args) override;
};

// The ad manager's own start-up signal; the library offers it, the game never listens to it.
class AdManagerInitializeListener final : public platform::android::Proxy {
public:
    static constexpr const char* javaInterface = "com.utility.ad.AdManagerInitializeListener";
    AdManagerInitializeListener() : Proxy(javaInterface) {}

protected:
    platform::android::Value invoke(std::string_view, const platform::android::Args&) override { return {}; }
};

} // namespace commerce
