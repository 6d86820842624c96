#pragma once

#include "commerce/outofmoney/out_of_money_popup.h"

#include <string>

namespace commerce {

// The three-reel machine's out-of-coins popup: the store, or a rewarded video for 1000 coins. It is
// built once per scene through the popup presenter and afterwards shown again; the store page it
// opens is registered with the presenter the same way, so a second visit reuses both.
class GUIOutofMoneyView : public OutOfMoneyPopup {
public:
    std::string storePath = "prefab/home/StorePanel";

    void GoToStore();

protected:
    void onEnable() override;
};

} // namespace commerce
