#pragma once

#include "engine/scene/component.h"

namespace commerce {

// The three-reel machine's out-of-coins popup: the store, or a rewarded video for 1000 coins. It is
// built once per scene through the popup presenter and afterwards shown again; the store page it
// opens is registered with the presenter the same way, so a second visit reuses both.
class GUIOutofMoneyView : public engine::Component {
public:
    static constexpr int reward = 1000;

    std::string storePath = "prefab/home/StorePanel";

    void Close();
    void GoToStore();
    void WatchVideo();
    void admob_RewardedVideoClose(bool rewarded);

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    void stopListening();

    bool listening_ = false;
};

} // namespace commerce
