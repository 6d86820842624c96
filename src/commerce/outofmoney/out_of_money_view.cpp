#include "commerce/outofmoney/out_of_money_view.h"

#include "commerce/ads/admob_controller.h"
#include "commerce/store/store_manager.h"
#include "frame/player_data.h"
#include "frame/ui_switch_manager.h"
#include "platform/services/outside_services.h"

namespace commerce {

namespace {

void showPage(const engine::Ref<engine::Node>& page) {
    if (!page) return;
    if (auto switcher = frame::UISwitchManager::Instance())
        switcher->ShowUI(page);
    else
        page->setActive(true);
}

void hidePage(const engine::Ref<engine::Node>& page) {
    if (!page) return;
    if (auto switcher = frame::UISwitchManager::Instance())
        switcher->HideUI(page);
    else
        page->setActive(false);
}

} // namespace

void OutOfMoneyView::onEnable() {
    auto& videos = *platform::outsideServices().rewardedVideos;
    const auto where = platform::RewardedVideoService::defaultLocation;
    if (videos.hasRewardedVideo(where)) {
        node()->setAsLastSibling();
        return;
    }
    showPage(storeTemplate);
    videos.cacheRewardedVideo(where);
    node()->setActive(false);
}

void OutOfMoneyView::onDestroy() {
    stopListening();
}

void OutOfMoneyView::Close() {
    node()->setActive(false);
}

void OutOfMoneyView::GoToStore() {
    if (store) {
        auto profile = frame::PlayerData::Instance();
        store->showTime = (profile ? profile->CurrentScene : std::string()) + ":Not enough money:Store";
        store->RequestCheckIfBuyCoin = true;
    }
    node()->setActive(false);
}

void OutOfMoneyView::WatchVideo() {
    auto ads = AdmobController::Instance();
    if (!ads || !ads->IsRewardBasedVideoLoaded()) return;
    node()->setActive(false);
    if (!listening_) {
        ads->RvAdClosed.add(this, &OutOfMoneyView::admob_RewardedVideoClose);
        listening_ = true;
    }
    ads->ShowRewardBasedVideo();
}

void OutOfMoneyView::admob_RewardedVideoClose(bool rewarded) {
    stopListening();
    if (!rewarded) return;
    if (auto profile = frame::PlayerData::Instance()) profile->Money(profile->Money() + reward);
}

void OutOfMoneyView::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (auto ads = AdmobController::Instance())
        ads->RvAdClosed.remove(this, &OutOfMoneyView::admob_RewardedVideoClose);
}

void OutOfMoneySubview::onStart() {
    if (auto profile = frame::PlayerData::Instance()) moneyAtStart = profile->Money();
}

void OutOfMoneySubview::CloseView() {
    auto profile = frame::PlayerData::Instance();
    ShouldShowNextView = profile && profile->Money() == moneyAtStart;
    hidePage(node());
    if (ShouldShowNextView && NextView) showPage(NextView);
}

} // namespace commerce
