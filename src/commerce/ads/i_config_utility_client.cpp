/*
 * Delayed work for ad clients, run as routines on the host component. The wrappers wait first and
 * then call or await what they were given, so it starts only if the host still runs them.
 */
#include "commerce/ads/i_config_utility_client.h"

#include "engine/core/log.h"

namespace commerce::ConfigUtility {

// The direct call ignores the delay and happens inside this function. With no living host and the
// flag false, the callback is dropped.
void IConfigUtilityClient::TryInvoke(std::function<void()> callback, float delay, bool directCallIfFailed) {
    engine::Log::info("Delay Run function in {} second", delay);
    if (hostAlive())
        hostComponentRef->run(ActionWrapper(std::move(callback), delay));
    else if (directCallIfFailed && callback)
        callback();
}

// Has no direct fallback: without a living host the routine is discarded unstarted by this
// function.
void IConfigUtilityClient::CallStartCoroutine(engine::Routine routine, float delay) {
    engine::Log::info("Delay Run function in {} second", delay);
    if (hostAlive()) hostComponentRef->run(CoroutineActionWrapper(std::move(routine), delay));
}

engine::Routine IConfigUtilityClient::ActionWrapper(std::function<void()> callback, float delay) {
    co_await engine::wait(delay);
    if (callback) callback();
}

engine::Routine IConfigUtilityClient::CoroutineActionWrapper(engine::Routine routine, float delay) {
    co_await engine::wait(delay);
    // Awaited rather than launched separately, so the wrapper ends only when the inner routine
    // does.
    co_await std::move(routine);
}

engine::Routine IConfigUtilityClient::answerFalseNextFrame(BoolCallback callback) {
    co_await engine::nextFrame();
    if (callback) callback(false);
}

} // namespace commerce::ConfigUtility
