/*
 * Chooses, when the panel is activated, between offering a video and going straight to the store,
 * and steps through a sequence of pages for as long as the player's coins stay unchanged. Pages
 * are shown and hidden through the page switcher, or by plain activation when there is none.
 */
#include "commerce/outofmoney/out_of_money_view.h"

#include "commerce/store/store_manager.h"
#include "frame/player_data.h"
#include "frame/ui_switch_manager.h"
#include "platform/services/outside_services.h"

namespace commerce {

namespace {

// Shows or hides a page through the page switcher, which pauses the game behind it.
void setPageShown(const engine::Ref<engine::Node>& page, bool shown) {
    if (!page) return;
    auto switcher = frame::UISwitchManager::Instance();
    if (!switcher)
        page->setActive(shown);
    else if (shown)
        switcher->ShowUI(page);
    else
        switcher->HideUI(page);
}

} // namespace

void OutOfMoneyView::onEnable() {
    auto* videos = platform::outsideServices().rewardedVideos.get();
    const auto where = platform::RewardedVideoService::defaultLocation;
    if (videos && videos->hasRewardedVideo(where)) {
        node()->setAsLastSibling();
        return;
    }
    setPageShown(storeTemplate, true);
    // The video asked for here can only serve a later refusal, as this one has already gone to the
    // store.
    if (videos) videos->cacheRewardedVideo(where);
    node()->setActive(false);
}

void OutOfMoneyView::GoToStore() {
    if (store) {
        auto profile = frame::PlayerData::Instance();
        // With CurrentScene "Classic" this gives "Classic:Not enough money:Store"; without a
        // profile the part before the first colon is empty.
        store->showTime = (profile ? profile->CurrentScene : std::string()) + ":Not enough money:Store";
        store->RequestCheckIfBuyCoin = true;
    }
    Close();
}

void OutOfMoneySubview::onStart() {
    if (auto profile = frame::PlayerData::Instance()) moneyAtStart = profile->Money();
}

void OutOfMoneySubview::CloseView() {
    auto profile = frame::PlayerData::Instance();
    // Any change of the balance ends the sequence, as does a missing profile. With 500 coins at
    // the start, 500 now opens NextView and 1500 does not. The start value is taken once in
    // onStart, so a page shown again still compares with its first showing.
    ShouldShowNextView = profile && profile->Money() == moneyAtStart;
    setPageShown(node(), false);
    if (ShouldShowNextView && NextView) setPageShown(NextView, true);
}

} // namespace commerce
