/*
 * Puts tournament values into the scene: a side bar, a four-row list around the player, a top
 * five, a prize ladder and the result view between tournaments. The side bar, list and top five
 * draw what their callers pass in, while the ladder keeps the first prize and top-five prizes it
 * worked out. The result view also works through stored keys: it reads the countdown key as a
 * count still running, and that key's presence at destruction decides whether the final rank is
 * kept and the player's standing reset. Unset text references are skipped.
 */
#include "progression/tournament/tournament_views.h"

#include "engine/timing/tween_node.h"
#include "frame/gui_persistence_data.h"
#include "frame/language_service.h"
#include "frame/popups/gui_view.h"
#include "progression/mailbox/mail_box_item.h"
#include "progression/mailbox/main_box_access.h"
#include "progression/tournament/tournament.h"
#include "toolkit/numbers/number_text.h"

#include <algorithm>
#include <cstdio>

namespace progression {

using frame::GUIPersistenceData;

namespace {
constexpr engine::Color playerGreen{0.45f, 1, 0.35f, 1};
constexpr engine::Color npcWhite{1, 1, 1, 1};

void show(const engine::Ref<engine::Text>& text, bool on) {
    if (text) text->owner().setActive(on);
}
} // namespace

void TournamentSideBar::updatePayoutLine(int total, int lastCanPay) {
    // With 200 paid places of 320 the fill is 0.625, and on a 400-high bar the label below moves
    // to 150. An empty tournament gives 0 instead of a division by zero.
    const float fill = total > 0 ? float(lastCanPay) / float(total) : 0;
    if (payoutLine) payoutLine->fill.amount = fill;
    if (lastCanPayout) lastCanPayout->setText(std::to_string(lastCanPay));
    if (lstCanPayRt) engine::tween::anchorPosY(lstCanPayRt, barHeight * (1 - fill), 0.5f);
}

void TournamentSideBar::updateUserAvatorViewPosition(int total, int cur) {
    if (!userAvatorView || total <= 0) return;
    // Uses the payout label's scale, so a player at place 200 of 320 also lands at 150, level with
    // it. A place past the total is clamped to the foot of the bar, at 0.
    const float y = float(total - std::min(total, cur)) / float(total) * barHeight;
    engine::tween::anchorPosY(userAvatorView, y, 0.5f);
}

void TournamentSideBar::updateUserProcessText(int cur, std::int64_t userGet) {
    if (!userProcessText) return;
    // Without a win there is no place to tell, so `cur` is ignored and the invitation to play is
    // shown.
    userProcessText->setText(userGet <= 0 ? frame::Language::LanguageService::Instance().GetStringByKey(
                                                "tournament_side_place", defaultProcessWord)
                                          : placeWord(cur));
}

void TournamentSideBar::ResetSideBar() {
    updatePayoutLine(320, 200);
    updateUserProcessText(0, 0);
    updateUserAvatorViewPosition(320, 320);
}

// `win` is the amount shown; `winNumber` only decides whether the player's own row counts as
// ranked. NPC rows pass 0 for it and still show their place.
void TournamentListItem::setTextView(int rank, std::int64_t win, bool isUser, std::int64_t winNumber) {
    show(userNotRank, false);
    show(YouText, isUser);
    if (isUser && winNumber <= 0) {
        show(rankText, false);
        show(winText, false);
        show(userNotRank, true);
        if (rankText) rankText->setColor(playerGreen);
        return;
    }
    // Rows are reused, so these bring back what an earlier unranked call hid.
    show(rankText, true);
    show(winText, true);
    if (rankText) {
        rankText->setText(std::to_string(rank));
        rankText->setColor(isUser ? playerGreen : npcWhite);
    }
    if (winText) winText->setText(FormatNumber(win));
}

void TournamentList::updateList(const std::vector<std::int64_t>& charts, int rank, std::int64_t realUserGet,
                                int totalPlayer) {
    if (charts.empty()) return;
    // The player is one of the entrants, so n is the number of NPCs and n + 1 the last place.
    const int n = totalPlayer - 1;
    const auto places = listPlaces(rank, n);
    for (std::size_t row = 0; row < 4 && row < listItem.size(); ++row) {
        auto item = listItem[row];
        if (!item) continue;
        const int place = places[row];
        if (place == std::min(rank, n + 1)) {
            if (rank <= n && rank >= 3 && realUserGet <= 0) continue;
            item->setTextView(rank, realUserGet, true, realUserGet);
            continue;
        }
        // Above the player the k-th NPC from the top holds place k; below, place k belongs to the
        // (k - 1)-th, since the player takes one place.
        const int index = place < rank ? n - place : n + 1 - place;
        // With n = 320 and the player at 100, place 99 reads index 221 and place 101 reads index
        // 220: neighbours in `charts`, which must run from the lowest win to the highest. A place
        // outside the table leaves its row unchanged.
        if (index < 0 || index >= int(charts.size())) continue;
        item->setTextView(place, charts[std::size_t(index)], false, 0);
    }
}

void TournamentTOP::onStart() {
    for (std::size_t k = 0; k < topItems.size(); ++k)
        if (topItems[k] && topItems[k]->rankIndex) topItems[k]->rankIndex->setText(std::to_string(k + 1));
}

void TournamentTOP::updateTopItems(const std::vector<std::int64_t>& charts, std::int64_t realUserGet,
                                   const std::array<float, 5>& topFivePrize,
                                   const std::map<std::int64_t, std::string>& playerID) {
    const auto& texts = frame::Language::LanguageService::Instance();
    const auto winFormat = texts.GetStringByKey("tournament_top_win", "win:{0}");
    const auto prizeFormat = texts.GetStringByKey("tournament_top_prize", "prize:{0}");
    const auto you = texts.GetStringByKey("tournament_you", "YOU");
    const auto entries = topFive(charts, realUserGet);
    for (std::size_t k = 0; k < topItems.size(); ++k) {
        auto item = topItems[k];
        if (!item) continue;
        const auto& entry = entries[k];
        using frame::Language::LanguageService;
        if (item->winText)
            item->winText->setText(LanguageService::formatOne(winFormat, FormatNumber(entry.score)));
        if (item->prizesText)
            item->prizesText->setText(
                LanguageService::formatOne(prizeFormat, FormatNumber(std::int64_t(topFivePrize[k]))));
        if (item->username) {
            // Names are keyed by score. The player's entry skips the search by taking end(), so it
            // shows the "you" word even when an NPC's score is the same.
            auto name = entry.player ? playerID.end() : playerID.find(entry.score);
            item->username->setText(name == playerID.end() ? you : name->second);
        }
    }
}

void TournamentPrizeItem::SetText(const std::string& rank, float prize) {
    if (RANKText) RANKText->setText(rank);
    // The cast drops the fraction: 1234.9 is shown as 1,234 coins in whole digits.
    if (PRIZEText) PRIZEText->setText(toolkit::groupedDigits(std::int64_t(prize)));
}

void TournamentPrize::onStart() {
    labelRows();
}

void TournamentPrize::labelRows() {
    for (std::size_t k = 0; k < prizeItems.size(); ++k)
        if (prizeItems[k] && prizeItems[k]->RANKText)
            prizeItems[k]->RANKText->setText(PrizeLadder::bandLabel(int(k)));
}

void TournamentPrize::updateItemPrize(std::int64_t pool) {
    // The ladder may be updated while its page has never been shown.
    labelRows();
    if (TotalPrizePoolText) TotalPrizePoolText->setText(toolkit::groupedDigits(pool));
    // Must come before the loop: each row's prize is this first prize times the row's cumulative
    // ratio.
    firstWon = ladder.firstWon(pool);
    for (std::size_t k = 0; k < prizeItems.size(); ++k)
        if (prizeItems[k] && prizeItems[k]->PRIZEText)
            prizeItems[k]->PRIZEText->setText(
                toolkit::groupedDigits(std::int64_t(firstWon * ladder.cumulative[k])));
    topFivePrize = ladder.topFivePrize(pool);
}

void TournamentResult::onAwake() {
    if (DigitalSprite.empty()) DigitalSprite = engine::resources(world()).sprites(digitSprites);
}

void TournamentResult::PrepareUI(bool ranked) {
    if (win) win->setActive(ranked);
    if (nowin) nowin->setActive(!ranked);
}

void TournamentResult::UpdateUserResult(int rank, int total) {
    // A stored rank wins over the argument. onDestroy stores it when the view is left during the
    // count, after which the current rank is reset and could no longer tell the result.
    if (GUIPersistenceData::HasKey(LastResultRankKey))
        rank = GUIPersistenceData::GetInt(LastResultRankKey, Tournament::resetRank);
    updateUserRank(rank, total);
}

void TournamentResult::updateUserRank(int rank, int total) {
    if (rank < total) PrepareUI(true);
    const auto digits = std::to_string(std::max(rank, 0));
    // The number is set flush right in the images: with four of them, rank 57 turns the first two
    // off and puts 5 and 7 in the last two. A number longer than the array keeps its last digits.
    const int used = std::min(int(digits.size()), int(RankDigitArray.size()));
    const int first = int(RankDigitArray.size()) - used;
    for (int i = 0; i < int(RankDigitArray.size()); ++i) {
        auto image = RankDigitArray[std::size_t(i)];
        if (!image) continue;
        if (i < first) {
            image->setEnabled(false);
            continue;
        }
        image->setEnabled(true);
        const int digit = digits[digits.size() - std::size_t(used) + std::size_t(i - first)] - '0';
        if (digit < int(DigitalSprite.size())) image->sprite = DigitalSprite[std::size_t(digit)];
        const float w = image->owner().size().x;
        // Centres the digits in use around x = 0: two stand at -0.5 and +0.5 widths, three at -1,
        // 0 and +1. The height is left as laid out.
        image->owner().setAnchoredPosition(
            {(float(i - first) - float(used - 1) / 2) * w, image->owner().anchoredPosition().y});
    }
}

void TournamentResult::userRewards(int prize) {
    if (haveRewardObject) haveRewardObject->setActive(prize > 0);
}

engine::Ref<toolkit::GUICountDown> TournamentResult::stopWatch() {
    // Made on first use and then shared, so the callbacks are set once. Both capture `this`, which
    // is why onDestroy takes them off again.
    if (sw_) return sw_;
    sw_ = owner().add<toolkit::GUICountDown>();
    sw_->UpdateAction = [this](std::int64_t m, std::int64_t s) {
        if (!nextTournamentTimeText) return;
        char text[64];
        // Pads to two digits, as in 05:07; from 100 minutes on the first part simply grows wider.
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(m),
                      static_cast<long long>(s));
        nextTournamentTimeText->setText(text);
    };
    sw_->FinishCountDownAction = [this] { CountDownComplete(); };
    return sw_;
}

void TournamentResult::CountDownComplete() {
    // The key goes before the event runs: if a listener destroys this view, onDestroy must not
    // take the finished count for one left midway.
    GUIPersistenceData::DeleteKey(ResultCountDownKEY);
    countDownEndEvent.run();
}

void TournamentResult::OpenMailBox() {
    if (frame::GUIView::ContainView(MainBoxAccess::mailBoxTemplate)) return;
    auto shown = frame::GUIView::Display("Canvas", MainBoxAccess::mailBoxTemplate, 0.25f, true,
                                         engine::Ease::OutBack, false, false);
    // Registered under the same template that the check above asks for, so a second tap opens no
    // second mailbox.
    if (shown) frame::GUIView::AddSubview(MainBoxAccess::mailBoxTemplate, shown);
}

void TournamentResult::onDisable() {
    if (sw_) sw_->cancelInvoke();
    showSideBar(true);
}

void TournamentResult::showSideBar(bool shown) {
    // Works through the group and leaves the bar's node active; besides the alpha, both input
    // flags must change, or an unseen bar could still take taps.
    if (!sideBarGroup) return;
    sideBarGroup->alpha = shown ? 1.f : 0.f;
    sideBarGroup->interactable = sideBarGroup->blocksRaycasts = shown;
}

void TournamentResult::onDestroy() {
    if (sw_) {
        sw_->UpdateAction = nullptr;
        sw_->FinishCountDownAction = nullptr;
    }
    countDownEndEvent.clear();
    // No key means that the count ended or none was stored, so there is nothing to carry over.
    if (!GUIPersistenceData::HasKey(ResultCountDownKEY)) return;
    GUIPersistenceData::DeleteKey(ResultCountDownKEY);
    // The result was left while it counted down: the next visit shows the same rank until the next
    // tournament, and the persistent instance starts from nothing.
    if (!GUIPersistenceData::HasKey(LastResultRankKey))
        GUIPersistenceData::SetInt(
            LastResultRankKey, GUIPersistenceData::GetInt(Tournament::userCurRanKey, Tournament::resetRank));
    // Reset only after the rank was copied above. If the view is left midway again, the stored
    // last rank already exists, so this reset value never overwrites it.
    GUIPersistenceData::SetLong(Tournament::userCurGetKey, 0);
    GUIPersistenceData::SetInt(Tournament::userCurRanKey, Tournament::resetRank);
    if (auto root = frame::findServiceRoot())
        if (auto persistent = root->get<Tournament>()) persistent->field->clearForNextVisit();
}

} // namespace progression
