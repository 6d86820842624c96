/*
 * Keeps the list of uncollected mails in step with the preferences and tells listeners about each
 * change. Additions and removals follow one path: alter AllReward, write the list out with
 * store(), then raise RewardListCntChangeAction, so a listener finds the stored copy up to date.
 * Collecting marks a mail, announces its coins, and leaves the removal and the writing to
 * RemoveReveivedItem.
 */
#include "progression/mailbox/mail_box_center.h"

#include "frame/gui_persistence_data.h"

#include <algorithm>

namespace progression {

using frame::GUIPersistenceData;

namespace {

std::string mailKey(int i) {
    return MailBoxCenter::itemKey + std::to_string(i);
}

} // namespace

// Appends to AllReward and raises no event, so a view must read count() for the starting number.
// Serials are not stored, so each mail gets a fresh one here, in stored order.
void MailBoxCenter::DeCodeReward() {
    const int stored = GUIPersistenceData::GetInt(countKey, 0);
    for (int i = 0; i < stored; ++i)
        number(AllReward.emplace_back(MailBoxItem::DecodeItemFromPlayerPrefs(mailKey(i))));
}

// Rewrites the whole list from index 0, because a removal shifts the mails behind it. Keys past
// the new count may stay behind, but loading stops at countKey and does not read them.
void MailBoxCenter::store() const {
    GUIPersistenceData::SetInt(countKey, count());
    for (int i = 0; i < count(); ++i)
        AllReward[std::size_t(i)].EncodeToPlayerPrefs(mailKey(i));
}

void MailBoxCenter::AddItem(MailBoxItem item) {
    number(AllReward.emplace_back(std::move(item)));
    store();
    RewardListCntChangeAction.raise(count());
}

void MailBoxCenter::RemoveReveivedItem() {
    std::erase_if(AllReward, [](const MailBoxItem& item) { return item.didReceived; });
    store();
    RewardListCntChangeAction.raise(count());
}

void MailBoxCenter::CollectItem(const MailBoxItem& item) {
    // Matches by serial, since two prizes can have the same source, rank and amount.
    auto listed = std::find_if(AllReward.begin(), AllReward.end(),
                               [&](const MailBoxItem& mail) { return mail.serial == item.serial; });
    if (listed == AllReward.end() || listed->didReceived) return;
    // Marked before the event, so a handler that collects the same mail again is turned away by
    // the check above.
    listed->didReceived = true;
    // The amount is read before the removal below, which invalidates `listed`.
    RewardDistributeAction.raise(listed->rewardAmount);
    RemoveReveivedItem();
    AfterCollectReward.raise();
}

// Raises the coins once per mail but saves and signals once for the batch: mails of 100 and 250
// raise 100, 250, the new count, then AfterCollectReward. With nothing to collect, no event is
// raised.
void MailBoxCenter::CollectAllReward() {
    bool any = false;
    for (auto& item : AllReward) {
        if (item.didReceived) continue;
        item.didReceived = true;
        any = true;
        RewardDistributeAction.raise(item.rewardAmount);
    }
    if (!any) return;
    RemoveReveivedItem();
    AfterCollectReward.raise();
}

} // namespace progression
