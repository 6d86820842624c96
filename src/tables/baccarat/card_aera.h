#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/text.h"
#include "tables/baccarat/card.h"

#include <vector>

namespace tables {

// One side's card area on the baccarat table: the hand dealt to it, its total and pair flag as the
// cards land, and the pictures that fly in from the shoe, turn face up and are swept off before the
// next deal.
//
// Two cards lie at -52 and 52; a third moves them to -72 and 0 and lands at 72. The first card lies
// face down until a second after the second one arrived, then both turn; a third turns a second
// after it arrived.
class CardAera : public engine::Component {
public:
    bool isPlayer = false;
    std::vector<Card> cards;
    std::vector<engine::Ref<engine::Node>> CardObjects;
    bool isPair = false;
    engine::Ref<engine::Text> scoreText;
    // What shows with the total, such as a badge behind it; the label itself when unset.
    engine::Ref<engine::Node> scoreBadge;

    int scoreCanGet() const { return score_; }

    // Drops a card into the area after `delay` seconds of scaled time.
    void AddCard(Card card, float delay);
    int CalculateScore();
    void CheckIfPair();
    void ShowText();
    void HideText();
    void resetToNothing();
    // A hand without pictures.
    void MoniAddCard(Card card);
    void MoniClear();

    // Where the pictures come from and go, by side.
    engine::Vec2 dealStart() const { return isPlayer ? engine::Vec2{849, 267} : engine::Vec2{211, 267}; }
    engine::Vec2 sweepTarget() const { return isPlayer ? engine::Vec2{-500, 400} : engine::Vec2{-1000, 400}; }

private:
    engine::Ref<engine::Node> scoreShown() const;
    engine::Routine drop(Card card, float delay);
    engine::Routine flipAfter(float delay);
    int score_ = 0;
};

} // namespace tables
