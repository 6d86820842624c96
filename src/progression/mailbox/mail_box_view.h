#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "progression/mailbox/mail_box_item.h"
#include "progression/rewards/collect_reward_coins.h"
#include "toolkit/util/node_template.h"

#include <vector>

namespace progression {

// One mail in the mailbox view: what it is for, how much, and its own collect button. The cell stays
// in the view, its button greyed, once collected.
class MailBoxItemCellView : public engine::Component {
public:
    engine::Ref<engine::Button> CollectBtn;
    engine::Ref<engine::Text> Content;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Text> rewardAmountText;

    const MailBoxItem& Item() const { return item; }
    void Item(const MailBoxItem& value);
    // The collect button's action.
    void Collect();

private:
    MailBoxItem item;
};

// The mailbox popup, "MailBox/Prefab/MailBox", shown on a dimming backdrop that takes every tap.
// It lists every mail, newest first, and credits the coins of whatever is collected while it is
// open, with a coin flight to the counter.
class MailBoxView : public engine::Component {
public:
    toolkit::NodeTemplate mailTemplate;
    engine::Ref<engine::Node> itemListParent;
    engine::Ref<engine::Node> emptyNotice;
    std::vector<engine::Ref<MailBoxItemCellView>> allCell;
    engine::Ref<CollectRewardCoinsParent> crcp;

    static constexpr float cellHeight = 124;
    static constexpr float cellGap = 12;
    static constexpr float closeSeconds = 0.5f;

    void RewardCoinToPlayer(int amount);
    void CollectAnimation();
    // The collect-all button's action.
    void CollectAll();
    // The close button's action.
    void CloseView();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void ShowAllMails();
    bool closing = false;
};

} // namespace progression
