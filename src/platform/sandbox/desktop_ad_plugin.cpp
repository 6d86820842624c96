/*
 * Answers the game's ad and configuration calls on the desktop with scripted behaviour, showing a
 * cover page where an advert would be. A call arriving through the bridge is journaled, may be
 * made to throw, and then does its work. Results that a phone would deliver later are queued in
 * due_ against a simulated clock, and advance() moves that clock on the UI thread and fires
 * whatever has come due. Each kind of ad has a slot holding its listener, its ad object and its
 * loading and loaded flags, which load(), finishLoad(), show() and pressed() pass between them.
 * The slots, script, clock and queue are guarded by mutex_, which is released before a listener is
 * called.
 */
#include "platform/sandbox/desktop_ad_plugin.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {

using android::Args;
using android::BridgeError;
using android::Object;
using android::ObjectRef;
using android::Value;

namespace {

constexpr const char* configClass = "com.utility.ConfigUtility";
constexpr const char* managerClass = "com.utility.ad.AdManager";
constexpr const char* bannerClass = "com.utility.plugin.AdViewClient";
constexpr const char* openAdsClass = "com.utility.ad.google.OpenAdsClient";
// A failed load is tried again after this long, as a mediation does.
constexpr double retrySeconds = 5;
// The one height given to both queries, the ad manager's and the banner object's, so the two
// agree.
constexpr int cannedBannerHeight = 150;

// Turns one argument into its journal text. An empty value and a null object both read as null,
// and a live object is written as its class name, so the text does not change from run to run as
// an address would. The bool branch has to come before the final one, which treats whatever is
// left as a number.
std::string journalForm(const Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "null";
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>)
                return ServiceJournal::quoted(v);
            else if constexpr (std::is_same_v<T, ObjectRef>)
                return v ? v->className() : "null";
            else
                return ServiceJournal::number(v);
        },
        value);
}

// A missing argument reads as an empty value, so handlers can ask for a position without checking
// how many arguments the game passed.
Value arg(const Args& args, std::size_t i) {
    return i < args.size() ? args[i] : Value{};
}

} // namespace

DesktopAdPlugin::DesktopAdPlugin(android::Bridge& bridge, ServiceJournal& journal, Covers& covers)
    : bridge_(bridge), journal_(journal), covers_(covers) {
    // These two objects are what listeners receive as the ad. They are separate from the object of
    // the same class built in defineClasses(), which carries load and isLoaded; these get no
    // methods here.
    interstitial_.ad = std::make_shared<Object>("com.utility.ad.interstitial.InterstitialAd");
    rewarded_.ad = std::make_shared<Object>("com.utility.ad.rewarded.RewardedAd");
    // The handlers registered here capture this, as do the queued events, so the plugin must stay
    // at the same address and outlive any call that can still reach them.
    defineClasses();
}

// The change runs under the lock, so a handler on another thread sees either none or all of its
// edits. Events already queued keep their due time; finishLoad() and pressed() read the script
// afresh when they run.
void DesktopAdPlugin::script(const std::function<void(Script&)>& change) {
    std::lock_guard lock(mutex_);
    change(script_);
}

DesktopAdPlugin::Script DesktopAdPlugin::currentScript() const {
    std::lock_guard lock(mutex_);
    return script_;
}

bool DesktopAdPlugin::interstitialLoaded() const {
    std::lock_guard lock(mutex_);
    return interstitial_.loaded;
}

bool DesktopAdPlugin::rewardedLoaded() const {
    std::lock_guard lock(mutex_);
    return rewarded_.loaded;
}

void DesktopAdPlugin::record(std::string_view call, const Args& args) {
    std::vector<std::string> forms;
    for (auto& a : args)
        forms.push_back(journalForm(a));
    journal_.record(service, call, forms);
}

// Matches the bare method name, without its class. The lock is dropped on return, before the
// handler's own work takes it again.
void DesktopAdPlugin::checkThrows(std::string_view method) const {
    std::lock_guard lock(mutex_);
    if (script_.throwing.contains(std::string(method)))
        throw BridgeError(fmt::format("{} failed on the phone's side", method));
}

// The caller must hold mutex_, since this touches the clock, the order counter and the queue. A
// negative delay counts as zero, and even a zero delay waits for the next tick() rather than
// firing at once.
void DesktopAdPlugin::scheduleLocked(double seconds, std::function<void()> fire) {
    due_.push_back({now_ + std::max(0.0, seconds), nextOrder_++, std::move(fire)});
}

void DesktopAdPlugin::advance(double seconds) {
    bridge_.uiThread().post([this, seconds] { tick(seconds); });
}

// Must run on the UI thread, where advance() posts it, because it calls listeners directly.
void DesktopAdPlugin::tick(double seconds) {
    std::vector<Due> ready;
    {
        std::lock_guard lock(mutex_);
        now_ += seconds;
        // Events still in the future go to the front and the rest are taken out. With the clock at
        // 10 and a step of 2, an event due at 12 is taken and one due at 12.5 stays.
        auto split = std::stable_partition(due_.begin(), due_.end(), [this](auto& d) { return d.at > now_; });
        ready.assign(std::make_move_iterator(split), std::make_move_iterator(due_.end()));
        due_.erase(split, due_.end());
    }
    // A long step can release several events at once, so they are replayed by due time, and events
    // due at the same moment keep the order they were scheduled in.
    std::sort(ready.begin(), ready.end(),
              [](auto& a, auto& b) { return std::tie(a.at, a.order) < std::tie(b.at, b.order); });
    // Fired without the lock, because the events take it themselves and may queue more. Anything
    // they queue is timed from the end of this step and waits for a later tick, even if this step
    // was long enough to cover it.
    for (auto& d : ready)
        d.fire();
}

// With no listener set the event is dropped, not kept for one set later. Call it without mutex_
// held: a listener may call straight back into the plugin, for instance to load again.
void DesktopAdPlugin::notify(const ObjectRef& listener, std::string_view method, const Args& args) {
    if (listener) listener->call(method, args);
}

// ---- calls ----

void DesktopAdPlugin::defineClasses() {
    for (const char* name :
         {"com.utility.config.ConfigCenter$OnConfigCenterUpdateListener",
          "com.utility.ad.MaxInitializeListener", "com.utility.ad.AdManagerInitializeListener",
          "com.utility.ad.interstitial.InterstitialAdListener", "com.utility.ad.rewarded.RewardedAdListener",
          "com.utility.ad.view.AdViewListener", "com.utility.ad.nativead.UniNativeAdListener"})
        bridge_.defineInterface(name);

    // A method that records its call, may be scripted to raise, and then does its work.
    auto method = [this](std::string call, std::function<Value(const Args&)> work) {
        // Recording comes first, so a call scripted to throw still appears in the journal. The
        // script matches what follows the dot: "InterstitialAd.load" is looked up as "load", so
        // that one entry also makes UniNativeAd.load and AdViewClient.load throw. An empty work
        // function gives a call that is only journaled and answers with an empty value.
        return [this, call = std::move(call), work = std::move(work)](const Args& args) -> Value {
            record(call, args);
            checkThrows(call.substr(call.find('.') + 1));
            return work ? work(args) : Value{};
        };
    };

    auto center = std::make_shared<Object>("com.utility.config.ConfigCenter");
    center->define("setOnConfigCenterUpdateListener",
                   method("ConfigCenter.setOnConfigCenterUpdateListener", [this](const Args& args) -> Value {
                       std::lock_guard lock(mutex_);
                       updateListener_ = android::asObject(arg(args, 0));
                       return {};
                   }));
    auto instance = std::make_shared<Object>(configClass);
    instance->define("initialize", method("ConfigUtility.initialize", {}));
    instance->define("getConfigCenter", method("ConfigUtility.getConfigCenter",
                                               [center](const Args&) -> Value { return center; }));
    instance->define("checkConfigUD", method("ConfigUtility.checkConfigUD", [this](const Args&) -> Value {
                         std::lock_guard lock(mutex_);
                         // The update is announced at most once in the plugin's life, however
                         // often the game checks. A negative delay means it is never announced,
                         // though the call still answers that one is due.
                         if (script_.configUpdateDue && script_.configUpdateSeconds >= 0 && !updateSent_) {
                             updateSent_ = true;
                             scheduleLocked(script_.configUpdateSeconds, [this] {
                                 ObjectRef listener;
                                 {
                                     std::lock_guard inner(mutex_);
                                     // The listener is read when the event fires, not when it was
                                     // queued, so one registered after the check is still told.
                                     listener = updateListener_;
                                 }
                                 notify(listener, "onConfigCenterUpdated", {});
                             });
                         }
                         return script_.configUpdateDue;
                     }));
    bridge_.defineStatic(
        configClass, "getInstance",
        method("ConfigUtility.getInstance", [instance](const Args&) -> Value { return instance; }));

    auto interstitial = std::make_shared<Object>("com.utility.ad.interstitial.InterstitialAd");
    interstitial->define("load", method("InterstitialAd.load", [this](const Args& args) -> Value {
                             load(Kind::Interstitial, android::asObject(arg(args, 0)));
                             return {};
                         }));
    interstitial->define("isLoaded", method("InterstitialAd.isLoaded",
                                            [this](const Args&) -> Value { return interstitialLoaded(); }));

    auto nativeAd = std::make_shared<Object>("com.utility.ad.nativead.UniNativeAd");
    nativeAd->define("load", method("UniNativeAd.load", {}));
    nativeAd->define("isLoaded", method("UniNativeAd.isLoaded", [](const Args&) -> Value { return false; }));
    nativeAd->define("getFirstValidAd", method("UniNativeAd.getFirstValidAd", {}));

    // The journal gets the name with its "AdManager." prefix while the bridge gets the bare name.
    // This helper captures by reference and so is usable only within this function.
    auto manager = [&](const std::string& name, std::function<Value(const Args&)> work) {
        bridge_.defineStatic(managerClass, name, method("AdManager." + name, std::move(work)));
    };
    for (const char* name :
         {"setPreferedBannerSize", "onStart", "onResume", "onPause", "onStop", "onOritationChange"})
        manager(name, {});
    // The ad manager's end takes any ad still on screen with it.
    manager("onDestroy", [this](const Args&) -> Value {
        std::vector<std::uint64_t> shown;
        {
            std::lock_guard lock(mutex_);
            // Taking the whole list under the lock leaves it empty before any page is closed, and
            // the closing itself happens with the lock released.
            shown.swap(shownCovers_);
        }
        for (auto id : shown)
            covers_.close(id);
        return {};
    });
    manager("SetMaxMediationListener", [this](const Args& args) -> Value {
        std::lock_guard lock(mutex_);
        mediationListener_ = android::asObject(arg(args, 0));
        return {};
    });
    manager("onCreate", [this](const Args&) -> Value {
        std::lock_guard lock(mutex_);
        // Readiness is read at this moment: if the script turns it on later, nothing is announced
        // until onCreate is called again.
        if (script_.mediationReady)
            scheduleLocked(script_.mediationSeconds, [this] {
                ObjectRef listener;
                {
                    std::lock_guard inner(mutex_);
                    listener = mediationListener_;
                }
                notify(listener, "onMaxInitialized", {});
            });
        return {};
    });
    manager("getInterstitialAd", [interstitial](const Args&) -> Value { return interstitial; });
    manager("getUniNativeAd", [nativeAd](const Args&) -> Value { return nativeAd; });
    manager("showInterAd", [this](const Args& args) -> Value {
        // The second argument is the placement number, passed on as text: 3 becomes "3" and comes
        // back to the listener in onShow.
        return show(Kind::Interstitial, std::to_string(android::asInt(arg(args, 1))));
    });
    manager("loadRewardAd", [this](const Args& args) -> Value {
        load(Kind::Rewarded, android::asObject(arg(args, 0)));
        return {};
    });
    manager("isRewardAdLoaded", [this](const Args&) -> Value { return rewardedLoaded(); });
    manager("showReward", [this](const Args&) -> Value { return show(Kind::Rewarded, ""); });
    manager("getSuggestBannerAdHeight", [](const Args&) -> Value { return cannedBannerHeight; });

    // Banner and app-open objects answer with canned values; the game never creates them.
    bridge_.defineConstructor(bannerClass, [this, method](const Args& args) -> ObjectRef {
        // Recorded directly rather than through method(), so construction itself cannot be
        // scripted to throw, while the methods of the new object can.
        record("AdViewClient.new", args);
        auto banner = std::make_shared<Object>(bannerClass);
        for (const char* name : {"setPosition", "load", "setVisibility", "destroy"})
            banner->define(name, method(fmt::format("AdViewClient.{}", name), {}));
        banner->define("isLoaded",
                       method("AdViewClient.isLoaded", [](const Args&) -> Value { return false; }));
        banner->define("getSuggestHeight", method("AdViewClient.getSuggestHeight",
                                                  [](const Args&) -> Value { return cannedBannerHeight; }));
        return banner;
    });
    // The constructor holds its own copy of method, because it runs long after defineClasses() has
    // returned and the local one is gone.
    bridge_.defineConstructor(openAdsClass, [this, method](const Args& args) -> ObjectRef {
        record("OpenAdsClient.new", {arg(args, 0), arg(args, 2)});
        auto openAds = std::make_shared<Object>(openAdsClass);
        openAds->define("fetchAd", method("OpenAdsClient.fetchAd", {}));
        openAds->define("showAdIfAvailable", method("OpenAdsClient.showAdIfAvailable",
                                                    [](const Args&) -> Value { return false; }));
        openAds->define("isAdAvailable",
                        method("OpenAdsClient.isAdAvailable", [](const Args&) -> Value { return false; }));
        return openAds;
    });
}

// ---- ads ----

void DesktopAdPlugin::load(Kind kind, ObjectRef listener) {
    std::lock_guard lock(mutex_);
    auto& s = slot(kind);
    // A null listener keeps the earlier one. A new one takes over even while a load is under way,
    // since finishLoad() looks it up at the end.
    if (listener) s.listener = std::move(listener);
    if (s.loaded) {
        // Already filled: the plugin says so again.
        scheduleLocked(0, [this, kind] {
            ObjectRef l, ad;
            {
                std::lock_guard inner(mutex_);
                l = slot(kind).listener;
                ad = slot(kind).ad;
            }
            notify(l, "onSuccess", {ad});
        });
        return;
    }
    if (s.loading) return;
    s.loading = true;
    scheduleLocked(script_.loadSeconds, [this, kind] { finishLoad(kind); });
}

void DesktopAdPlugin::finishLoad(Kind kind) {
    ObjectRef listener, ad;
    bool filled;
    {
        std::lock_guard lock(mutex_);
        auto& s = slot(kind);
        s.loading = false;
        filled = script_.fill;
        s.loaded = filled;
        listener = s.listener;
        ad = s.ad;
        if (!filled) {
            // The slot stays marked as loading while it waits for the retry, so a load() from the
            // game in that time does not start a second timer. With a load time of 2 and steps of
            // one second, an unfilled slot reports failure at 2, 7, 12 and so on, until the script
            // allows a fill.
            s.loading = true;
            scheduleLocked(retrySeconds, [this, kind] { finishLoad(kind); });
        }
    }
    notify(listener, filled ? "onSuccess" : "onFailure", {ad});
}

// Answers whether the page was put up. A refusal leaves the slot as it was, with no page and no
// event.
bool DesktopAdPlugin::show(Kind kind, std::string_view placement) {
    Covers::Cover cover;
    cover.service = service;
    cover.titleKey = "simulated_ad_title";
    cover.title = "SIMULATED AD";
    {
        std::lock_guard lock(mutex_);
        auto& s = slot(kind);
        if (script_.showRefused || !s.loaded) return false;
        // The ad is spent as soon as it is shown, so a second show() fails until another load has
        // finished.
        s.loaded = false;
        scheduleLocked(0, [this, kind, placement = std::string(placement)] {
            ObjectRef l, ad;
            {
                std::lock_guard inner(mutex_);
                l = slot(kind).listener;
                ad = slot(kind).ad;
            }
            // An empty placement, which is what showReward passes, is reported as "reward".
            notify(l, "onShow",
                   {ad, std::string("max"), placement.empty() ? std::string("reward") : placement});
        });
    }
    if (kind == Kind::Interstitial) {
        cover.messageKey = "simulated_ad_interstitial";
        cover.message = "An advert would play here.";
        cover.buttons = {{"Close", "simulated_close", "CLOSE", true},
                         {"Click", "simulated_click", "CLICK", false}};
    } else {
        cover.messageKey = "simulated_ad_video";
        cover.message = "A video would play here. Watch it to the end for the reward.";
        cover.buttons = {{"Finish", "simulated_finish", "FINISH", true},
                         {"Close early", "simulated_close_early", "CLOSE EARLY", true},
                         {"Click", "simulated_click", "CLICK", false}};
    }
    // The page leaves the list when a button closes it, or with the ad manager's end.
    auto id = std::make_shared<std::uint64_t>(0);
    // The closing names are gathered now because the cover is moved away below: Close for an
    // interstitial, Finish and Close early for a video. The id is shared for a similar reason: the
    // callback has to exist before open() returns the number it needs.
    auto closes = std::make_shared<std::set<std::string, std::less<>>>();
    for (auto& b : cover.buttons)
        if (b.closes) closes->insert(b.name);
    // Held across open() and the push_back, so that a closing press from another thread waits
    // until the id is both stored and listed; otherwise its erase could find nothing and leave a
    // closed page in the list.
    std::lock_guard lock(mutex_);
    *id = covers_.open(std::move(cover), [this, kind, id, closes](std::string_view button) {
        if (closes->contains(button)) {
            std::lock_guard inner(mutex_);
            std::erase(shownCovers_, *id);
        }
        pressed(kind, button);
    });
    shownCovers_.push_back(*id);
    return true;
}

void DesktopAdPlugin::pressed(Kind kind, std::string_view button) {
    journal_.record(service, "cover", {ServiceJournal::quoted(button)});
    // Only the journal entry is made on the pressing thread; listeners are called on the UI
    // thread. The button name is copied because the view may not last until the task runs.
    bridge_.uiThread().post([this, kind, button = std::string(button)] {
        ObjectRef listener, ad;
        bool lost;
        {
            std::lock_guard lock(mutex_);
            listener = slot(kind).listener;
            ad = slot(kind).ad;
            lost = script_.dismissalLost;
        }
        // A click leaves the page open, so it brings neither a dismissal nor a reload.
        if (button == "Click") {
            notify(listener, "onClick", {ad});
            return;
        }
        // The reward is reported before the dismissal, and only for Finish; Close early goes
        // straight to onDismiss. A script that loses the dismissal still delivers the reward and
        // still reloads the slot.
        if (button == "Finish") notify(listener, "onFinishWithReward", {ad});
        if (!lost) notify(listener, "onDismiss", {ad});
        // The mediation reloads by itself; the game asks only once.
        std::lock_guard lock(mutex_);
        auto& s = slot(kind);
        // A listener may already have called load() from onDismiss; the flag then stops a second
        // load from being queued beside it.
        if (!s.loading) {
            s.loading = true;
            scheduleLocked(script_.loadSeconds, [this, kind] { finishLoad(kind); });
        }
    });
}

} // namespace platform
