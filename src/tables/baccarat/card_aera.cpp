/*
 * Keeps one side's hand and moves its pictures. `AddCard` starts a routine that waits, places the
 * card by how many have already landed and then stores it; from the second card on it also
 * rescores the hand and starts a flip. The total appears only once `ShowText` is called, and
 * `resetToNothing` empties the area for the next deal.
 */
#include "tables/baccarat/card_aera.h"

#include "engine/assets/resources.h"
#include "engine/scene/animator.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "tables/baccarat/bjl_game_controller.h"
#include "tables/baccarat/card_image.h"
#include "tables/baccarat/hand_rules.h"
#include "tables/common/table_sounds.h"

#include <string>

namespace tables {

void CardAera::AddCard(Card card, float delay) {
    run(drop(card, delay));
}

engine::Routine CardAera::drop(Card card, float delay) {
    co_await engine::wait(delay);
    engine::Vec2 place;
    // Counted after the wait and before this card is stored: with 0 cards x is 104 * 0 - 52 = -52,
    // with 1 it is 52, and with 2 the earlier pair shifts to make room.
    if (cards.size() == 2) {
        for (std::size_t i = 0; i < CardObjects.size(); ++i)
            engine::tween::anchorPos(CardObjects[i], {72.f * float(i) - 72.f, 0}, 0.3f).delay(0.1f);
        place = {72, 0};
    } else {
        place = {104.f * float(cards.size()) - 52.f, 0};
    }
    auto table = BJLGameController::Instance();
    engine::Ref<engine::Node> picture;
    if (table && !table->cardTemplate.empty())
        picture = engine::resources(world()).instantiate(table->cardTemplate, node());
    if (picture) {
        picture->setLocalScale(1);
        if (auto image = picture->get<CardImage>()) image->CardToShow = card;
        picture->setAnchoredPosition(dealStart());
        engine::tween::anchorPos(picture, place, 0.5f).delay(0.1f);
        engine::tween::rotate(picture, {0, 0, 0}, 0.5f);
        playTableSound(world(), cardDealSound);
    }
    cards.push_back(card);
    // Pushed even when no picture was made, so entry i still belongs to card i.
    CardObjects.push_back(picture);
    if (cards.size() == 2) CheckIfPair();
    if (cards.size() > 1) {
        run(flipAfter(1));
        CalculateScore();
    }
}

engine::Routine CardAera::flipAfter(float delay) {
    co_await engine::wait(delay);
    playTableSound(world(), cardFlipSound);
    // Covers the whole hand, so the first two cards turn together; a third card's flip merely
    // enables their animators again.
    for (auto& picture : CardObjects)
        if (picture)
            if (auto animator = picture->getInChildren<engine::Animator>(true)) animator->setEnabled(true);
}

int CardAera::CalculateScore() {
    score_ = handTotal(cards);
    return score_;
}

void CardAera::CheckIfPair() {
    isPair = tables::isPair(cards);
}

engine::Ref<engine::Node> CardAera::scoreShown() const {
    if (scoreBadge) return scoreBadge;
    return scoreText ? scoreText->node() : engine::Ref<engine::Node>();
}

void CardAera::ShowText() {
    if (!scoreText) return;
    scoreText->setText(std::to_string(score_));
    if (auto shown = scoreShown()) shown->setActive(true);
}

void CardAera::HideText() {
    if (auto shown = scoreShown()) shown->setActive(false);
}

void CardAera::resetToNothing() {
    isPair = false;
    cards.clear();
    for (auto& picture : CardObjects) {
        if (!picture) continue;
        engine::tween::anchorPos(picture, sweepTarget(), 0.45f).delay(0.1f);
        // The sweep ends after 0.1 + 0.45 = 0.55 s, so the picture is gone just after it arrives.
        picture->destroy(0.6f);
    }
    CardObjects.clear();
    score_ = 0;
    HideText();
}

// A third card repeats the pair test, but that reads only the first two cards, so the flag keeps
// its value.
void CardAera::MoniAddCard(Card card) {
    cards.push_back(card);
    if (cards.size() > 1) {
        CalculateScore();
        CheckIfPair();
    }
}

void CardAera::MoniClear() {
    cards.clear();
    score_ = 0;
}

} // namespace tables
