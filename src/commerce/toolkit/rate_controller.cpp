/*
 * Passes rating and feedback requests to the host activity. Every request goes through
 * callActivity, which turns a missing activity or a bridge error into a log line and an empty
 * answer, so the public methods need no error handling of their own.
 */
#include "commerce/toolkit/rate_controller.h"

#include "engine/core/log.h"
#include "platform/services/android_bridge.h"
#include "platform/services/outside_services.h"

#include <optional>

namespace commerce {

namespace {

constexpr const char* noActivity = "[RT] no host activity";

// Calls a method of the host activity; nothing when there is no activity or the call raises.
std::optional<platform::android::Value> callActivity(std::string_view method) {
    auto* phone = platform::outsideServices().android.get();
    // A missing bridge becomes an empty reference, so one check covers both cases.
    auto activity = phone ? phone->hostActivity() : platform::android::ObjectRef{};
    if (!activity) {
        engine::Log::info(noActivity);
        return std::nullopt;
    }
    try {
        return activity->call(method);
    } catch (const platform::android::BridgeError& error) {
        engine::Log::warning("[RT] {} failed: {}", method, error.what());
        return std::nullopt;
    }
}

} // namespace

bool RateController::decideRT() {
    auto answer = callActivity("decideRT");
    // The type is checked before the value is read, because std::get throws on a variant holding
    // something else.
    return answer && std::holds_alternative<bool>(*answer) && std::get<bool>(*answer);
}

void RateController::doRT() {
    callActivity("doRT");
}

void RateController::doFeedback() {
    callActivity("doFeedback");
}

} // namespace commerce
