#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/timing/tween_curve.h"
#include "engine/ui/graphic.h"
#include "toolkit/animation/gui_scale_animation.h"
#include "toolkit/animation/image_sprite_frame_animation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace reels3::merry_chirsmas {

// One pickable gift box of the Christmas bonus game: it pulses until opened, then plays its
// opening frames, halfway through which the mist and the multiplier appear.
class giftBoxButton : public engine::Component {
public:
    engine::Ref<toolkit::GUIScaleAnimation> boxScaleAnimation;
    engine::Ref<toolkit::ImageSpriteFrameAnimation> openBoxAnimation;
    engine::Ref<engine::Image> mulImage;
    engine::Ref<engine::Node> mistAnimationObject;
    bool didReveal = false;

    void reveal(engine::SpritePtr mulSprite);
};

// The gift-box wheel, MerryChirsmas's bonus game, on the template
// "fire_cannon/Prefabs/Chirstmas/BonusGame". The player picks a box, which shows a box multiplier
// drawn by weight (whichever box is tapped), then spins an eight-segment wheel, which stops on a
// wheel multiplier drawn by weight. The bonus, total bet x box x wheel, is paid into the coins and
// `extraIncome` and celebrated on the board together with the triggering spin's win. The board gets
// a continuation that needs nothing of this node, which is gone before the board finishes.
class ChrismasBonusGame : public engine::Component {
public:
    static constexpr float wheelSeconds = 5;
    static constexpr float pageOffY = 728;

    engine::Ref<engine::AudioSource> ambientSound;
    bool didTap = false;
    std::vector<engine::Ref<giftBoxButton>> candidates;
    std::vector<int> allMuls;
    std::vector<engine::SpritePtr> multiplierSprites;
    int totalProbability = 0;
    std::vector<int> probability;
    std::string mulSpritePath;
    int selectBoxMultiplier = 0;
    engine::Ref<engine::Node> gift_boxes;
    std::vector<engine::Ref<engine::Image>> fadeOutImages;
    engine::Ref<engine::Node> turntableNode;
    engine::Ref<engine::Node> turntableRorateRT;
    engine::AnimationCurve rotateCurve;
    int totalWheelProbability = 0;
    std::vector<int> Wheelprobability;
    std::vector<int> allWheelMul;
    int selectWheelMul = 1;
    engine::Ref<engine::Node> turntableBG;
    engine::Ref<engine::Image> turntableTitle;
    engine::Ref<engine::Node> particleObject;
    bool didSpin = false;
    std::vector<engine::SpritePtr> digitalSprites;
    std::vector<engine::Ref<engine::Image>> betDigits;
    engine::Ref<engine::Image> boxMulDigits;
    engine::Ref<engine::Image> boxMul_unknown;
    engine::Ref<engine::Node> boxMulDigitsRT;
    std::vector<engine::Ref<engine::Image>> wheelMulDigits;
    engine::Ref<engine::Image> wheelmul_unknown;
    engine::Ref<engine::Node> wheelMulDigitsRt;
    std::vector<engine::Ref<engine::Image>> resultDigits;
    engine::Ref<engine::Image> result_unknown;
    engine::Ref<engine::Node> resultDigitsRt;
    engine::Ref<engine::Node> treeRect;
    engine::Ref<engine::Node> equaltionRect;
    std::vector<engine::Ref<engine::Image>> displayEqualtionImages;
    engine::Ref<engine::Image> bg;

    // Bound to the button of box idx; the first tap counts.
    void select(int idx);
    // Bound to the wheel's button; the first tap counts.
    void SpinZhuanpan();
    // The bonus win of the picks so far.
    std::int64_t bonusMoney() const;

    // Delayed-call targets.
    void revealLeftMul();
    void fadeOut();
    void exitBonusGame();
    void PlayResultAnimation();

    int generateMulIdx();
    // The index of the box multiplier kept from an earlier pick of this bonus, else a new draw.
    int keptOrDrawnMulIdx();
    int generateWheelMulIdx();
    int getUserMul(int idx);
    engine::SpritePtr spriteForMulIdx(int idx);

    void setBetNumber(std::int64_t bet);
    void setBoxMul(int m);
    void setWheelMul(int m);
    void setResult(std::int64_t v);

protected:
    void onStart() override;

private:
    void playAmbientSound();
    void stopAmbientSound();
    void initGiftBoxPage();
    void initMultiplierSprites();
    void initBonusWheelPage();
    void BoxOpened();
    void DisplayTurntable();
    void WheelStop();
    void credit();
    engine::SpritePtr digit(int d) const;
    bool turntableShown_ = false;
};

} // namespace reels3::merry_chirsmas
