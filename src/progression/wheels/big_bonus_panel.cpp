/*
 * Runs the mega-bonus wheel's panel from opening to closing, and settles a wheel whose spin never
 * came. Activation rearms the single spin, takeSpin uses it up, and the later steps record the
 * collection time, report the prize and shrink the panel away. The settling path is static and
 * needs no panel, so it draws, records and reports by itself.
 */
#include "progression/wheels/big_bonus_panel.h"

#include "commerce/analytics/stastics_reporter.h"
#include "engine/timing/tween_node.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "platform/services_bundle.h"
#include "progression/wheels/bonus_xml.h"
#include "toolkit/util/random_controller.h"

namespace progression {

void BigBonusPanel::holdShown() {
    frame::OwedCoins(round).holdFeature("shown");
}

std::int64_t BigBonusPanel::settleHeldWheel(std::string_view, engine::Random&) {
    // The same draw as the spin's own: the wheel's table by the game's weighted ranking.
    auto table = BonusXML::getInstance();
    const int top =
        toolkit::RandomController::GetInstance()->GetRanking(table->GetProbabilityAll(BonusXML::turntable));
    // The drawn ranking is used as the record's `top` key, and `name` holds the prize in coins. A
    // key absent from the table gives 0.
    const auto prize = table->GetTopInfo(top, BonusXML::turntable).name;
    // What the spin itself records besides its prize: the gift's collection time and the report.
    ::frame::PlayerData::Instance()->SetLastCollectTimeBonusDateTime(platform::services().clock->now());
    commerce::StasticsReporter::reportReward(std::string(commerce::StasticsReporter::MageBonus) + "5", prize);
    return prize;
}

void BigBonusPanel::onEnable() {
    spun_ = false;
    // The table outlives a hide, so it is loaded just once.
    if (mArea.empty()) loadTable();
    if (spinButton) spinButton->setActive(true);
    if (rewardText) rewardText->owner().setActive(false);
    if (zhuanpan) zhuanpan->setLocalEulerAngles({0, 0, 0});
    // "BigBonusShowAnimation".
    if (face) {
        face->setLocalScale(0.3f);
        engine::tween::scale(face, 1.f, 0.4f).ease(engine::Ease::OutBack);
    }
}

bool BigBonusPanel::takeSpin() {
    // Only the first call after an activation gets true.
    if (spun_) return false;
    spun_ = true;
    return true;
}

void BigBonusPanel::afterSpinStarts() {
    if (spinButton) spinButton->setActive(false);
    ::frame::PlayerData::Instance()->SetLastCollectTimeBonusDateTime(platform::services().clock->now());
}

void BigBonusPanel::afterPaid() {
    commerce::StasticsReporter::reportReward(std::string(commerce::StasticsReporter::MageBonus) + "5",
                                             selectData.name);
}

void BigBonusPanel::endStep() {
    if (!face) {
        Hide();
        return;
    }
    engine::tween::scale(face, 0.f, 0.35f).ease(engine::Ease::InBack).onComplete([this] { Hide(); });
}

void BigBonusPanel::Hide() {
    owner().setActive(false);
    // The closing tween leaves the face at scale 0; this puts it back to full size for the next
    // opening.
    if (face) face->setLocalScale(1);
}

} // namespace progression
