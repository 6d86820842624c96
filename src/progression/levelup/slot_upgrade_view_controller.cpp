/*
 * Shows and closes the three-reel machine's level-up view. Pop builds the template under the
 * canvas, moves the waiting continuations into the view, arms the self-confirm if asked and
 * records the bonus as owed. Comfirm, reached by tap or timer, pays once, starts the coin burst
 * and calls hide, which shrinks the view and then runs the continuations.
 */
#include "progression/levelup/slot_upgrade_view_controller.h"

#include "engine/assets/resources.h"
#include "engine/scene/animator.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "toolkit/animation/graphic_tweens.h"

#include <utility>

namespace progression {

using engine::Ease;
using engine::Vec3;

namespace {

// The burst: out of the confirm button, a hop up, a scatter, then off to the coin counter.
constexpr Vec3 burstFrom{110, -200, -1000};
constexpr Vec3 burstHop{105, -141, -1000};
constexpr Vec3 burstTo{-310, 230, -1000};
// Coin k waits 0.03 x (k + 1) s and flies for 0.1 + 0.13 + 0.23 = 0.46 s. The thirteenth leaves at
// 0.39 s and lands at 0.85 s, just before hideDelay (0.86 s) lets the view shrink.
constexpr float burstGap = 0.03f;

// Each world's continuations waiting for the next Pop.
class WaitingContinuations : public engine::System {
public:
    explicit WaitingContinuations(engine::World&) {}
    SlotUpgradeViewController::Continuations waiting;
};

} // namespace

SlotUpgradeViewController::Continuations&
SlotUpgradeViewController::UpgradeViewWillDisappear(engine::World& world) {
    return world.system<WaitingContinuations>().waiting;
}

engine::Ref<engine::Node> SlotUpgradeViewController::templateRoot() const {
    auto parent = owner().parent();
    auto grand = parent ? parent->parent() : parent;
    return grand ? grand : node();
}

engine::Ref<SlotUpgradeViewController> SlotUpgradeViewController::Pop(bool autoComfirm,
                                                                      engine::World& world) {
    auto canvas = world.find("Canvas");
    if (!canvas) return {};
    auto root = engine::resources(world).instantiate(templatePath, canvas);
    if (!root) return {};
    root->setLocalScale(1);
    root->setAnchoredPosition({0, 0});
    auto view = root->getInChildren<SlotUpgradeViewController>(true);
    if (!view) return {};
    // The exchange empties the world's list, so a later Pop cannot run these again. The early
    // returns above leave the list as it was, so its continuations wait for a Pop that succeeds.
    view->willDisappear_ = std::exchange(UpgradeViewWillDisappear(world), {});
    view->autoComfirm(autoComfirm);
    view->setupUI();
    view->bonus_.owe(world);
    return view;
}

void SlotUpgradeViewController::autoComfirm(bool value) {
    autoComfirm_ = value;
    if (value) invoke("Comfirm", autoConfirmSeconds, &SlotUpgradeViewController::Comfirm);
}

void SlotUpgradeViewController::Comfirm() {
    if (didComfirm) return;
    // Raised before anything else, because a tap does not cancel the pending timed call.
    didComfirm = true;
    ComfirmUpgradeEvent();
    GenerateFilpCoin();
    hide(true, destroyDelay);
}

void SlotUpgradeViewController::GenerateFilpCoin() {
    // A missing panel or template costs only the burst; the bonus has been paid by then.
    if (!coinPanel || !filpCoinTemplate) return;
    auto& random = world().random();
    for (int k = 0; k < burstCoins; ++k) {
        auto coin = filpCoinTemplate.instantiate(coinPanel);
        if (!coin) continue;
        coin->setLocalScale(1);
        coin->setLocalPosition(burstFrom);
        const Vec3 scatter{random.rangeFloat(-50, 180), random.rangeFloat(-120, 40), burstFrom.z};
        engine::tween::sequence(coin)
            .appendInterval(burstGap * float(k + 1))
            .append(engine::tween::move(coin, burstHop, 0.1f))
            .append(engine::tween::move(coin, scatter, 0.13f))
            .append(engine::tween::move(coin, burstTo, 0.23f))
            .appendCallback([coin] { engine::destroy(coin, 0.1f); })
            .unscaled();
    }
}

void SlotUpgradeViewController::hide(bool destroy, float delay) {
    // Stopped so that an animation cannot drive the node against the tween below.
    if (auto animator = get<engine::Animator>()) animator->setEnabled(false);
    auto root = templateRoot();
    if (auto backdrop = root->get<engine::Image>())
        toolkit::tweenAlpha(backdrop, 0, fadeSeconds).delay(hideDelay).unscaled();
    engine::tween::scale(node(), 0.f, shrinkSeconds)
        .delay(hideDelay)
        .ease(Ease::InBack)
        .unscaled()
        .onComplete([self = engine::Ref<SlotUpgradeViewController>(this), root, destroy, delay] {
            if (destroy) engine::destroy(root, delay);
            if (!self) return;
            // Taken out of the view before the calls, so the list is already empty while they run,
            // about 0.86 + 0.5 = 1.36 s after the confirm.
            auto continuations = std::exchange(self->willDisappear_, {});
            for (auto& next : continuations)
                if (next) next();
        });
}

} // namespace progression
