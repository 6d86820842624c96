#pragma once

#include "commerce/offers/slot_action_handler.h"
#include "commerce/wheel/multiplier_wheel_rules.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_curve.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "frame/owed_coins.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace commerce {

class bubbleScale;
struct PurchaseRecord;

// The multiplier wheel, an offer of the chain after a win: eighteen multipliers for the win, one free
// spin per install and, after that, a spin that comes with a coin pack. Collecting adds what the
// multiplied win exceeds the machine's own payout by, then the chain goes on (or ends, after a
// purchase). The machine's hook sets `HighReward`, `money`, `indexAtActions` and the continuation
// before the wheel starts (`showMultiplierWheel` does all of it).
//
// Opened -> spin asked: the free-spin panel (a chance is left) or the purchase panel -> spinning
// (both buttons locked, 5 s) -> stopped (collect; it collects by itself after 5 s) -> collecting
// (0.5 s, coins credited) -> closing -> destroyed. A skip before any spin collects nothing.
class WinMulitipilerBoard : public SlotActionHandler {
public:
    static constexpr const char* leftGiftChanceKey = "leftGiftChance";
    static constexpr float spinSeconds = 5;
    static constexpr float autoCollectSeconds = 5;
    static constexpr float collectDelay = 0.5f;

    // The multiplier of the last wheel: 1 while a wheel is open and unspun. The classic machine
    // multiplies its free-spin total by it.
    static inline int winRatio = 1;

    // The scene's parts, wired by the template.
    engine::Ref<engine::Text> skipButtonTitle;
    engine::Ref<engine::Text> coinDisplayTextView;
    engine::Ref<engine::AudioSource> wheelSpinning, wheelEnd, winMultipilerAppearSound;
    engine::Ref<engine::Node> IAPPanel, GiftPanel;
    engine::Ref<bubbleScale> iapBubbleScale, giftBubbleScale;
    engine::Ref<engine::Image> spinImage;
    std::string lowSpinSprite, highSpinSprite;
    engine::Ref<engine::Node> zhuanpan;
    // The template's easing for a spin, and the node whose angle a spin starts from.
    struct EasingTemplate {
        engine::Ref<engine::Node> node;
        engine::AnimationCurve curve;
    } hiddenTween;
    engine::Ref<engine::Text> leftBtnText, rightBtnText;
    // The icons the captions' <sprite=N> stand for.
    std::array<std::string, 2> captionSprites;

    // Never raised; cleared with the wheel.
    engine::Event<> MultipilerBoardDisappear;

    bool canTouchSpin = true;
    bool canTouchSkip = true;
    int leftGiftChance = 1;
    std::array<float, wheelSegments> rewards = lowWheelFace.rewards;
    float selectMul = 1;
    int indexer = 0;
    bool didIAP = false;
    std::array<std::int64_t, 2> buyMoney{lowWheelFace.packs[0].coins, lowWheelFace.packs[1].coins};
    std::array<std::string_view, 2> buyChipString{lowWheelFace.packs[0].productId,
                                                  lowWheelFace.packs[1].productId};
    int fps = 60;

    bool HighReward() const { return _rewardType; }
    void HighReward(bool high);
    std::int64_t money() const { return privateMoney; }
    void money(std::int64_t value) { privateMoney = value; }
    std::int64_t startMoney() const { return originMoney; }

    // The buttons.
    void TrySpin();
    void Skip();
    void clickFreeSpin();
    void FreeChanceClickClose();
    void Buy(int type);
    void clickClose();
    // The timed collect after a spin.
    void AutoSkip();

    void DoSpin();
    void DoSpinAsyc(const PurchaseRecord& purchase);
    void DesTween();

    // "<sprite=N>" of a caption as the label's inline icons.
    std::string withCaptionSprites(std::string_view caption) const;

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void setLeftGiftChance(int chances);
    void showFace();
    void startCollect();
    engine::Routine JumpMoneyText(std::int64_t start, std::int64_t target);
    engine::Routine delaySkip();
    engine::Routine delayDOSpin();
    void RotateZhuanpan(float targetAngle);

    bool _rewardType = false;
    std::int64_t privateMoney = 0;
    std::int64_t originMoney = 0;
    bool collecting_ = false;
    engine::Tween rotateTween;
    // What the spin added to the machine's payout, from the draw to the collect.
    frame::OwedCoins debt_{"MultiplierWheel"};
};

} // namespace commerce
