/*
 * Moves ad library calls onto the phone's UI thread and brings boolean answers back to a routine
 * that polls once per frame. A missing phone bridge is thrown as a BridgeError and handled like
 * any other failure to post, so callers get a log line or a false answer.
 */
#include "commerce/ads/ad_queries.h"

#include "engine/core/log.h"
#include "platform/services/outside_services.h"

#include <atomic>
#include <memory>

namespace commerce::ConfigUtility {

namespace {

void runOnUiThread(std::function<void()> work) {
    auto& bundle = platform::outsideServices();
    if (!bundle.android) throw platform::android::BridgeError("no phone bridge on this machine");
    bundle.android->runOnUiThread(std::move(work));
}

} // namespace

// Needs two handlers: the inner one catches what the work throws later on the UI thread, the outer
// one only what posting throws here.
void postToUiThread(std::function<void()> work) {
    try {
        runOnUiThread([work = std::move(work)] {
            try {
                work();
            } catch (const std::exception& e) {
                engine::Log::warning("ad call failed: {}", e.what());
            }
        });
    } catch (const std::exception& e) {
        engine::Log::warning("ad call could not be posted: {}", e.what());
    }
}

engine::Routine askEachFrame(std::function<bool()> call, BoolCallback callback) {
    // Both flags are shared with the posted call, which may still be running after this routine is
    // gone.
    auto answer = std::make_shared<std::atomic<bool>>(false);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    try {
        // The answer is stored before finished is set, so the poll can't see an unfinished result.
        // finished is set after an exception too; otherwise the routine would wait forever.
        runOnUiThread([answer, finished, call = std::move(call)] {
            try {
                *answer = call();
            } catch (const std::exception& e) {
                engine::Log::warning("ad query failed: {}", e.what());
            }
            *finished = true;
        });
    } catch (const std::exception& e) {
        engine::Log::warning("ad query could not be posted: {}", e.what());
        *finished = true;
    }
    if (!callback) co_return;
    while (!finished->load())
        co_await engine::nextFrame();
    callback(answer->load());
}

} // namespace commerce::ConfigUtility
