#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/text.h"
#include "tables/baccarat/bet_rules.h"
#include "tables/baccarat/bjl_bet_info.h"
#include "tables/common/table_touch.h"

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
class BJLGameController : public engine::Component {
public:
    // ---- scene references ----
    std::array<engine::Ref<engine::Node>, area::count> ResultHighlightMasks;
    engine::Ref<engine::Node> WarningView, OutOfMoneyView, NotBetYetView;
    engine::Ref<engine::Node> RoadView;
    // The chip layer: every chip position is a local point of this node.
    engine::Ref<engine::Node> canvasRect;
    engine::Ref<engine::Text> cleanButtonTitle;
    engine::Ref<CardAera> PlayerCardsAera, BankerCardsAera;
    engine::Ref<engine::Text> ResultText;
    std::string ResultDisplayTemplate;
    std::string triggleTemplate;
    std::string cardTemplate;
    engine::Ref<engine::Text> totalBetText, totalWinText;
    engine::Vec2 FailPoint{0, 500};
    engine::Vec2 WinPoint{0, -500};

    // ---- state ----
    std::int64_t MaxBet = 0;
    engine::Ref<BJLBetButton> selectBetButton;
    bool didCleanLastPoker = true;
    std::int64_t moneyCanGet = 0;
    std::vector<int> deck;
    std::vector<int> result;
    bool canClean = false, canRepeat = false;
    std::vector<std::shared_ptr<BJLBetInfo>> AllBetList;
    std::vector<engine::Ref<engine::Node>> AllTriggers;
    // An interstitial of this table is on screen; the round waits for it to close.
    bool adPlaying = false;

    // The table accepts touches; and a chip on the table is being dragged.
    static inline bool canTouchUI = true;
    static inline bool AlreadySelectOne = false;

    // The controller of the scene's "GameController".
    static engine::Ref<BJLGameController> Instance();

    // Seconds between a clean, a repeat or the chips' departure and the board taking bets again.
    static constexpr float boardSettleSeconds = 0.7f;
    // Where chips go when they leave the table outside a payout.
    static constexpr engine::Vec2 chipHome{0, -520};
    static constexpr float chipScale = 0.65f;
    // Chips lift from within this distance of the pointer, in chip-layer units.
    static constexpr float pickUpDistance = 25;

    // ---- round ----
    void TryToPlayGame();
    void ContinueAnyway();
    void BackToBet();
    void DismissView(engine::Ref<engine::Node> view);
    void ShowRoadView();
    void DisableTouch();
    void EnableUI();
    void OnInterstitialEvent() { adPlaying = false; }
    // Shows an interstitial when one is ready; counts a miss otherwise.
    void TryShowAD();
    // Turns touch back on unless a round, a clean or repeat, or a view keeps it off.
    void allowTouch();
    bool roundRunning() const { return touch_.round; }

    std::int64_t TotalBet() const { return totalBet_; }
    void TotalBet(std::int64_t value);
    std::int64_t TotalWin() const { return totalWin_; }
    void TotalWin(std::int64_t value);
    bool CanClean() const { return canClean; }
    void CanClean(bool value);
    bool CanRepeat() const { return canRepeat; }
    void CanRepeat(bool value);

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
    void onDestroy() override;

private:
    void PlayGame();
    engine::Routine dealCard(float delay, int index);
    engine::Routine playRound(float plus);
    engine::Routine settleBoard(bool cleanAfter);
    void CheckGameResult();
    void CheckHowMuchIWin();
    void showResultBanner();
    void repeatBets();
    void relabelCleanButton(bool clean);
    std::string localized(const char* key) const;
    bool viewOpen() const;

    engine::Ref<Deck> deck_;
    std::int64_t totalBet_ = 0;
    std::int64_t totalWin_ = 0;
    TableTouch touch_;
    // The payout's play was a fifth one of the shared spin counter: the close tries an interstitial.
    bool interstitialDue_ = false;
    HandOutcome outcome_;
};

} // namespace tables
