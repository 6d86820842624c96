#pragma once

#include "engine/scene/component.h"
#include "engine/timing/tween.h"
#include "engine/ui/text.h"

#include <string>

namespace progression {

// The reward popup: a gift, the amount as "+N", a confirm button and, when a rewarded video is ready,
// a video button worth 1000 more coins. Whoever pays a reward sets the amount (GetNumber) and the
// analytics place (Where) and activates the popup's node; it animates in on enable, ignores taps for
// DisplayTime seconds, and goes away on confirm, after the video, or (when it has no video button)
// by itself 2.5 s after it starts taking taps. Only the video's bonus changes the balance: the
// caller has paid the reward before showing it.
//
// A showing offers one video. The confirm button stays live while it plays, so a video whose end
// never arrives cannot hold the popup open; a video that ends after the popup was closed pays
// nothing, since its showing is over.
//
// All its waits and tweens use scaled time, so a page that pauses the game pauses the popup too.
class RewardAnimationController : public engine::Component {
public:
    float DisplayTime = 0.6f;
    engine::Ref<engine::Node> GiftImage;
    engine::Ref<engine::Node> ConfirmBtn;
    // Optional; without it the popup closes itself.
    engine::Ref<engine::Node> VideoBtn;
    engine::Ref<engine::Text> NumberText;
    // The place label of the analytics events ("free_coin_more", "mega_bonus_more").
    std::string Where;
    bool TouchFlag = false;

    int GetNumber() const { return getNumber; }
    void GetNumber(int value);

    // The confirm button's action: closes the popup once it takes taps.
    void Close();
    // The video button's action: plays a rewarded video, once a showing; a full view pays videoBonus.
    void Video();
    void OnRvEnd(bool rewarded);
    void OnRewardVideoClick();

    static constexpr float growSeconds = 0.3f;
    static constexpr float giftDelay = 0.3f;
    static constexpr float confirmDelay = 0.35f;
    static constexpr float selfCloseSeconds = 2.5f;
    static constexpr int videoBonus = 1000;
    // Where the confirm button moves to make room for the video button.
    static constexpr float confirmBesideVideoX = -180;

protected:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine DelayChangeFlag();
    // Shows or hides the video button, with the confirm button beside it or centred.
    void offerVideo(bool offered);
    engine::Tween grow(const engine::Ref<engine::Node>& piece, engine::Vec3 to, float delay);
    void unsubscribe();

    int getNumber = 0;
    // This showing has asked for its video.
    bool videoAsked = false;
    engine::Vec3 giftScale{1};
    engine::Vec3 confirmScale{1};
    engine::Vec3 videoScale{1};
};

} // namespace progression
