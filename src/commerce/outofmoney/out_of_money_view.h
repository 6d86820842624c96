#pragma once

#include "commerce/outofmoney/out_of_money_popup.h"

#include <cstdint>

namespace commerce {

class StoreManager;

// The out-of-coins panel of the classic machines and the tables, shown by activation when a bet is
// refused. When the second video network has no video ready, the panel gives way to the store page
// at once (and asks the network for one). Its store button only labels the store's entry; the
// scene's own button opens the page after it. A rewarded video watched from here pays 1000 coins,
// as the three-reel popup does.
class OutOfMoneyView : public OutOfMoneyPopup {
public:
    engine::Ref<engine::Node> storeTemplate;
    engine::Ref<StoreManager> store;

    void GoToStore();

protected:
    void onEnable() override;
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
