#pragma once

#include "engine/scene/component.h"

namespace commerce {

// A view that hears the ad facade's rewarded-video close and click while it listens: `listen`
// subscribes once however often it is called, `stopListening` unsubscribes, and so does the view's
// end unless the app is quitting.
class RewardVideoListeningView : public engine::Component {
public:
    virtual void OnRewardVideo(bool success) = 0;
    virtual void OnRewardVideoClick() = 0;

protected:
    void listen();
    void stopListening();
    bool listening() const { return listening_; }
    void onDestroy() override;

private:
    void closed(bool success) { OnRewardVideo(success); }
    void clicked() { OnRewardVideoClick(); }

    bool listening_ = false;
};

} // namespace commerce
