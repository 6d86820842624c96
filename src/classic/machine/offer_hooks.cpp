// The hooks through which the offer chain opens its offers over a classic machine.

#include "classic/machine/slot_machine.h"
#include "commerce/offers/slot_action_controller.h"
#include "commerce/offers/slot_action_interstitial_ad.h"
#include "commerce/offers/slot_action_reward_video.h"
#include "commerce/store/small_iap_layout.h"
#include "commerce/store/small_iap_page.h"
#include "engine/assets/resources.h"

namespace classic {

void slotMachine::hookOffers() {
    auto offers = commerce::SlotActionController::Instance();
    if (!offers) return;
    engine::Ref<slotMachine> self(this);
    smallPackHook_ =
        offers->ShowSmallPackCoinAction.addFor(*this, [self](int index, std::function<void()> next) {
            if (self) self->ShowSmallIAP(index, std::move(next));
        });
    rewardVideoHook_ =
        offers->ShowRewardADAction.addFor(*this, [self](int index, std::function<void()> next) {
            if (self) self->ShowRewardVideo(index, std::move(next));
        });
    interstitialHook_ =
        offers->ShowInterstitialADAction.addFor(*this, [self](int index, std::function<void()> next) {
            if (self) self->ShowInterstitialAD(index, std::move(next));
        });
}

void slotMachine::unhookOffers() {
    auto offers = commerce::SlotActionController::Instance();
    if (!offers) return;
    if (smallPackHook_) offers->ShowSmallPackCoinAction.remove(*smallPackHook_);
    if (rewardVideoHook_) offers->ShowRewardADAction.remove(*rewardVideoHook_);
    if (interstitialHook_) offers->ShowInterstitialADAction.remove(*interstitialHook_);
    smallPackHook_.reset();
    rewardVideoHook_.reset();
    interstitialHook_.reset();
}

void slotMachine::ShowSmallIAP(int actionIndex, std::function<void()> actionToDo) {
    auto& res = engine::resources(world());
    auto page = res.hasTemplate(commerce::smallIapTemplate)
                    ? res.instantiate(commerce::smallIapTemplate, world().find("Canvas"))
                    : engine::Ref<engine::Node>();
    auto offer =
        page ? page->getInChildren<commerce::SmallIAPPage>(true) : engine::Ref<commerce::SmallIAPPage>();
    if (!offer) {
        if (actionToDo) actionToDo();
        return;
    }
    page->setLocalScale(1);
    page->setAnchoredPosition({0, 0});
    offer->indexAtActions = actionIndex;
    offer->deliverAction.add(std::move(actionToDo));
}

void slotMachine::ShowRewardVideo(int actionIndex, std::function<void()> actionToDo) {
    auto video = commerce::SlotActionRewardVideo::Instance();
    if (!video) {
        if (actionToDo) actionToDo();
        return;
    }
    video->indexAtActions = actionIndex;
    video->deliverAction.add(std::move(actionToDo));
    video->tryShowVideo();
}

void slotMachine::ShowInterstitialAD(int actionIndex, std::function<void()> actionToDo) {
    auto ad = commerce::SlotActionInterstitialAD::Instance();
    if (!ad) {
        if (actionToDo) actionToDo();
        return;
    }
    ad->indexAtActions = actionIndex;
    ad->deliverAction.add(std::move(actionToDo));
    ad->TryShowAD();
}

} // namespace classic
