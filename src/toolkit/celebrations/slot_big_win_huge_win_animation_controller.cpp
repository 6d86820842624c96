/*
 * Plays the jackpot title's three words. `AnimateAppear` pops the middle word while the sides grow
 * and flash, `ScaleTextImage` makes the middle word breathe, and `SingleWordScale` swaps the
 * middle word for the two sides. The first and last take their durations as fractions of `speed`,
 * so a larger value is slower. The first two call `takeColours`, which shows the middle word and
 * hides the sides.
 */
#include "toolkit/celebrations/slot_big_win_huge_win_animation_controller.h"

#include "engine/timing/tween_node.h"
#include "toolkit/animation/graphic_tweens.h"

namespace toolkit {

using engine::Vec3;
namespace tween = engine::tween;

namespace {

// The sides' flash: to 176/255 in a sixth, full in a quarter, then out in two twelfths.
constexpr float flashUp = 0.6901961f;
constexpr float flashLow = 0.13333334f;
// At 0.4 s a breath, 100 loops last 40 s whatever `speed` is.
constexpr int breathCount = 100;

Vec3 uniform(float s) {
    return {s, s, s};
}

} // namespace

// Adds to the current scale instead of setting it, so calls build up: 0.1 twice takes a scale of 1
// to 1.2.
void SlotBigWinHugeWinAnimationController::scaleTextForSize(float size) {
    middleRect->setLocalScale(middleRect->localScale() + uniform(size));
}

// All three words take the right image's colour; only their opacity differs.
void SlotBigWinHugeWinAnimationController::takeColours() {
    const engine::Color colour = rightImage->color();
    rightImage->setColor(colour.withAlpha(0));
    leftImage->setColor(colour.withAlpha(0));
    middleImage->setColor(colour.withAlpha(1));
}

void SlotBigWinHugeWinAnimationController::AnimateAppear() {
    // A second showing starts over rather than fighting the first one's tweens.
    for (auto& part : {middleRect, leftRect, rightRect}) {
        tween::killAll(part);
        part->setLocalScale(1);
    }
    for (auto& image : {leftImage, rightImage})
        tween::killAll(image);
    // Comes after the fades are stopped, as a running one would overwrite the opacity set here.
    takeColours();

    const engine::Ref<SlotBigWinHugeWinAnimationController> self(this);
    tween::sequence(middleRect)
        .append(tween::scale(middleRect, popScale, speed * 0.4f))
        .append(tween::scale(middleRect, middleScale, speed * 0.1f))
        .onComplete([self] {
            if (self && self->particle) self->particle->play();
        });
    for (auto& side : {leftRect, rightRect})
        tween::sequence(side)
            .append(tween::scale(side, popScale, speed * 0.4f))
            .append(tween::scale(side, sideSettleScale, speed * 0.1f));
    // The flash takes 1/6 + 1/4 + 1/12 + 1/12 = 7/12 of `speed`, a little longer than the half
    // that the scaling takes, and leaves the sides hidden.
    for (auto& image : {leftImage, rightImage})
        tween::sequence(image)
            .append(tweenAlpha(image, flashUp, speed / 6))
            .append(tweenAlpha(image, 1, speed * 0.25f))
            .append(tweenAlpha(image, flashLow, speed / 12))
            .append(tweenAlpha(image, 0, speed / 12));
}

void SlotBigWinHugeWinAnimationController::ScaleTextImage() {
    takeColours();
    tween::sequence(middleRect)
        .append(tween::scale(middleRect, middleScale * 1.1f, 0.2f))
        .append(tween::scale(middleRect, middleScale * 0.9f, 0.2f))
        .loops(breathCount);
}

void SlotBigWinHugeWinAnimationController::SingleWordScale() {
    run(singleWordScale());
}

engine::Routine SlotBigWinHugeWinAnimationController::singleWordScale() {
    // Waits as long as the intro's two scale steps take, 0.4 + 0.1 of `speed`.
    co_await engine::wait(speed * 0.5f);
    leftRect->setLocalScale({Factor.leftScaleX, Factor.leftScaleY, 1});
    rightRect->setLocalScale({Factor.rightScaleX, Factor.rightScaleY, 1});
    tweenAlpha(leftImage, 1, speed * 0.1f);
    tweenAlpha(rightImage, 1, speed * 0.1f);
    tweenAlpha(middleImage, 0, speed * 0.1f);
    co_await engine::wait(speed * 0.3f);
    animateSingleWord();
}

void SlotBigWinHugeWinAnimationController::animateSingleWord() {
    // Four steps run in a row: the left word swells and returns, then the right. With `speed` at 1
    // that is 4 x 0.15 = 0.6 s.
    const float step = speed * 0.15f;
    tween::sequence(owner())
        .append(tween::scale(leftRect, 1.6f, step))
        .append(tween::scale(leftRect, Vec3{Factor.leftScaleX, Factor.leftScaleY, 1}, step))
        .append(tween::scale(rightRect, Vec3{1.75f, 1.65f, 1.6f}, step))
        .append(tween::scale(rightRect, Vec3{Factor.rightScaleX, Factor.rightScaleY, 1}, step));
}

} // namespace toolkit
