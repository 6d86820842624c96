#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "toolkit/animation/gui_alpha_seqence_animation.h"
#include "toolkit/animation/gui_image_array_alpha_animation.h"
#include "toolkit/animation/material_property_animation.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace reels3::hot_seven {

// The lucky wheel, HotSeven's bonus game, on the root of the template
// "fire_cannon/Prefabs/HotSeven/LuckyWheel". The player taps its spin button once; the wheel draws
// a segment by weight (`drawSegment`), turns 10 to 11 times in 8.4 s and stops on it; the win, the
// segment's multiplier times the total bet, counts up; the wheel closes and goes, the win is paid
// into the coins and `extraIncome`, the board celebrates it, and the completion actions run once.
// They are handed to the board, so they do not need the wheel's node, which is gone by then. The win
// is owed from the tap to its payment, so a cut in between does not lose it.
class LuckyWheelGame : public engine::Component {
public:
    static constexpr float turnSeconds = 8.4f;
    static constexpr float fullTurns = 3960; // eleven turns
    static constexpr int countSteps = 24;

    engine::Ref<engine::AudioSource> luckywheelStart, luckywheelSpin, luckywheelWaitloop, luckywheelEnd;
    engine::Ref<engine::Node> appearObject;
    engine::Ref<engine::Node> wheelObject;
    engine::Ref<toolkit::MaterialPropertyAnimation> topPointerMaterialAnimation;
    engine::MaterialPtr topPointerMaterial;
    bool didTap = false;
    std::vector<engine::Ref<toolkit::GUIImageArrayAlphaAnimation>> bottomArrows;
    engine::Ref<engine::Node> coinParticleObject;
    bool canShowCoin = true;
    engine::Ref<engine::Node> spinImage;
    engine::Ref<engine::Text> goodluckText;
    engine::Ref<engine::Text> totalWinTitleText;
    engine::Ref<engine::Text> totalWinDetailText;
    engine::Ref<toolkit::GUIAlphaSeqenceAnimation> goodluckYellowLight;
    engine::Ref<toolkit::GUIAlphaSeqenceAnimation> rotateingLight;
    engine::Ref<engine::Node> goodluckParticleObject;
    engine::Ref<engine::Node> turntableRT;
    engine::Ref<engine::Node> redBallRT;
    engine::Ref<engine::Node> nonspinBall, blueBall, redBall, alftrSpinBall;
    engine::Ref<engine::Image> turntableShadow;
    engine::Ref<engine::Image> SelectYellowLight;
    engine::Ref<engine::Image> selectTriangleFrame;
    engine::Ref<engine::Image> selectTriangleCenter;
    int wheelMulitiplier = 1;
    int mulIdx = 0;

    void addCompleteAction(std::function<void()> action);
    // Keeps the wheel shown over the machine, with the total bet and the segment tables it will draw
    // from, as a held feature until it is spun: a cut before the tap has the next launch spin it.
    // The settle holds it as soon as the spin's window is drawn.
    static void holdUntilSpun();
    // The wheel's spin button; only the first tap counts.
    void OnTapSpin();
    // The win of the drawn segment: its multiplier times the total bet.
    std::int64_t winMoney() const;

    // Delayed-call targets.
    void ShowWheelObject();
    void AnimateTopPointerMaterial();
    void ShowCoinParticle();
    void StopCoinParticle();
    void Exit();
    void PlayResultAnimation();

protected:
    void onEnable() override;

private:
    void play(const engine::Ref<engine::AudioSource>& source);
    void stop(const engine::Ref<engine::AudioSource>& source);
    void turnTableStop();
    void loopTriangle();
    engine::Routine jumpMoneyText(std::int64_t start, std::int64_t delta, std::int64_t left);
    std::function<void()> completeAction_;
    bool opened_ = false;
};

} // namespace reels3::hot_seven
