#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <string>

namespace progression {

// The reward popup: a gift, the amount as "+N" and a confirm button. Whoever pays a reward sets the
// amount (GetNumber) and the analytics place (Where) and activates the popup's node; it animates in
// on enable, ignores taps for DisplayTime seconds, and goes away on confirm or by itself 2.5 s after
// it starts taking taps. It never changes the balance: the caller has paid before showing it.
//
// All its waits and tweens use scaled time, so a page that pauses the game pauses the popup too.
class RewardAnimationController : public engine::Component {
public:
    float DisplayTime = 0.6f;
    engine::Ref<engine::Node> GiftImage;
    engine::Ref<engine::Node> ConfirmBtn;
    engine::Ref<engine::Text> NumberText;
    // The place label of the analytics events ("free_coin_more", "mega_bonus_more").
    std::string Where;
    bool TouchFlag = false;

    int GetNumber() const { return getNumber; }
    void GetNumber(int value);

    // The confirm button's action: closes the popup once it takes taps.
    void Close();

    static constexpr float growSeconds = 0.3f;
    static constexpr float giftDelay = 0.3f;
    static constexpr float confirmDelay = 0.35f;
    static constexpr float selfCloseSeconds = 2.5f;

protected:
    void onAwake() override;
    void onEnable() override;

private:
    engine::Routine DelayChangeFlag();

    int getNumber = 0;
    engine::Vec3 giftScale{1};
    engine::Vec3 confirmScale{1};
};

} // namespace progression
