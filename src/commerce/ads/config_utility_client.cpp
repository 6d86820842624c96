/*
 * Drives the ad library over the phone bridge, keeping its state in one shared block that posted
 * work can hold after the client is gone. `initialize` hands over the configuration, hooks the
 * listeners and leaves a per-frame routine waiting. The ad manager is started by the update
 * callback or by that routine, whichever comes first. Interstitial calls then depend on the object
 * this start creates, rewarded calls on its finished flag. A query either blocks on work posted to
 * the UI thread or goes through a routine that reports to a callback.
 */
#include "commerce/ads/config_utility_client.h"

#include "commerce/ads/ad_queries.h"
#include "commerce/ads/ad_settings.h"
#include "commerce/ads/manual_reset_event.h"
#include "engine/core/log.h"
#include "platform/services/outside_services.h"

#include <fmt/format.h>

#include <atomic>
#include <mutex>

namespace commerce::ConfigUtility {

using platform::android::Args;
using platform::android::asBool;
using platform::android::asInt;
using platform::android::Bridge;
using platform::android::BridgeError;
using platform::android::ObjectRef;
using platform::android::Value;

namespace {

// Both classes are reached by name at run time, so a wrong spelling shows up only when a call is
// made.
constexpr const char* configClass = "com.utility.ConfigUtility";
constexpr const char* managerClass = "com.utility.ad.AdManager";
// Seconds. The final limit is the update wait plus the extra: 3 + 3 = 6 when an update is due, 0 +
// 3 = 3 when none is.
constexpr float configUpdateWait = 3;
constexpr float finalWaitExtra = 3;

// Desktop defaults; a build for the store sets its own in the settings.
constexpr std::string_view defaultDomain = "merovanta.com";
constexpr std::string_view defaultInterstitialUnit = "3f9a61c2d84e0b75";
constexpr std::string_view defaultRewardedUnit = "b7e20d5a9c4f1836";

// Throws instead of handing back a null pointer, so a machine without a bridge takes the same
// error path as a failing library call.
Bridge& bridge() {
    auto& bundle = platform::outsideServices();
    if (!bundle.android) throw BridgeError("no phone bridge on this machine");
    return *bundle.android;
}

Value callManager(std::string_view method, const Args& args = {}) {
    return bridge().callStatic(managerClass, method, args);
}

} // namespace

// Callbacks and the UI thread change the flags while the main thread reads them, hence the
// atomics. The two object handles are guarded by the mutex instead.
struct ConfigUtilityClient::Shared {
    std::atomic<bool> isInitialed{false};
    std::atomic<bool> adCreating{false};
    std::atomic<bool> adCreatingFinished{false};
    std::atomic<bool> maxFinished{false};
    std::atomic<int> preferedBannerSize{int(BannerSize::Banner_Adaptive)};
    // One event serves all blocking queries, so they must run one at a time. It starts out set
    // because no query is pending.
    ManualResetEvent mre{true};
    std::function<void()> initializeCallback;
    std::shared_ptr<ConfigCenterUpdateListener> updateListener;
    std::shared_ptr<MaxInitializeListener> mediationListener;
    std::shared_ptr<InterstitialAdListener> interstitialProxy;
    std::shared_ptr<RewardVideoAdListener> rewardedProxy;
    std::shared_ptr<BannerAdListener> bannerProxy;
    std::shared_ptr<UniNativeAdListener> nativeProxy;

    mutable std::mutex handles;
    ObjectRef activity;
    ObjectRef interad; // written by the ad-manager start on the UI thread

    // Returns a copy of the handle, so the lock is released before the caller uses the object.
    // Empty until the ad-manager start has stored one.
    ObjectRef interstitial() const {
        std::lock_guard lock(handles);
        return interad;
    }
    ObjectRef hostActivity() const {
        std::lock_guard lock(handles);
        return activity;
    }

    // The ad-manager start; on the main thread or on the library's thread, and only once.
    static void initialAdManager(const std::shared_ptr<Shared>& self) {
        engine::Log::info("Enter initialAdManager");
        // The update callback and the time-out can both get here, even at the same moment. The
        // exchange lets exactly one through; the flag is never cleared, so a failed start is not
        // tried again.
        if (self->adCreating.exchange(true)) return;
        try {
            callManager("setPreferedBannerSize", {self->preferedBannerSize.load()});
            auto& b = bridge();
            // Stored before the UI work is posted, because `startOnUiThread` reads it from the
            // shared state.
            self->mediationListener = b.proxy<MaxInitializeListener>();
            // The state owns the listener and the listener owns this handler, so a strong pointer
            // here would form a cycle that never frees either.
            std::weak_ptr<Shared> weak = self;
            self->mediationListener->OnMaxInitialized.add([weak] {
                engine::Log::info("max finished");
                if (auto s = weak.lock()) s->maxFinished = true;
            });
            b.runOnUiThread([self] { startOnUiThread(self); });
        } catch (const std::exception& e) {
            engine::Log::warning("the ad manager could not start: {}", e.what());
            // Only this flag is set, not `maxFinished`, so after a failure here the waiting
            // routine normally ends through its final time-out.
            self->adCreatingFinished = true;
        }
    }

    // Runs the library's start sequence in order. An exception skips the remaining calls, but
    // whatever was stored before it stays in use.
    static void startOnUiThread(const std::shared_ptr<Shared>& self) {
        auto activity = self->hostActivity();
        try {
            // Registered before `onCreate`, so that a mediation report raised during creation
            // already finds its listener.
            callManager("SetMaxMediationListener", {ObjectRef(self->mediationListener)});
            callManager("onCreate", {activity});
            if (USEINTER) {
                auto made =
                    platform::android::asObject(callManager("getInterstitialAd", {std::string("inter")}));
                // The lock covers only the assignment; the library call above runs without it, so
                // readers of the handle are not held up by the library.
                std::lock_guard lock(self->handles);
                self->interad = made;
            }
            callManager("onStart", {activity});
            callManager("onResume", {activity});
        } catch (const std::exception& e) {
            engine::Log::warning("the ad manager's start failed: {}", e.what());
            engine::Log::warning("the objects made before the failure stay usable");
        }
        // Reached after a failure as well, so this flag means that the start has ended, not that
        // it succeeded. It comes after `interad` is stored, so whoever sees it set by this line
        // also finds the object, if one was made.
        self->adCreatingFinished = true;
    }

    // Posts the call, waits for its answer; a call that raises, or that cannot be posted, answers false.
    // The posted work holds the state, so it stays alive until the work has let go of the event.
    static bool blocking(const std::shared_ptr<Shared>& self, std::function<bool()> call) {
        // Must come before the post: a reset afterwards could wipe out the signal of work that had
        // already finished, and the wait would not end.
        self->mre.reset();
        // Starts as false, so a call that raises leaves the answer false without further handling.
        auto slot = std::make_shared<std::atomic<bool>>(false);
        try {
            bridge().runOnUiThread([self, slot, call = std::move(call)] {
                try {
                    *slot = call();
                } catch (const std::exception& e) {
                    engine::Log::warning("ad query failed: {}", e.what());
                }
                // Outside the inner try, so the waiting thread is released after an answer and
                // after a caught exception alike. The slot is written first, which is why it can
                // be read right after the wait.
                self->mre.set();
            });
        } catch (const std::exception& e) {
            engine::Log::warning("ad query could not be posted: {}", e.what());
            // No work was queued that could signal the event, so it is put back to its set state
            // here.
            self->mre.set();
            return false;
        }
        self->mre.wait();
        return *slot;
    }

    void post(std::function<void()> work) { postToUiThread(std::move(work)); }
};

ConfigUtilityClient::ConfigUtilityClient() : shared_(std::make_shared<Shared>()) {}

ConfigUtilityClient::~ConfigUtilityClient() = default;

bool ConfigUtilityClient::isInitialed() const {
    return shared_->isInitialed;
}
bool ConfigUtilityClient::adCreatingFinished() const {
    return shared_->adCreatingFinished;
}
bool ConfigUtilityClient::maxFinished() const {
    return shared_->maxFinished;
}

// Builds nested JSON, in which doubled braces stand for single ones. For the interstitial id A the
// inner part is {"type":"priority","ad":[{"type":"max","id":"A"}]}, placed under "inter"; the
// rewarded one goes under "_rewarded". Ids are inserted without escaping, so they must not contain
// quotes or backslashes.
std::string ConfigUtilityClient::getLocalConfig(std::string_view interstitialUnitId,
                                                std::string_view rewardedUnitId) {
    auto unit = [](std::string_view id) {
        return fmt::format(R"({{"type":"priority","ad":[{{"type":"max","id":"{}"}}]}})", id);
    };
    return fmt::format(R"({{"ad":{{"inter":{},"_rewarded":{}}}}})", unit(interstitialUnitId),
                       unit(rewardedUnitId));
}

// Bridge and library errors are logged rather than passed on, and the completion callback is still
// arranged. With a living host the wait runs as a routine on it.
void ConfigUtilityClient::initialize(engine::Ref<engine::Component> host, std::function<void()> callback) {
    auto s = shared_;
    hostComponentRef = host;
    s->initializeCallback = std::move(callback);
    // Set before the library is touched, so it says that start-up was entered, not that it worked.
    s->isInitialed = true;
    bool updateDue = false;
    try {
        auto& b = bridge();
        b.setDebug(false);
        {
            std::lock_guard lock(s->handles);
            s->activity = b.hostActivity();
        }
        auto instance = platform::android::asObject(b.callStatic(configClass, "getInstance"));
        if (!instance) throw BridgeError("the configuration library gave no instance");
        auto config =
            getLocalConfig(ad_settings::read(ad_settings::interstitialUnitId, defaultInterstitialUnit),
                           ad_settings::read(ad_settings::rewardedUnitId, defaultRewardedUnit));
        engine::Log::info("{}", config);
        instance->call("initialize", {s->activity, ad_settings::read(ad_settings::makerDomain, defaultDomain),
                                      config, Value{}});

        s->interstitialProxy = b.proxy<InterstitialAdListener>();
        s->bannerProxy = b.proxy<BannerAdListener>();
        s->rewardedProxy = b.proxy<RewardVideoAdListener>();
        s->nativeProxy = b.proxy<UniNativeAdListener>();
        // The public listener fields point at the same proxies that are later passed to the load
        // calls, so handlers added there hear the library's events. They are assigned only once
        // all four proxies exist.
        interadListener = s->interstitialProxy;
        bannerListener = s->bannerProxy;
        rewardListener = s->rewardedProxy;
        nativeListener = s->nativeProxy;

        s->updateListener = b.proxy<ConfigCenterUpdateListener>();
        // Weak for the same reason as in `initialAdManager`: the state owns this listener. Once
        // the state is gone, a late update is only logged.
        std::weak_ptr<Shared> weak = s;
        s->updateListener->OnConfigCenterUpdated.add([weak] {
            engine::Log::info("call initial Admanager in callback");
            if (auto self = weak.lock()) Shared::initialAdManager(self);
        });
        auto center = platform::android::asObject(instance->call("getConfigCenter"));
        if (center) center->call("setOnConfigCenterUpdateListener", {ObjectRef(s->updateListener)});
        // Asked after the listener is registered, so an update that arrives quickly is not missed.
        // If anything above raises, `updateDue` stays false and the wait for an update is skipped.
        updateDue = asBool(instance->call("checkConfigUD", {s->activity}));
    } catch (const std::exception& e) {
        // Without the library nothing loads; the wait below still ends and the game goes on.
        engine::Log::warning("the ad library could not start: {}", e.what());
    }
    if (hostAlive()) {
        hostComponentRef->run(initializeProcessWaiting(s, updateDue ? configUpdateWait : 0));
    } else {
        // With no host to run a routine, the callback fires inside `initialize` and does not wait
        // for the ad manager or the mediation to be ready.
        Shared::initialAdManager(s);
        if (s->initializeCallback) s->initializeCallback();
    }
}

// Takes the shared state by value, so it stays valid if the client is destroyed while the routine
// is suspended. It runs the callback once, on whichever exit is reached first.
engine::Routine ConfigUtilityClient::initializeProcessWaiting(std::shared_ptr<Shared> s, float timeout) {
    float elapsed = 0;
    bool called = false;
    const float final = timeout + finalWaitExtra;
    auto finish = [&s] {
        if (s->initializeCallback) s->initializeCallback();
    };
    if (s->adCreatingFinished && s->maxFinished) {
        finish();
        co_return;
    }
    for (;;) {
        co_await engine::nextFrame();
        elapsed += engine::World::current().time().deltaTime;
        // With a time-out of 0 this holds on the first frame that has a positive delta. With 3 and
        // frames of 0.5 s, the sixth frame gives 3.0, which is not greater, so the seventh starts
        // the manager. If the update came earlier, `initialAdManager` returns at once.
        if (!called && elapsed > timeout) {
            called = true;
            engine::Log::info("timeout for wait config update");
            Shared::initialAdManager(s);
        }
        if (elapsed > final) {
            engine::Log::info("final timeout for wait initialAdManager");
            // Forcing the flags opens the rewarded calls even if the manager never started; a
            // library call that then raises is answered with false. Interstitial calls stay closed
            // while their object is missing.
            s->adCreatingFinished = true;
            s->maxFinished = true;
            finish();
            co_return;
        }
        if (s->adCreatingFinished && s->maxFinished) {
            finish();
            co_return;
        }
    }
}

bool ConfigUtilityClient::hasInterstitial() const {
    return bool(shared_->interstitial());
}

void ConfigUtilityClient::UpdateOrientation(int targetOri) {
    shared_->post([targetOri] { callManager("onOritationChange", {targetOri}); });
}

int ConfigUtilityClient::getSuggestBannerAdHeight() {
    try {
        // Called directly on the caller's thread, unlike the queries that are posted; a failure
        // gives height 0.
        return asInt(callManager("getSuggestBannerAdHeight"));
    } catch (const std::exception& e) {
        engine::Log::warning("banner height unknown: {}", e.what());
        return 0;
    }
}

// Without a banner object (it is switched off) the banner calls do nothing.
void ConfigUtilityClient::ShowBanner(int, int) {}
void ConfigUtilityClient::SetBannerVisibility(bool) {}
void ConfigUtilityClient::SetBannerVisibility(bool, bool) {}
void ConfigUtilityClient::ForceUpdateBannerPosition(int) {}
bool ConfigUtilityClient::IsBannerLoaded() {
    return false;
}
engine::Routine ConfigUtilityClient::IsBannerLoadedCo(BoolCallback callback) {
    return answerFalseNextFrame(std::move(callback));
}
int ConfigUtilityClient::getCurrentSuggestBannerAdHeight() {
    return 0;
}

void ConfigUtilityClient::SetPreferedBannerSize(int size) {
    // Stored even when it is too late for the error below. The library receives the value only
    // when `initialAdManager` runs, so a change after that has no effect on it.
    shared_->preferedBannerSize = size;
    if (shared_->isInitialed)
        engine::Log::error("SetPreferedBannerSize should called before ConfigUtilityClient.initialize()");
}

void ConfigUtilityClient::LoadInterstitial() {
    // Takes its own handle, which the posted work then holds, so the object outlives the wait in
    // the queue. Before the manager has made one, the request is dropped and not remembered.
    auto ad = shared_->interstitial();
    if (!ad) return;
    auto listener = ObjectRef(shared_->interstitialProxy);
    shared_->post([ad, listener] { ad->call("load", {listener}); });
}

bool ConfigUtilityClient::IsInterstitialLoaded(int) {
    auto ad = shared_->interstitial();
    if (!ad) {
        engine::Log::warning("initial error");
        return false;
    }
    return Shared::blocking(shared_, [ad] { return asBool(ad->call("isLoaded")); });
}

// Without an object the callback runs inside this call and an empty routine is returned, so
// callers must be ready for an answer before they start waiting.
engine::Routine ConfigUtilityClient::IsInterstitialLoadedCo(int, BoolCallback callback) {
    auto ad = shared_->interstitial();
    if (!ad) {
        engine::Log::warning("initial error");
        if (callback) callback(false);
        return {};
    }
    return askEachFrame([ad] { return asBool(ad->call("isLoaded")); }, std::move(callback));
}

bool ConfigUtilityClient::ShowInterstitial(int placeid) {
    if (!hasInterstitial()) {
        engine::Log::warning("initial error");
        return false;
    }
    return Shared::blocking(shared_, [placeid] {
        // The manager finds the ad by name, so "inter" must match the name given to
        // `getInterstitialAd` at the start. The object itself only serves as the check above.
        return asBool(callManager("showInterAd", {std::string("inter"), placeid}));
    });
}

engine::Routine ConfigUtilityClient::ShowInterstitialCo(int placeid, BoolCallback callback) {
    if (!hasInterstitial()) {
        engine::Log::warning("initial error");
        if (callback) callback(false);
        return {};
    }
    return askEachFrame(
        [placeid] {
            return asBool(callManager("showInterAd", {std::string("inter"), placeid}));
        },
        std::move(callback));
}

void ConfigUtilityClient::LoadRewardVideo() {
    // Rewarded videos have no handle here; they go through static manager calls, so the finished
    // flag takes the place of an object check.
    if (!shared_->adCreatingFinished) return;
    auto listener = ObjectRef(shared_->rewardedProxy);
    shared_->post([listener] { callManager("loadRewardAd", {listener}); });
}

bool ConfigUtilityClient::IsRewardLoaded() {
    if (!shared_->adCreatingFinished) return false;
    return Shared::blocking(shared_, [] { return asBool(callManager("isRewardAdLoaded")); });
}

engine::Routine ConfigUtilityClient::IsRewardLoadedCo(BoolCallback callback) {
    if (!shared_->adCreatingFinished) {
        if (callback) callback(false);
        return {};
    }
    return askEachFrame([] { return asBool(callManager("isRewardAdLoaded")); }, std::move(callback));
}

bool ConfigUtilityClient::ShowRewardAd() {
    if (!shared_->adCreatingFinished) return false;
    return Shared::blocking(shared_, [] { return asBool(callManager("showReward")); });
}

engine::Routine ConfigUtilityClient::ShowRewardAdCo(BoolCallback callback) {
    if (!shared_->adCreatingFinished) {
        if (callback) callback(false);
        return {};
    }
    return askEachFrame([] { return asBool(callManager("showReward")); }, std::move(callback));
}

// Native ads are switched off: there is never a native object.
void ConfigUtilityClient::LoadNativeAd() {}
bool ConfigUtilityClient::IsNativeAdLoaded() {
    return false;
}
ObjectRef ConfigUtilityClient::GetValidNativeAd() {
    return nullptr;
}
void ConfigUtilityClient::ReloadNativeAd(ObjectRef nativead) {
    // `GetValidNativeAd` returns an empty reference, so passing its result straight in ends here.
    if (!nativead) return;
    shared_->post([nativead] { nativead->call("reload"); });
}

// Takes the activity through pause, stop and destroy, the counterpart of the start sequence, and
// blocks until that is done. If one step raises, the later ones are skipped and the failure is
// only logged; the returned bool is there just to fit `blocking`.
void ConfigUtilityClient::CleanUp() {
    auto activity = shared_->hostActivity();
    Shared::blocking(shared_, [activity] {
        callManager("onPause", {activity});
        callManager("onStop", {activity});
        callManager("onDestroy", {activity});
        return true;
    });
}

} // namespace commerce::ConfigUtility
