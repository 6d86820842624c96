#pragma once

#include "engine/core/event.h"
#include "frame/mono_singletion.h"
#include "progression/mailbox/mail_box_item.h"

#include <vector>

namespace progression {

// The mailbox: rewards won and not yet collected, in order of arrival. A service on the root node,
// added on first use, when it reads the stored mails back.
//
// The list is written to the preferences on every change, in the same step as the change (and so
// in the same commit as the coins a collection credits), so a kill neither loses a new prize nor
// lets a collected one pay again. Stored as "UnCollectRewardCnt" and, per mail i,
// "MBCUnCollReward" + i + "_rewardSource", "_achievement", "_rewardType" and "_rewardAmount".
//
// Collecting only announces the coins (RewardDistributeAction); the open mailbox view credits them.
class MailBoxCenter : public frame::MonoSingletion<MailBoxCenter> {
public:
    static constexpr const char* countKey = "UnCollectRewardCnt";
    static constexpr const char* itemKey = "MBCUnCollReward";

    std::vector<MailBoxItem> AllReward;
    // The number of mails, after every change of it.
    engine::Event<int> RewardListCntChangeAction;
    // Coins to credit for a collected mail.
    engine::Event<int> RewardDistributeAction;
    // Once after a collection.
    engine::Event<> AfterCollectReward;

    int count() const { return int(AllReward.size()); }

    void AddItem(MailBoxItem item);
    // Collects one mail; one collected already, or no longer listed, does nothing.
    void CollectItem(const MailBoxItem& item);
    void CollectAllReward();
    // Drops the collected mails and announces the new count.
    void RemoveReveivedItem();

protected:
    void onAwake() override { DeCodeReward(); }
    void onDestroy() override { store(); }

private:
    void DeCodeReward();
    void store() const;
    void number(MailBoxItem& item) { item.serial = ++lastSerial; }

    int lastSerial = 0;
};

} // namespace progression
