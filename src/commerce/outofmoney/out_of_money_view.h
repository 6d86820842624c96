#pragma once

#include "engine/scene/component.h"

namespace commerce {

class StoreManager;

// The out-of-coins panel of the classic machines and the tables, shown by activation when a bet is
// refused. When the second video network has no video ready, the panel gives way to the store page
// at once (and asks the network for one). Its store button only labels the store's entry; the
// scene's own button opens the page after it. A rewarded video watched from here pays 1000 coins,
// as the three-reel popup does.
class OutOfMoneyView : public engine::Component {
public:
    static constexpr int reward = 1000;

    engine::Ref<engine::Node> storeTemplate;
    engine::Ref<StoreManager> store;

    void Close();
    void GoToStore();
    void WatchVideo();
    void admob_RewardedVideoClose(bool rewarded);

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    void stopListening();

    bool listening_ = false;
};

// One page of a sequence of out-of-coins pages: closing it without having gained coins since it
// first showed opens the next page.
class OutOfMoneySubview : public engine::Component {
public:
    bool ShouldShowNextView = true;
    engine::Ref<engine::Node> NextView;
    std::int64_t moneyAtStart = 0;

    void CloseView();

protected:
    void onStart() override;
};

} // namespace commerce
