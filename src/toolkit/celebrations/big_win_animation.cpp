/*
 * Slides the title's letters in from the side, then bounces and flashes them in a repeating wave.
 * bigwinAppear resets the letters and starts the slide; the last letter's arrival starts the
 * repeated bounce, and each bounce sets off the flashes through the letter's own
 * MaterialPropertyAnimation. rects, titleImageMaterials and titleMaterialShine are matched by
 * index, so each letter needs an entry in all three.
 */
#include "toolkit/celebrations/big_win_animation.h"

#include "engine/timing/tween_node.h"
#include "toolkit/animation/material_property_animation.h"

namespace toolkit {

namespace tween = engine::tween;

namespace {

constexpr const char* brightness = "_Brightness";
constexpr float slideDistance = 550;
constexpr float pulseTop = 1.57f;
constexpr float bouncePeriod = 1.2f;

} // namespace

void BigWinAnimation::bigwinAppear() {
    resetToDefault();
    bigwinTransform();
}

void BigWinAnimation::resetToDefault() {
    // The first call only records the positions, so it must come before anything has moved the
    // letters.
    if (originPosition.empty()) {
        for (auto& rect : rects)
            originPosition.push_back(rect->anchoredPosition());
        return;
    }
    // The bounce is cancelled and the tweens killed before the positions are restored, or they
    // would move the letters away again.
    cancelInvoke();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        tween::killAll(rects[i]);
        rects[i]->setAnchoredPosition(originPosition.at(i));
        rects[i]->setLocalEulerAngles(rects[i]->localEulerAngles() + engine::Vec3{30, 45, 0});
    }
}

void BigWinAnimation::bigwinTransform() {
    for (std::size_t i = 0; i < rects.size(); ++i) {
        auto& rect = rects[i];
        tween::rotate(rect, {0, 0, 0}, 0.5f).delay(0.1f * float(i));
        auto slide =
            tween::anchorPosX(rect, rect->anchoredPosition().x - slideDistance, tranformDuration * 0.5f)
                .delay(0.05f * float(i));
        // Its delay is the longest, so its slide ends last.
        if (i + 1 == rects.size())
            slide.onComplete([self = engine::Ref<BigWinAnimation>(this)] {
                if (self)
                    self->invokeRepeating("bigwinBounce", 0.1f, bouncePeriod, &BigWinAnimation::bigwinBounce);
            });
    }
}

void BigWinAnimation::bigwinBounce() {
    const engine::Ref<BigWinAnimation> self(this);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        titleImageMaterials.at(i)->setFloat(brightness, 1);
        auto rect = rects[i];
        // Out and, on completion, back by the same relative distance, which returns the letter to
        // its place. Each letter starts 0.7 of a bounceDuration after the one before, so
        // neighbours overlap.
        tween::anchorPosY(rect, bounceDistance, bounceDuration)
            .relative()
            .ease(bounceCurve)
            .delay(bounceDuration * 0.7f * float(i))
            .onStart([self, i] {
                if (self) self->pulse(i, true);
            })
            .onComplete([self, rect] {
                if (self)
                    tween::anchorPosY(rect, -self->bounceDistance, self->bounceDuration)
                        .relative()
                        .ease(self->bounceCurve);
            });
    }
}

// One flash of a letter; the first flash is followed by a second one.
void BigWinAnimation::pulse(std::size_t letter, bool again) {
    const engine::Ref<BigWinAnimation> self(this);
    std::function<void()> next;
    if (again)
        next = [self, letter] {
            if (self) self->pulse(letter, false);
        };
    // One loop from 1 to 1.57 and back to 1, each leg lasting bounceDuration.
    titleMaterialShine.at(letter)->AnimationFloatProperty(titleImageMaterials.at(letter), brightness,
                                                          pulseTop, 1, bounceDuration, 1, std::move(next), 0,
                                                          true, 1);
}

} // namespace toolkit
