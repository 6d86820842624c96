/*
 * Builds named events and passes them to the analytics service if there is one. Events with
 * parameters refill the shared table and send it at once through the static FlurryLog, which
 * silently drops them when no service exists. The two attribution events go through a delayed
 * routine, while the toast bypasses analytics and talks to the Android bridge.
 */
#include "commerce/analytics/flurry_manager.h"

#include "engine/core/log.h"
#include "platform/services/outside_services.h"
#include "platform/services_bundle.h"

#include <array>

namespace commerce {

void FlurryManager::RewardVideoShow(std::string_view where) {
    sendWhere("reward-video-show", where);
}

void FlurryManager::RewardVideoComplete(std::string_view where) {
    sendWhere("reward-video-complete", where);
}

void FlurryManager::RewardVideoClick(std::string_view where) {
    sendWhere("reward-video-click", where);
}

void FlurryManager::ShowDoubleWindow(std::string_view where) {
    sendWhere("chest_show", where);
}

void FlurryManager::ShowDoubleWindowClick(std::string_view where) {
    sendWhere("chest_click", where);
}

void FlurryManager::LevelUpEvent(int level) {
    dic.clear();
    dic.emplace_back("level", std::to_string(level));
    for (const char* counter : {"total_spin_cnt", "total_inter_cnt", "total_reward_cnt"}) {
        // Without the services bundle the counters go out as 0, so level 7 then sends "level" 7
        // and three zeros.
        int count = platform::hasServices() ? platform::services().preferences.getInt(counter, 0) : 0;
        dic.emplace_back(counter, std::to_string(count));
    }
    FlurryLog("level_up", dic);
}

void FlurryManager::TapjoyOut() {
    run(sendLater("tapjoy_user_out", 2));
}

void FlurryManager::NoTapjoyIn() {
    run(sendLater("no_tapjoy_user_in", 2));
}

void FlurryManager::ShowToastMessage(std::string_view message) {
    auto& bridge = platform::outsideServices().android;
    if (!bridge) return;
    try {
        constexpr const char* toastClass = "android.widget.Toast";
        auto toast = platform::android::asObject(bridge->callStatic(
            toastClass, "makeText",
            {bridge->hostActivity(), std::string(message), bridge->getStatic(toastClass, "LENGTH_SHORT")}));
        if (!toast) return;
        // Gravity has to be set before the toast is shown; the two zeros are the offsets from the
        // centre.
        toast->call("setGravity", {bridge->getStatic("android.view.Gravity", "CENTER"), 0, 0});
        toast->call("show");
    } catch (const platform::android::BridgeError& e) {
        // Only bridge errors are caught here; other exceptions reach the caller.
        engine::Log::warning("the toast could not show: {}", e.what());
    }
}

void FlurryManager::FlurryLog(std::string_view event, const platform::EventParameters& parameters) {
    if (auto& service = platform::outsideServices().namedEvents) service->logEvent(event, parameters);
}

void FlurryManager::FlurryLog(std::string_view event) {
    FlurryLog(event, {});
}

void FlurryManager::sendWhere(std::string_view event, std::string_view where) {
    dic.clear();
    dic.emplace_back("where", std::string(where));
    FlurryLog(event, dic);
}

// The name is taken as an owned string because the routine outlives the call that started it. The
// table is cleared after the wait, as other events may have filled it in the meantime.
engine::Routine FlurryManager::sendLater(std::string event, float delay) {
    co_await engine::wait(delay);
    dic.clear();
    FlurryLog(event, dic);
}

} // namespace commerce
