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

engine::Ref<engine::Node> offerCanvas(engine::World& world) {
    return world.find("Canvas");
}

} // namespace

void MachineOfferHooks::hook(engine::Component& machine, WinFor wheelWin, WinFor doubleWin) {
    unhook();
    auto offers = SlotActionController::Instance();
    if (!offers) return;
    engine::Ref<engine::Component> self(&machine);
    auto wheel = [self, wheelWin](bool high) {
        return [self, wheelWin, high](int index, Continuation::Function next, std::int64_t win) {
            auto canvas = self ? offerCanvas(self->world()) : engine::Ref<engine::Node>();
            if (!canvas) {
                if (next) next();
                return;
            }
            showMultiplierWheel(canvas, high, index, std::move(next), wheelWin ? wheelWin(win) : win);
        };
    };
    auto on = [&](auto& event, auto handler) {
        auto id = event.addFor(machine, std::move(handler));
        removals_.push_back([offers, &event, id] {
            if (offers) event.remove(id);
        });
    };
    on(offers->ShowHighMulWheelAction, wheel(true));
    on(offers->ShowSmallMulWheelAction, wheel(false));
    on(offers->ShowSmallPackCoinAction, [self](int index, Continuation::Function next) {
        if (self)
            showSmallPackOffer(self->world(), index, std::move(next));
        else if (next)
            next();
    });
    on(offers->ShowRewardADAction, showChainRewardVideo);
    on(offers->ShowInterstitialADAction, showChainInterstitial);
    on(offers->ShowDoubleWindowAction,
       [self, doubleWin](int index, Continuation::Function next, std::int64_t win) {
           auto canvas = self ? offerCanvas(self->world()) : engine::Ref<engine::Node>();
           if (!canvas) {
               if (next) next();
               return;
           }
           showDoubleWindow(canvas, index, std::move(next), doubleWin ? doubleWin(win) : win);
       });
}

void MachineOfferHooks::unhook() {
    for (auto& remove : removals_)
        remove();
    removals_.clear();
}

void showSmallPackOffer(engine::World& world, int indexAtActions, Continuation::Function next) {
    auto canvas = offerCanvas(world);
    auto& res = engine::resources(world);
    auto node = canvas && res.hasTemplate(smallIapTemplate) ? res.instantiate(smallIapTemplate, canvas)
                                                           : engine::Ref<engine::Node>();
    auto page = node ? node->getInChildren<SmallIAPPage>(true) : engine::Ref<SmallIAPPage>();
    if (!page) {
        if (next) next();
        return;
    }
    node->setLocalScale(1);
    node->setAnchoredPosition({0, 0});
    node->setActive(true);
    page->indexAtActions = indexAtActions;
    page->deliverAction.add(std::move(next));
}

void showChainRewardVideo(int indexAtActions, Continuation::Function next) {
    auto video = SlotActionRewardVideo::Instance();
    if (!video) {
        if (next) next();
        return;
    }
    video->indexAtActions = indexAtActions;
    video->deliverAction.add(std::move(next));
    video->tryShowVideo();
}

void showChainInterstitial(int indexAtActions, Continuation::Function next) {
    auto ad = SlotActionInterstitialAD::Instance();
    if (!ad) {
        if (next) next();
        return;
    }
    ad->indexAtActions = indexAtActions;
    ad->deliverAction.add(std::move(next));
    ad->TryShowAD();
}

} // namespace commerce
