/*
 * Connects a machine to the offer controller's six events and opens the matching offer when one
 * fires. Every handler receives the step's index and the continuation that resumes the chain, and
 * must either hand both to the offer or run the continuation itself, or the chain would stall. The
 * wheels, the coin pack and the double window are opened under the machine's canvas, while the two
 * ad steps are existing single instances. The registration is kept as a list of removal functions,
 * which unhook runs.
 */
#include "commerce/offers/machine_offer_hooks.h"

#include "commerce/offers/slot_action_controller.h"
#include "commerce/offers/slot_action_interstitial_ad.h"
#include "commerce/offers/slot_action_reward_video.h"
#include "commerce/store/small_iap_layout.h"
#include "commerce/store/small_iap_page.h"
#include "commerce/videos/reward_video_layouts.h"
#include "commerce/wheel/multiplier_wheel_layout.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"

namespace commerce {

namespace {

// The way out for an offer that cannot open. An empty continuation is allowed and does nothing.
void endHere(Continuation::Function& next) {
    if (next) next();
}

// Hands the continuation to one of the chain's ad steps on the root and lets it try its ad.
template <class Step>
void openStep(engine::Ref<Step> step, int actionIndex, Continuation::Function next, void (Step::*tryShow)()) {
    // Without the step there is nobody to hold the continuation, so it runs here.
    if (!step) return endHere(next);
    step->indexAtActions = actionIndex;
    // Index and continuation are in place before the try, so the step already has them if it ends
    // within that call. add keeps a continuation the step still holds and runs it first.
    step->deliverAction.add(std::move(next));
    (step.get()->*tryShow)();
}

} // namespace

void MachineOfferHooks::hook(engine::Component& machine, WinFor wheelWin, WinFor doubleWin) {
    // Comes before the controller check, so the old registration is gone even when there is no
    // controller to register with.
    unhook();
    auto offers = SlotActionController::Instance();
    if (!offers) return;
    machine_ = engine::Ref<engine::Component>(&machine);
    wheelWin_ = std::move(wheelWin);
    doubleWin_ = std::move(doubleWin);
    // The handlers live as long as the machine; this object lives inside it.
    auto on = [&](auto& event, auto handler) {
        // The handlers capture this object by address, which is why it cannot be copied and why
        // its destructor unhooks.
        auto id = event.addFor(machine, std::move(handler));
        // The event is a member of the controller, so its reference may only be touched while the
        // controller is still there; offers is therefore captured too and tested first.
        removals_.push_back([offers, &event, id] {
            if (offers) event.remove(id);
        });
    };
    on(offers->ShowHighMulWheelAction, [this](int index, Continuation::Function next, std::int64_t win) {
        ShowHighMul(index, std::move(next), win);
    });
    on(offers->ShowSmallMulWheelAction, [this](int index, Continuation::Function next, std::int64_t win) {
        ShowLowMul(index, std::move(next), win);
    });
    on(offers->ShowSmallPackCoinAction,
       [this](int index, Continuation::Function next) { ShowSmallIAP(index, std::move(next)); });
    on(offers->ShowRewardADAction,
       [this](int index, Continuation::Function next) { ShowRewardVideo(index, std::move(next)); });
    on(offers->ShowInterstitialADAction,
       [this](int index, Continuation::Function next) { ShowInterstitialAD(index, std::move(next)); });
    on(offers->ShowDoubleWindowAction, [this](int index, Continuation::Function next, std::int64_t win) {
        ShowDoubleWindow(index, std::move(next), win);
    });
}

// Calling it again is harmless, as the list is then empty. With machine_ cleared, canvas finds
// nothing, and an offer that needs it ends at once.
void MachineOfferHooks::unhook() {
    for (auto& remove : removals_)
        remove();
    removals_.clear();
    machine_ = {};
}

engine::Ref<engine::Node> MachineOfferHooks::canvas() const {
    return machine_ ? machine_->world().find("Canvas") : engine::Ref<engine::Node>();
}

void MachineOfferHooks::ShowHighMul(int actionIndex, Continuation::Function next, std::int64_t win) {
    ShowMultiplier(true, actionIndex, std::move(next), win);
}

void MachineOfferHooks::ShowLowMul(int actionIndex, Continuation::Function next, std::int64_t win) {
    ShowMultiplier(false, actionIndex, std::move(next), win);
}

void MachineOfferHooks::ShowMultiplier(bool high, int actionIndex, Continuation::Function next,
                                       std::int64_t win) {
    auto parent = canvas();
    if (!parent) return endHere(next);
    // Without a wheelWin_ function a passed win of 500 is multiplied as 500; with one, the wheel
    // gets whatever the function returns for 500.
    showMultiplierWheel(parent, high, actionIndex, std::move(next), wheelWin_ ? wheelWin_(win) : win);
}

void MachineOfferHooks::ShowSmallIAP(int actionIndex, Continuation::Function next) {
    auto parent = canvas();
    if (!parent) return endHere(next);
    auto& res = engine::resources(parent->world());
    // A missing template leaves node empty, which leaves page empty too, so both cases end in the
    // single check below.
    auto node = res.hasTemplate(smallIapTemplate) ? res.instantiate(smallIapTemplate, parent)
                                                  : engine::Ref<engine::Node>();
    auto page = node ? node->getInChildren<SmallIAPPage>(true) : engine::Ref<SmallIAPPage>();
    if (!page) return endHere(next);
    node->setLocalScale(1);
    node->setAnchoredPosition({0, 0});
    node->setActive(true);
    // Set after the activation, so code that runs during setActive does not see the index or the
    // continuation yet.
    page->indexAtActions = actionIndex;
    page->deliverAction.add(std::move(next));
}

void MachineOfferHooks::ShowRewardVideo(int actionIndex, Continuation::Function next) {
    // No canvas is looked up here: the step is an instance that exists already, and openStep
    // resumes the chain if it does not.
    openStep(SlotActionRewardVideo::Instance(), actionIndex, std::move(next),
             &SlotActionRewardVideo::tryShowVideo);
}

void MachineOfferHooks::ShowInterstitialAD(int actionIndex, Continuation::Function next) {
    openStep(SlotActionInterstitialAD::Instance(), actionIndex, std::move(next),
             &SlotActionInterstitialAD::TryShowAD);
}

void MachineOfferHooks::ShowDoubleWindow(int actionIndex, Continuation::Function next, std::int64_t win) {
    auto parent = canvas();
    if (!parent) return endHere(next);
    // Uses its own win function, since the amount paid again may differ from the one a wheel
    // multiplies.
    showDoubleWindow(parent, actionIndex, std::move(next), doubleWin_ ? doubleWin_(win) : win);
}

} // namespace commerce
