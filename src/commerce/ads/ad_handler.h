#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace commerce::ConfigUtility {

// Runs work handed over from the ad library's threads on the main thread: one queue shared by all
// handlers, drained in order by whichever live handler updates first each frame. Work waits in the
// queue while no handler lives.
class AdHandler : public engine::Component {
public:
    // Callable from any thread.
    static void ExecuteOnMainThread(std::function<void()> callback);
    // Destroys this handler; its node stays.
    void RemoveFromParent();

protected:
    void onUpdate() override;
};

} // namespace commerce::ConfigUtility
