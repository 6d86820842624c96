/*
 * Lists the mails as cells and turns what is collected into coins and a coin flight. A cell hands
 * its mail to MailBoxCenter; the view listens to the centre from onStart to onDestroy, credits the
 * amount it is sent and plays the flight. The cells are built once, at start, and allCell then
 * serves both the layout and collect-all.
 */
#include "progression/mailbox/mail_box_view.h"

#include "frame/player_data.h"
#include "frame/popups/gui_view.h"
#include "progression/mailbox/mail_box_center.h"

namespace progression {

void MailBoxItemCellView::Item(const MailBoxItem& value) {
    item = value;
    if (Content) Content->setText(mailContent(item));
    if (rewardAmountText) rewardAmountText->setText(std::to_string(item.rewardAmount));
}

void MailBoxItemCellView::Collect() {
    // The flag is set before the centre is told, so a repeated call on this cell returns here.
    if (item.didReceived) return;
    item.didReceived = true;
    if (CollectBtn) CollectBtn->setInteractable(false);
    if (auto centre = MailBoxCenter::Instance()) centre->CollectItem(item);
}

void MailBoxView::onStart() {
    if (auto centre = MailBoxCenter::Instance()) {
        centre->AfterCollectReward.add(this, &MailBoxView::CollectAnimation);
        centre->RewardDistributeAction.add(this, &MailBoxView::RewardCoinToPlayer);
    }
    ShowAllMails();
}

void MailBoxView::onDestroy() {
    if (auto centre = MailBoxCenter::Instance()) {
        centre->AfterCollectReward.remove(this, &MailBoxView::CollectAnimation);
        centre->RewardDistributeAction.remove(this, &MailBoxView::RewardCoinToPlayer);
    }
}

void MailBoxView::ShowAllMails() {
    auto centre = MailBoxCenter::Instance();
    if (!centre || !itemListParent) return;
    const auto& mails = centre->AllReward;
    for (auto it = mails.rbegin(); it != mails.rend(); ++it) {
        auto cellNode = mailTemplate.instantiate(itemListParent);
        if (!cellNode) continue;
        cellNode->setLocalScale(1);
        // allCell.size() counts the cells already placed, so the third cell sits at y = -2 * (124
        // + 12) = -272.
        cellNode->setAnchoredPosition({0, -float(allCell.size()) * (cellHeight + cellGap)});
        auto cell = cellNode->get<MailBoxItemCellView>();
        if (!cell) continue;
        cell->Item(*it);
        allCell.push_back(cell);
    }
    // The list scrolls when it is longer than its window.
    auto size = itemListParent->sizeDelta();
    // Each cell brings its gap along, the last one too: three cells give 3 * 136 = 408.
    size.y = float(allCell.size()) * (cellHeight + cellGap);
    itemListParent->setSizeDelta(size);
    if (emptyNotice) emptyNotice->setActive(allCell.empty());
}

void MailBoxView::RewardCoinToPlayer(int amount) {
    auto player = frame::PlayerData::Instance();
    player->credit(amount, frame::CoinReason::Mail);
}

void MailBoxView::CollectAnimation() {
    if (crcp) crcp->DefaultCollect();
}

void MailBoxView::CollectAll() {
    for (auto& cell : allCell)
        if (cell && !cell->Item().didReceived && cell->CollectBtn) cell->CollectBtn->setInteractable(false);
    if (auto centre = MailBoxCenter::Instance()) centre->CollectAllReward();
}

void MailBoxView::CloseView() {
    // The fade lasts closeSeconds and taps can still arrive during it; closing is not reset, so
    // Disappear starts once.
    if (closing) return;
    closing = true;
    frame::GUIView::Disappear(node(), closeSeconds, true, engine::Ease::Linear, true);
}

} // namespace progression
