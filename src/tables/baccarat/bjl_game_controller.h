#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/text.h"
#include "tables/baccarat/bet_rules.h"
#include "tables/baccarat/bjl_bet_info.h"
#include "tables/common/table_controller.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tables {

class BJLBetButton;
class BJLMoveTrigger;
class CardAera;
class Deck;

// The baccarat table, on the scene node "GameController" beside its `Deck`.
//
// A round: the deal button takes the total stake, four cards drop into the two card areas, the
// third-card rule may add one to either side, the hand is decided, recorded on the score roads and
// paid, the chips fly away and a new shoe is made. The controller also keeps the bet board: the
// chips in play (`AllTriggers`), their bets (`AllBetList`, kept after a round for a repeat), the
// limits, clean and repeat.
//
// Touch (`canTouchUI`) is one switch for the whole table. It is off from an accepted deal until the
// round has closed, while a message or the road view is up, during the 0.7 s of a clean or a
// repeat, and while a page is shown. Nothing turns it back on before the round closes: not a page
// going away, not a closed view, not the chips' departure at the payout. So bets cannot change once
// the stake is taken, and a second deal cannot start over a running one.
class BJLGameController : public TableController<BJLGameController> {
public:
    // ---- scene references ----
    std::array<engine::Ref<engine::Node>, area::count> ResultHighlightMasks;
    engine::Ref<engine::Node> WarningView, OutOfMoneyView, NotBetYetView;
    engine::Ref<engine::Node> RoadView;
    // The chip layer: every chip position is a local point of this node.
    engine::Ref<engine::Node> canvasRect;
    engine::Ref<CardAera> PlayerCardsAera, BankerCardsAera;
    engine::Ref<engine::Text> ResultText;
    std::string ResultDisplayTemplate;
    std::string triggleTemplate;
    std::string cardTemplate;
    engine::Vec2 FailPoint{0, 500};
    engine::Vec2 WinPoint{0, -500};

    // ---- state ----
    engine::Ref<BJLBetButton> selectBetButton;
    bool didCleanLastPoker = true;
    std::int64_t moneyCanGet = 0;
    std::vector<int> deck;
    std::vector<int> result;
    std::vector<std::shared_ptr<BJLBetInfo>> AllBetList;

    // Where chips go when they leave the table outside a payout.
    static constexpr engine::Vec2 chipHome{0, -520};
    static constexpr float chipScale = 0.65f;

    // ---- round ----
    void TryToPlayGame();
    void ContinueAnyway();
    void BackToBet();
    void DismissView(engine::Ref<engine::Node> view);
    void ShowRoadView();
    bool roundRunning() const { return touch_.round; }

    // ---- bet board ----
    void AddBet(const std::shared_ptr<BJLBetInfo>& bet);
    void RemoveBet(const std::shared_ptr<BJLBetInfo>& bet);
    void AddTrigger(engine::Ref<engine::Node> chip);
    void RemoveTrigger(engine::Ref<engine::Node> chip);
    bool CanBetThisAera(const BJLBetInfo& bet) const;
    // Whether a chip may move onto another area while it plays: only the player-or-banker rule can
    // refuse it, judged without the chip's own bet.
    bool CanMoveBetTo(const BJLBetInfo& bet, int newArea) const;
    void CleanTrigger();
    void CleanOrRepeat();
    void BetByPress(int betArea);
    bool holdsBet(const BJLBetInfo& bet) const;

    // The value a new chip of this button carries now: an all-in chip takes the coins not yet bet.
    std::int64_t chipValue(const BJLBetButton& button) const;
    // A chip from the template under the chip layer at a layer point, held or placed.
    engine::Ref<BJLMoveTrigger> makeChip(engine::Vec2 at, std::int64_t value, engine::SpritePtr face,
                                         bool held);
    // Whether a chip lies within pick-up distance of a chip-layer point.
    bool chipNear(engine::Vec2 layerPoint) const;
    // The pointer's point on the chip layer.
    bool pointerOnLayer(engine::Vec2 screenPoint, engine::Vec2& layerPoint) const;

    // Timeline of a round, in seconds.
    static constexpr float sweepOffset = 0.5f;
    static constexpr float dealStep = 0.3f;

protected:
    void onAwake() override;
    void onStart() override;
    std::string betLabel(std::int64_t value) const override;
    std::string winLabel(std::int64_t value) const override;
    bool viewOpen() const override;

private:
    void PlayGame();
    engine::Routine dealCard(float delay, int index);
    engine::Routine playRound(float plus);
    void CheckGameResult();
    void CheckHowMuchIWin();
    // What the bets on the table return from `outcome`, stakes included.
    std::int64_t returnOf(const HandOutcome& outcome) const;
    void showResultBanner();
    void repeatBets();

    engine::Ref<Deck> deck_;
    // The payout's play was a fifth one of the shared spin counter: the close tries an interstitial.
    bool interstitialDue_ = false;
    HandOutcome outcome_;
};

} // namespace tables
