#pragma once

#include "engine/scene/component.h"

namespace commerce {

// What both out-of-coins popups share: the close hides the popup, and its video button plays a
// rewarded video of the ad facade, when one is ready, for 1000 coins. A popup listens only to the
// video it asked for, so a later video of the scene (the double win, say) pays only its own reward.
class OutOfMoneyPopup : public engine::Component {
public:
    static constexpr int reward = 1000;

    void Close();
    void WatchVideo();
    void admob_RewardedVideoClose(bool rewarded);

protected:
    void onDestroy() override;

private:
    void stopListening();

    bool listening_ = false;
};

} // namespace commerce
