/*
 * Runs a whole-reel overlay through its entry, hold and exit nodes by timer: enabling it starts
 * the entry and swaps to the held node after `appearInterval`, and `Disappear` plays the exit and
 * then switches the owner off. `onDisable` leaves the exit node as it is, because the next
 * `onEnable` hides it before the entry plays.
 */
#include "classic/reels/all_line_wild_object_controller.h"

#include "engine/timing/tween_node.h"

namespace classic {

namespace {

constexpr float sweepTop = 360;
constexpr float sweepBottom = -360;

void show(const engine::Ref<engine::Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

void sweep(const engine::Ref<engine::Node>& particle, float seconds) {
    if (!particle) return;
    particle->setAnchoredPosition({particle->anchoredPosition().x, sweepTop});
    engine::tween::anchorPosY(particle, sweepBottom, seconds).ease(engine::Ease::Linear);
}

void fill(const engine::Ref<engine::Image>& image, float from, float to, float seconds) {
    if (!image) return;
    image->type = engine::ImageType::Filled;
    image->setFillAmount(from);
    engine::tween::value<float>(image, from, to, seconds, [image](float v) {
        if (image) image->setFillAmount(v);
    });
}

} // namespace

void AllLineWildObjectController::onEnable() {
    show(appear, true);
    show(display, false);
    show(disappear, false);
    fill(appearImage, 0, 1, appearInterval);
    sweep(appearParticle, appearInterval);
    invoke("appeared", appearInterval, [this] {
        show(display, true);
        show(appear, false);
    });
}

void AllLineWildObjectController::onDisable() {
    show(appear, false);
    show(display, false);
}

void AllLineWildObjectController::Disappear() {
    if (didStartDisappear) return;
    didStartDisappear = true;
    show(display, false);
    show(disappear, true);
    fill(disappearImage, 1, 0, appearInterval);
    sweep(disappearParticle, appearInterval);
    invoke("disappeared", appearInterval, [this] {
        // Cleared before the owner goes inactive, so that the overlay can be enabled and dismissed
        // again; left set, the next `Disappear` would return at once.
        didStartDisappear = false;
        owner().setActive(false);
    });
}

} // namespace classic
