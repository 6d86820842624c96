/*
 * Runs the table from the first chip to the payout. AddTrigger and AddBet record the chips and
 * their bets; PlayGame debits the sum and starts playRound, a timed routine that deals, settles,
 * sends the chips off and sets up the shoe again. Bets outlive their chips: a filled AllBetList
 * beside an empty AllTriggers means a past board kept for a repeat, and several methods test for
 * just that. canTouchUI and touch_.round keep presses out while a view is open or a hand is
 * running.
 */
#include "tables/baccarat/bjl_game_controller.h"

#include "commerce/ads/admob_controller.h"
#include "commerce/analytics/flurry_manager.h"
#include "engine/assets/resources.h"
#include "engine/scene/animator.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_system.h"
#include "frame/language_service.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "frame/ui_switch_manager.h"
#include "progression/tasks/task_center.h"
#include "tables/baccarat/bjl_bet_button.h"
#include "tables/baccarat/bjl_bet_panel_setting.h"
#include "tables/baccarat/bjl_move_trigger.h"
#include "tables/baccarat/card_aera.h"
#include "tables/baccarat/deck.h"
#include "tables/baccarat/hand_rules.h"
#include "tables/baccarat/road_paper.h"
#include "tables/common/table_round.h"
#include "tables/common/table_sounds.h"

#include <algorithm>

namespace tables {

using engine::Ref;
using engine::Vec2;

void BJLGameController::onAwake() {
    deck_ = get<Deck>();
}

void BJLGameController::onStart() {
    if (deck_) {
        deck_->initDeck();
        deck = deck_->deck;
    }
    if (PlayerCardsAera) PlayerCardsAera->isPlayer = true;
    if (BankerCardsAera) BankerCardsAera->isPlayer = false;
    startTable(BJLBetPanelSetting::BetButtonInfo().back(), true);
}

// ---- touch ----

bool BJLGameController::viewOpen() const {
    auto shown = [](const Ref<engine::Node>& view) { return view && view->activeSelf(); };
    return shown(WarningView) || shown(OutOfMoneyView) || shown(NotBetYetView) || shown(RoadView);
}

void BJLGameController::DismissView(Ref<engine::Node> view) {
    closeView(view);
}

void BJLGameController::BackToBet() {
    DismissView(WarningView);
}

void BJLGameController::ShowRoadView() {
    if (!canTouchUI || !RoadView) return;
    canTouchUI = false;
    RoadView->setActive(true);
}

// ---- labels ----

std::string BJLGameController::betLabel(std::int64_t value) const {
    return localized("Bet:") + amountText(value);
}

std::string BJLGameController::winLabel(std::int64_t value) const {
    return localized("WIN") + amountText(value);
}

// ---- round ----

void BJLGameController::TryToPlayGame() {
    if (!canTouchUI || touch_.round) return;
    if (AllTriggers.empty()) {
        if (NotBetYetView) NotBetYetView->setActive(true);
        canTouchUI = false;
        return;
    }
    // Placing a chip takes nothing from the balance, so the whole sum is tested again here, just
    // before PlayGame debits it.
    if (frame::PlayerData::Instance()->Money() >= totalBet_) {
        PlayGame();
        return;
    }
    commerce::FlurryManager::FlurryLog("[Game]BaccaratMoneyNotEnough_1.0");
    if (OutOfMoneyView) OutOfMoneyView->setActive(true);
    canTouchUI = false;
}

void BJLGameController::ContinueAnyway() {
    if (WarningView) WarningView->setActive(false);
    // If a round is already running or no chips are left, the answer to the warning only gives
    // touch back and nothing is debited.
    if (touch_.round || AllTriggers.empty()) {
        allowTouch();
        return;
    }
    PlayGame();
}

void BJLGameController::PlayGame() {
    for (auto& mask : ResultHighlightMasks)
        if (mask) mask->setActive(false);
    TotalWin(0);
    frame::PlayerData::Instance()->debit(totalBet_, frame::CoinReason::Bet);
    // The shoe decides the hand now; its return is owed until the payout.
    if (deck.size() >= std::size_t(bankerThirdSlot + 1)) {
        // The shoe stays as it is until the end of playRound, which deals from the same slots, so
        // the sum owed here and the later payout rest on the same cards.
        const auto hand = dealHand(deck);
        frame::OwedCoins(baccaratRound)
            .owe(returnOf(decideHand(hand.playerTotal(), hand.bankerTotal(), isPair(hand.playerCards()),
                                     isPair(hand.bankerCards()))));
    }
    if (auto centre = progression::TaskCenter::getInstance()) centre->ToggleTask("playBaccarat", 1);
    canTouchUI = false;
    touch_.round = true;
    float plus = 0;
    // The last hand's cards stay on view until the next deal. When they still lie there, they are
    // swept off first and every new card starts sweepOffset later.
    if (!didCleanLastPoker) {
        if (PlayerCardsAera) PlayerCardsAera->resetToNothing();
        if (BankerCardsAera) BankerCardsAera->resetToNothing();
        didCleanLastPoker = true;
        plus = sweepOffset;
    }
    CanClean(false);
    CanRepeat(true);
    result.clear();
    // Even slots go to the player and odd ones to the banker, so the cards alternate, each
    // starting dealStep after the one before.
    for (int i = 0; i < 4; ++i) {
        auto& side = i % 2 == 1 ? BankerCardsAera : PlayerCardsAera;
        side->AddCard(Card(deck[std::size_t(i)]), plus + dealStep * float(i));
    }
    run(playRound(plus));
}

// The steps depend on their order: the outcome is set before the payout reads it, the chips leave
// after the payout has given them a target, and touch returns last, once the shoe is ready for
// another hand.
engine::Routine BJLGameController::playRound(float plus) {
    // The fourth card drops at plus + 0.9 s; the totals show 1.7 s after it.
    co_await engine::wait(plus + dealStep * 3 + 1.7f);
    PlayerCardsAera->ShowText();
    BankerCardsAera->ShowText();
    co_await engine::wait(0.3f);

    Card playerThird(deck[playerThirdSlot]);
    // Asked before any third card is added, because both draws are decided from the two-card
    // totals. The player's third card is passed in even if it ends up not being drawn.
    auto draws =
        thirdCards(PlayerCardsAera->scoreCanGet(), BankerCardsAera->scoreCanGet(), playerThird.score);
    float endDelay = 0.4f;
    if (draws.player) PlayerCardsAera->AddCard(playerThird, 0.4f);
    if (draws.banker) BankerCardsAera->AddCard(Card(deck[bankerThirdSlot]), draws.player ? 1.75f : 0.4f);
    // The wait grows with the last card dealt. If both draw, the banker's card starts at 1.75 s
    // and the totals follow at 2.25 + 1 = 3.25 s; if neither draws, they follow at 1.4 s.
    if (draws.player && draws.banker)
        endDelay = 2.25f;
    else if (draws.banker)
        endDelay = 1.0f;
    else if (draws.player)
        endDelay = 0.7f;

    co_await engine::wait(endDelay + 1);
    PlayerCardsAera->ShowText();
    BankerCardsAera->ShowText();
    CheckGameResult();
    co_await engine::wait(0.5f);
    CheckHowMuchIWin();
    CanClean(false);
    CanRepeat(true);
    CleanTrigger();

    co_await engine::wait(0.4f);
    if (interstitialDue_) co_await interstitialBreak();
    co_await engine::wait(0.4f);
    if (deck_) {
        deck_->initDeck();
        deck = deck_->deck;
    }
    didCleanLastPoker = false;
    // Only the sum is zeroed. AllBetList keeps its bets, so the board can still be repeated.
    TotalBet(0);
    touch_.round = false;
    allowTouch();
}

void BJLGameController::CheckGameResult() {
    outcome_ = decideHand(PlayerCardsAera->scoreCanGet(), BankerCardsAera->scoreCanGet(),
                          PlayerCardsAera->isPair, BankerCardsAera->isPair);
    result = outcome_.result;
    if (ResultText) ResultText->setText(localized(outcome_.textKey));
    if (auto roads = RoadPaper::Instance()) roads->AddRecord(outcome_.recordCode);
}

void BJLGameController::CheckHowMuchIWin() {
    for (auto& bet : AllBetList) {
        bool won = outcome_.has(bet->selectNumbers);
        if (won) bet->Rate();
        // This sets where the chip is headed when CleanTrigger sends it off, so it has to happen
        // before that call.
        if (auto chip = bet->trigger) chip->originPos = won ? WinPoint : FailPoint;
    }
    moneyCanGet = returnOf(outcome_);
    TotalWin(moneyCanGet);
    if (auto centre = progression::TaskCenter::getInstance()) {
        // Only one side can win a hand, so at most one of these two lines counts towards the task.
        if (PlayerCardsAera->scoreCanGet() == 9 && outcome_.has(area::player)) centre->ToggleTask("win9", 1);
        if (BankerCardsAera->scoreCanGet() == 9 && outcome_.has(area::banker)) centre->ToggleTask("win9", 1);
    }
    // The answer is only stored here; playRound acts on it after the chips have been sent off, so
    // the break does not cut into the result.
    interstitialDue_ = payRound(baccaratRound, totalBet_, moneyCanGet,
                                {.win = "winBaccarat", .totalWin = "totalWinBaccarat"});
    if (moneyCanGet > 0) playTableSound(world(), payoutSound);
    showResultBanner();
    // Areas count from 1 and masks from 0: a tie with a banker pair gives areas 5 and 3 and lights
    // masks 4 and 2.
    for (int won : result)
        if (auto& mask = ResultHighlightMasks[std::size_t(won - 1)]) mask->setActive(true);
}

// Used at the deal for the sum owed and again at the payout. The two agree only while AllBetList
// stays unchanged in between, which is one reason touch is locked during a round.
std::int64_t BJLGameController::returnOf(const HandOutcome& outcome) const {
    std::vector<PlacedBet> placed;
    for (const auto& bet : AllBetList)
        placed.push_back({bet->selectNumbers, bet->betMoney});
    return roundReturn(placed, outcome);
}

void BJLGameController::showResultBanner() {
    if (ResultDisplayTemplate.empty() || !canvasRect) return;
    auto banner = engine::resources(world()).instantiate(ResultDisplayTemplate, canvasRect);
    if (!banner) return;
    banner->setLocalScale(1);
    if (auto label = banner->getInChildren<engine::Text>(true); label && ResultText)
        label->setText(ResultText->text());
    if (auto animator = banner->getInChildren<engine::Animator>(true)) animator->setEnabled(true);
    banner->destroy(1.5f);
}

// ---- bet board ----

bool BJLGameController::holdsBet(const BJLBetInfo& bet) const {
    // Compares addresses, not contents, so two chips of equal value on one area count as two bets.
    return std::any_of(AllBetList.begin(), AllBetList.end(), [&](const auto& b) { return b.get() == &bet; });
}

void BJLGameController::AddBet(const std::shared_ptr<BJLBetInfo>& bet) {
    // Adding a listed bet again changes nothing, so its coins are counted once. RemoveBet likewise
    // subtracts only a bet it finds in the list.
    if (holdsBet(*bet)) return;
    AllBetList.push_back(bet);
    TotalBet(totalBet_ + bet->betMoney);
}

void BJLGameController::RemoveBet(const std::shared_ptr<BJLBetInfo>& bet) {
    auto it = std::find(AllBetList.begin(), AllBetList.end(), bet);
    if (it == AllBetList.end()) return;
    AllBetList.erase(it);
    TotalBet(totalBet_ - bet->betMoney);
}

// For a new chip this must come before AddBet. The other way round, the first chip's own bet would
// sit in AllBetList with no trigger beside it, be taken for a leftover and be dropped.
void BJLGameController::AddTrigger(Ref<engine::Node> chip) {
    if (std::find(AllTriggers.begin(), AllTriggers.end(), chip) != AllTriggers.end()) return;
    if (AllTriggers.empty() && !AllBetList.empty()) {
        // The last round's bets, or those of a clean, were kept for a repeat; a new chip drops them.
        TotalBet(0);
        AllBetList.clear();
    }
    if (AllBetList.empty()) {
        CanClean(true);
        canRepeat = false;
    }
    AllTriggers.push_back(chip);
}

void BJLGameController::RemoveTrigger(Ref<engine::Node> chip) {
    std::erase(AllTriggers, chip);
}

namespace {

std::vector<int> areasOf(const std::vector<std::shared_ptr<BJLBetInfo>>& bets, const BJLBetInfo* except) {
    std::vector<int> areas;
    for (const auto& bet : bets)
        if (bet.get() != except) areas.push_back(bet->selectNumbers);
    return areas;
}

} // namespace

bool BJLGameController::CanBetThisAera(const BJLBetInfo& bet) const {
    BetRoom room{.totalBet = totalBet_, .maxBet = MaxBet, .coins = frame::PlayerData::Instance()->Money()};
    if (!fitsLimits(bet.betMoney, room)) return false;
    // Bets without chips belong to a past board, so last round's player bet does not stop a banker
    // chip now.
    bool stale = AllTriggers.empty() && !AllBetList.empty();
    return sideAllowed(bet.selectNumbers, areasOf(AllBetList, nullptr), stale);
}

bool BJLGameController::CanMoveBetTo(const BJLBetInfo& bet, int newArea) const {
    // A move leaves the sum as it was, so no limits are tested. The bet's own area is left out: a
    // lone player bet may move to banker, but not while a second player bet is down.
    return sideAllowed(newArea, areasOf(AllBetList, &bet), false);
}

// Sends the chips off but does not clear AllBetList. That leaves the state the repeat button
// builds from and AddTrigger recognises as leftovers.
void BJLGameController::CleanTrigger() {
    // Each chip's exit from its area removes it from AllTriggers at once, so walk a copy.
    auto chips = AllTriggers;
    for (auto& node : chips)
        if (node)
            if (auto chip = node->get<BJLMoveTrigger>()) chip->disappear(0.5f);
    AllTriggers.clear();
    run(settleBoard(false));
}

void BJLGameController::CleanOrRepeat() {
    if (!canTouchUI || touch_.round) return;
    if (canClean) {
        CleanTrigger();
        TotalBet(0);
        canClean = false;
    } else if (canRepeat) {
        repeatBets();
        canRepeat = false;
        run(settleBoard(true));
    } else {
        return;
    }
    // Reached only when a clean or a repeat has started; a press with nothing to do returns above
    // and leaves touch open.
    canTouchUI = false;
}

void BJLGameController::repeatBets() {
    TotalBet(0);
    // The list is emptied before any chip is made, so the returning bets are not mistaken for
    // leftovers and cleared. Each new chip is handed its old bet object, which keeps the area and
    // place it had.
    auto bets = std::move(AllBetList);
    AllBetList.clear();
    for (auto& bet : bets) {
        auto chip = makeChip(WinPoint, bet->betMoney, bet->betImage, false);
        if (!chip) continue;
        chip->flyInWith(bet);
    }
}

void BJLGameController::BetByPress(int betArea) {
    if (!selectBetButton || !canTouchUI || touch_.round) return;
    // A throwaway bet puts the question to the rules first, so a refused press makes no chip.
    BJLBetInfo probe;
    probe.betMoney = chipValue(*selectBetButton);
    probe.selectNumbers = betArea;
    if (!CanBetThisAera(probe)) return;
    Vec2 at;
    if (!pointerOnLayer(engine::ui(world()).pointerPosition(), at)) return;
    if (auto chip = makeChip(at, probe.betMoney, selectBetButton->sprite, false))
        chip->betInfo->selectNumbers = betArea;
}

std::int64_t BJLGameController::chipValue(const BJLBetButton& button) const {
    // Bets are debited only at the deal, so the coins already on the table are taken off here:
    // with 1000 coins and 300 bet, the chip is worth 700. At zero, fitsLimits refuses it.
    if (button.isAllInButton) return frame::PlayerData::Instance()->Money() - totalBet_;
    return button.Bets;
}

Ref<BJLMoveTrigger> BJLGameController::makeChip(Vec2 at, std::int64_t value, engine::SpritePtr face,
                                                bool held) {
    return instantiateChip<BJLMoveTrigger>(triggleTemplate, canvasRect, at, chipScale, value, std::move(face),
                                           held);
}

bool BJLGameController::pointerOnLayer(Vec2 screenPoint, Vec2& layerPoint) const {
    return canvasRect && engine::screenToLocal(*canvasRect, screenPoint, layerPoint);
}

bool BJLGameController::chipNear(Vec2 layerPoint) const {
    if (!canvasRect) return false;
    // Chips already on their way out are passed over, and a chip exactly pickUpDistance away still
    // counts as near.
    for (auto& child : canvasRect->children())
        if (auto chip = child->get<BJLMoveTrigger>(); chip && !chip->MarkAsMoveToDisappear) {
            auto p = child->anchoredPosition();
            if (glm::length(p - layerPoint) <= pickUpDistance) return true;
        }
    return false;
}

} // namespace tables
