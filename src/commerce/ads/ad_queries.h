#pragma once

#include "commerce/ads/i_config_utility_client.h"

#include <functional>

namespace commerce::ConfigUtility {

// Posts `work` to the phone's UI thread; a failure to post or a call that raises is only logged.
void postToUiThread(std::function<void()> work);

// The per-frame form of a query: posts the call to the UI thread, then looks for its answer at once
// and once per frame, and hands it to the callback. Without a callback it only posts. A call that
// raises, or cannot be posted, answers false.
engine::Routine askEachFrame(std::function<bool()> call, BoolCallback callback);

} // namespace commerce::ConfigUtility
