/*
 * Keeps the mail badge in step with MailBoxCenter's count and opens the mailbox popup. It reads
 * the count once at start, then follows RewardListCntChangeAction until it is destroyed.
 * badgeShown remembers the last state, so the badge animates only when the count moves between
 * zero and nonzero.
 */
#include "progression/mailbox/main_box_access.h"

#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "frame/popups/gui_view.h"
#include "progression/mailbox/mail_box_center.h"

namespace progression {

void MainBoxAccess::onStart() {
    // Hidden at scale 0 matches badgeShown being false, so the first nonzero count pops the badge
    // in from nothing.
    if (redDot) {
        redDot->setActive(false);
        redDot->setLocalScale(0);
    }
    if (auto centre = MailBoxCenter::Instance()) {
        UpdateRedDot(centre->count());
        centre->RewardListCntChangeAction.add(this, &MainBoxAccess::UpdateRedDot);
    }
}

void MainBoxAccess::onDestroy() {
    if (auto centre = MailBoxCenter::Instance())
        centre->RewardListCntChangeAction.remove(this, &MainBoxAccess::UpdateRedDot);
}

void MainBoxAccess::UpdateRedDot(int unCollect) {
    if (!redDot) return;
    if (unCollect != 0) {
        if (unCollectRewardText)
            unCollectRewardText->setText(unCollect > 9 ? "9+" : std::to_string(unCollect));
        if (!badgeShown) {
            badgeShown = true;
            redDot->setActive(true);
            // A shrink still under way would hide the badge when it completes, so it is stopped
            // before the badge grows.
            engine::tween::killAll(redDot);
            engine::tween::scale(redDot, 1.f, badgeSeconds).ease(engine::Ease::OutBack);
        }
    } else if (badgeShown) {
        badgeShown = false;
        engine::tween::killAll(redDot);
        auto dot = redDot;
        engine::tween::scale(redDot, 0.f, badgeSeconds).onComplete([dot] { dot->setActive(false); });
    }
}

void MainBoxAccess::OpenMailBox() {
    // One mailbox at a time: two open views would both credit every collection.
    if (frame::GUIView::ContainView(mailBoxTemplate)) return;
    auto shown = frame::GUIView::Display("Canvas", mailBoxTemplate, openSeconds, true, engine::Ease::OutBack,
                                         false, false);
    // Recorded under the same name that the ContainView check above asks for.
    if (shown) frame::GUIView::AddSubview(mailBoxTemplate, shown);
}

} // namespace progression
