#pragma once

#include "platform/services/android_bridge.h"
#include "platform/services/covers.h"
#include "platform/services/service_journal.h"

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace platform {

// The maker's ad and configuration library on the desktop, reached through the phone bridge under
// its own class names. It really mediates ads, with simulated ones: a shown interstitial or rewarded
// video is a cover page marked as simulated, with Close and Click (interstitial) or Finish, Close
// early and Click (video).
//
// It behaves as a healthy network by default: the configuration centre has no update due, the
// mediation reports ready shortly after "onCreate", both kinds of ad fill within half a second, a
// show answers true at once, and after every dismissal the ad reloads by itself and reports
// "onSuccess" again. `Script` makes it misbehave for tests and playthroughs.
//
// Every call is written to the service journal under "ad-plugin". Callbacks never run inside the
// call that caused them: they run on the UI thread when the plugin's clock, moved by `advance` once
// per game step, reaches them.
class DesktopAdPlugin {
public:
    struct Script {
        bool configUpdateDue = false;   // the answer of "checkConfigUD"
        double configUpdateSeconds = 1; // when the update comes; negative: never
        bool mediationReady = true;     // false: "onMaxInitialized" never comes
        double mediationSeconds = 0.2;  // after "onCreate"
        bool fill = true;               // false: every load fails
        double loadSeconds = 0.5;
        bool showRefused = false;       // shows answer false
        bool dismissalLost = false;     // "onDismiss" never comes
        std::set<std::string> throwing; // method names that raise on the phone's side
    };

    DesktopAdPlugin(android::Bridge& bridge, ServiceJournal& journal, Covers& covers);
    DesktopAdPlugin(const DesktopAdPlugin&) = delete;
    DesktopAdPlugin& operator=(const DesktopAdPlugin&) = delete;

    // Changes the script; takes effect from the next call.
    void script(const std::function<void(Script&)>& change);
    Script currentScript() const;
    // Moves the plugin's clock (main thread); due callbacks run on the UI thread.
    void advance(double seconds);

    bool interstitialLoaded() const;
    bool rewardedLoaded() const;

    static constexpr const char* service = "ad-plugin";

private:
    enum class Kind { Interstitial, Rewarded };
    struct Slot {
        android::ObjectRef listener;
        android::ObjectRef ad; // what the listener callbacks pass as the ad
        bool loaded = false;
        bool loading = false;
    };
    struct Due {
        double at;
        std::uint64_t order;
        std::function<void()> fire;
    };

    void defineClasses();
    void record(std::string_view call, const android::Args& args);
    void checkThrows(std::string_view method) const;
    // With the lock held: runs `fire` on the UI thread once the clock has moved `seconds` on.
    void scheduleLocked(double seconds, std::function<void()> fire);
    void tick(double seconds);
    void load(Kind kind, android::ObjectRef listener);
    void finishLoad(Kind kind);
    bool show(Kind kind, std::string_view placement);
    void pressed(Kind kind, std::string_view button);
    Slot& slot(Kind kind) { return kind == Kind::Interstitial ? interstitial_ : rewarded_; }
    const Slot& slot(Kind kind) const { return kind == Kind::Interstitial ? interstitial_ : rewarded_; }
    static void notify(const android::ObjectRef& listener, std::string_view method,
                       const android::Args& args);

    android::Bridge& bridge_;
    ServiceJournal& journal_;
    Covers& covers_;

    mutable std::mutex mutex_;
    Script script_;
    double now_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::vector<Due> due_;
    android::ObjectRef updateListener_;
    android::ObjectRef mediationListener_;
    Slot interstitial_;
    Slot rewarded_;
    bool updateSent_ = false;
    std::vector<std::uint64_t> shownCovers_;
};

} // namespace platform
