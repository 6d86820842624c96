/*
 * Runs the pirate pick bonus from the filling of the chests to the payment. onStart fixes the
 * layout, draws a reward for each chest, stores the board and starts the welcome and the idle
 * timer. Picks arrive as touch events that update the coins or the multiplier, count the pick and
 * then go through afterPick, which stores the progress or, on the last pick, the final debt. When
 * the bonus ends, control passes through showResult, Dismiss, reveal and ExitBonus to handBack,
 * which pays and returns the machine to play.
 */
#include "classic_scenes/pirate/bonus_pirate_ui.h"

#include "classic/bets/bet_controller.h"
#include "classic/bonus/bonus_manager.h"
#include "classic/config/symbol_manager.h"
#include "classic/machine/game_handler.h"
#include "classic/machine/round_debts.h"
#include "classic/machine/slot_machine.h"
#include "classic/rules/pick_bonus.h"
#include "classic/spin/spin_manager.h"
#include "classic/state/slot_state.h"
#include "classic_scenes/classic_text.h"
#include "classic_scenes/pirate/gui_guess_button.h"
#include "commerce/analytics/stastics_reporter.h"
#include "engine/timing/tween_node.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "toolkit/animation/graphic_tweens.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>

namespace classic {

namespace {

constexpr float counterSeconds = 0.5f;
constexpr float shadowStartScale = 2;
constexpr float shadowStartY = 39;
constexpr float shadowRiseY = -1;

void setAlpha(const engine::Ref<engine::Graphic>& graphic, float alpha) {
    if (!graphic) return;
    auto colour = graphic->color();
    colour.a = alpha;
    graphic->setColor(colour);
}

// The floating text of a counter change: it grows, the counter takes its new value, it rises and
// fades, and then it waits, reset, for the next change.
engine::Routine floatChange(engine::Ref<engine::Text> shadow, engine::Ref<engine::Node> rect,
                            engine::Ref<engine::Graphic> graphic, std::string text,
                            std::function<void()> grown, std::function<void()> reset) {
    // Missing parts are skipped but the waits stay, so the counter takes its new value after the
    // same half second either way. The scale goes from the resting 2 down to 1 in the first step,
    // and the height goes from 39 to -1 in the second.
    if (shadow) {
        shadow->node()->setActive(true);
        shadow->setText(text);
    }
    if (rect) engine::tween::scale(rect, 1.f, counterSeconds);
    co_await engine::wait(counterSeconds);
    if (grown) grown();
    if (rect) engine::tween::anchorPosY(rect, shadowRiseY, counterSeconds);
    co_await engine::wait(counterSeconds);
    if (graphic) toolkit::tweenAlpha(graphic, 0, counterSeconds);
    co_await engine::wait(counterSeconds);
    if (shadow) shadow->node()->setActive(false);
    if (rect) {
        rect->setLocalScale(shadowStartScale);
        rect->setAnchoredPosition({rect->anchoredPosition().x, shadowStartY});
    }
    // The fade left the alpha at 0; without this the next change would run through unseen.
    setAlpha(graphic, 1);
    if (reset) reset();
}

} // namespace

// The order matters. InitFromJson must come before initButtons, which reads the layout, and so
// must the bet and the reward scale, which go into the drawn rewards. holdBoard comes after both
// because it records those rewards. canTouch stays false until the welcome view opens the picking.
void BonusPirateUI::onStart() {
    canTouch = false;
    PlayerIsLeft = true;
    InitFromJson();
    engine::Ref<BonusPirateUI> self(this);
    GUIGuessButton::SpecialTouchEvent.add(self, &BonusPirateUI::SpecialTouch);
    GUIGuessButton::NormalTouchEvent.add(self, &BonusPirateUI::NormalTouch);
    OnWinCountChange.add(self, &BonusPirateUI::winCountChange);
    OnResultMultipleChange.add(self, &BonusPirateUI::multipleChange);
    OnUIDismiss.add(self, &BonusPirateUI::bonusEnd);
    subscribed_ = true;
    // With 100 per line on 20 lines the total bet is 2000.
    totalBet = BetController::StaticBetPerLine * BetController::StaticPlayedLines;
    rewardMultipiler = pickRewardScale(BonusManager::BonusLevl());
    initButtons();
    holdBoard();
    if (WelcomeView) run(welcome());
    // The idle time counts from the start of the screen, so the welcome takes up part of the first
    // 15 seconds.
    AutoCompleteCor = run(autoComplete());
    showHint();
}

// The touch events belong to the GUIGuessButton class and not to one screen, so they outlive this
// one and its handlers must be taken off. A screen destroyed before onStart has none to remove.
void BonusPirateUI::onDestroy() {
    if (!subscribed_) return;
    GUIGuessButton::SpecialTouchEvent.remove(this, &BonusPirateUI::SpecialTouch);
    GUIGuessButton::NormalTouchEvent.remove(this, &BonusPirateUI::NormalTouch);
    OnWinCountChange.remove(this, &BonusPirateUI::winCountChange);
    OnResultMultipleChange.remove(this, &BonusPirateUI::multipleChange);
    OnUIDismiss.remove(this, &BonusPirateUI::bonusEnd);
}

// The screen's current fields go in as its own layout, and the machine's record goes in when the
// loaded wheel is of the pirate kind, otherwise null. The outcome overwrites all five fields,
// which initButtons reads back.
void BonusPirateUI::InitFromJson() {
    PickBonusLayout own{stopTargets, rewards, minMul, maxMul, mulTipleArray};
    auto symbols = SymbolManager::Instance();
    const bool record =
        symbols && symbols->loaded() && symbols->selectedWheel.kind == WheelKind::PirateSpinWheel;
    const auto layout = pickBonusLayout(record ? &symbols->selectedWheel.bonusDetail : nullptr,
                                        int(AllGuessButton.size()), own, world().random());
    stopTargets = layout.picks;
    rewards = layout.rewards;
    minMul = layout.minMul;
    maxMul = layout.maxMul;
    mulTipleArray = layout.multipliers;
}

void BonusPirateUI::initButtons() {
    const PickBonusLayout layout{stopTargets, rewards, minMul, maxMul, mulTipleArray};
    auto& random = world().random();
    std::vector<std::size_t> unusedCovers;
    for (std::size_t i = 0; i < AllGuessButton.size(); ++i) {
        auto& item = AllGuessButton[i];
        if (!item) continue;
        item->parentUI = engine::Ref<GUIBonusUIScript>(this);
        // Each cover once while there are enough; then they are dealt again.
        if (unusedCovers.empty())
            for (std::size_t k = 0; k < MaskImageSprites.size(); ++k)
                unusedCovers.push_back(k);
        // Drawing an index from the unused list and erasing it deals covers without repeats: eight
        // covers serve eight chests once each. The upper bound of the range has to be exclusive,
        // as the result is used as an index. With no covers loaded the chests keep the sprites
        // they have.
        if (!unusedCovers.empty()) {
            const auto at = std::size_t(random.range(0, int(unusedCovers.size())));
            const auto& cover = MaskImageSprites[unusedCovers[at]];
            unusedCovers.erase(unusedCovers.begin() + std::ptrdiff_t(at));
            if (item->MaskImage) item->MaskImage->sprite = cover;
            if (item->MaskShadow) item->MaskShadow->sprite = cover;
        }
        item->clickEffect = {};
        // The kind is set before the reward is drawn, since the draw depends on it. A chest beyond
        // the end of rewards counts as a coin chest.
        item->isSpecial = i < rewards.size() && rewards[i] == 1;
        item->Reward(drawChestReward(layout, item->isSpecial, totalBet, rewardMultipiler, random));
    }
}

void BonusPirateUI::showHint() {
    if (!processText) return;
    if (lostCount >= stopTargets) {
        processText->setText("");
        return;
    }
    // With three picks allowed and one made, the number filled in is 2.
    processText->setText(classicText("PirateLeftSpotsTips", "pick {0} more spots",
                                     {fmt::format("<size=25>{}</size>", stopTargets - lostCount)}));
}

// Multipliers compound: a chest of 2 after one of 1.5 gives 3. The product and the pick count are
// both updated before afterPick, which reads them for the payout and the end of the bonus.
void BonusPirateUI::SpecialTouch(float reward) {
    ResultMultiple(resultMultiple * reward);
    LostCount(lostCount + 1);
    afterPick();
}

void BonusPirateUI::NormalTouch(float reward) {
    WinCount(winCount + chestCoins(reward));
    LostCount(lostCount + 1);
    afterPick();
}

// The bonus the spin held is held from here with its chests as filled, so that a cut before the last
// pick has the picks made counted and only the rest drawn (`settleHeldBonus`).
void BonusPirateUI::holdBoard() {
    frame::OwedCoins debt(pickBonusRound);
    held_ = readHeldBonus(debt.heldFeature());
    // Without a held bonus held_ stays empty, and afterPick then stores no progress between picks.
    if (!held_) return;
    held_->board = {stopTargets, {}, {}, {}};
    // Missing chests are skipped, so a position on the board counts existing chests and may differ
    // from the index in AllGuessButton. afterPick has to count the same way.
    for (auto& item : AllGuessButton) {
        if (!item) continue;
        held_->board.kinds.push_back(item->isSpecial ? 1 : 0);
        held_->board.rewards.push_back(item->Reward());
    }
    debt.holdFeature(heldBonusText(*held_));
}

void BonusPirateUI::afterPick() {
    frame::OwedCoins debt(pickBonusRound);
    // The debt is recorded before the hold is released, so at no point between the two calls are
    // both absent.
    if (lostCount >= stopTargets) {
        // The last pick decides the payout, owed from here until the hand-back pays it; the bonus is
        // no longer to be played out.
        debt.owe(payout());
        debt.releaseFeature();
    } else if (held_) {
        // The chest just opened joins the board's opened ones, in the order the payout multiplies.
        int chest = 0;
        // Finds the new chest by comparing the clicked flags with the list of opened ones. With 2
        // and 5 opened, picking chest 0 gives 2, 5, 0, because it is appended and not sorted in.
        // This needs clicked to be set before the touch event arrives, or the chest would join the
        // list one pick late.
        for (auto& item : AllGuessButton) {
            if (!item) continue;
            if (item->clicked && std::ranges::count(held_->board.opened, chest) == 0)
                held_->board.opened.push_back(chest);
            ++chest;
        }
        debt.holdFeature(heldBonusText(*held_));
    }
    showHint();
    PlayerIsLeft = false;
}

// Replacing the routine restarts the full wait: a touch at 14 s moves the automatic picks from 15
// s to 29 s. The count goes into the report made on leaving.
void BonusPirateUI::TouchByUser() {
    ++userTouchCount;
    stopRoutine(AutoCompleteCor);
    AutoCompleteCor = run(autoComplete());
}

engine::Routine BonusPirateUI::welcome() {
    co_await engine::wait(welcomeDelaySeconds);
    if (WelcomeView) WelcomeView->setActive(true);
}

engine::Routine BonusPirateUI::autoComplete() {
    PlayerIsLeft = true;
    co_await engine::wait(autoCompleteSeconds);
    // The flag was set when the wait began and afterPick clears it, so a pick made during this
    // wait ends the routine here.
    if (!PlayerIsLeft) co_return;
    canTouch = false;
    auto& random = world().random();
    // The loop moves on through the touch handlers, which raise lostCount. The list is rebuilt for
    // each pick since the last one is now clicked, and an empty list ends the routine before a
    // random index is drawn from it.
    while (lostCount < stopTargets) {
        std::vector<engine::Ref<GUIGuessButton>> left;
        for (auto& item : AllGuessButton)
            if (item && !item->clicked) left.push_back(item);
        if (left.empty()) co_return;
        left[std::size_t(random.range(0, int(left.size())))]->ButtonClick(true);
        co_await engine::wait(autoPickSeconds);
    }
}

void BonusPirateUI::winCountChange() {
    run(countCoins());
}

void BonusPirateUI::multipleChange() {
    run(countMultiple());
}

engine::Routine BonusPirateUI::countCoins() {
    co_await engine::wait(counterSeconds);
    if (!winText) co_return;
    // Reads winCount when called and not when created, so the counter shows the sum as it stands
    // at that moment. It is run again at the reset, which brings the counter up to date with picks
    // made during the animation.
    auto showSum = [self = engine::Ref<BonusPirateUI>(this)] {
        if (self && self->winText) self->winText->setText(std::to_string(self->winCount));
    };
    co_await floatChange(winCountShadowText, winCountShadowRT, winTextGraphic, fmt::format("+{}", zengliang),
                         showSum, showSum);
}

engine::Routine BonusPirateUI::countMultiple() {
    co_await engine::wait(counterSeconds);
    if (!multipleText) co_return;
    auto showProduct = [self = engine::Ref<BonusPirateUI>(this)] {
        if (self && self->multipleText)
            self->multipleText->setText(fmt::format("x{:.1f}", self->resultMultiple));
    };
    co_await floatChange(mulShadowText, mulShadowRT, mulShadowGraphic, fmt::format("x{:.1f}", zengliangMul),
                         showProduct, nullptr);
}

// The idle timer is stopped along with the touches so that no automatic pick can follow the end.
void BonusPirateUI::bonusEnd() {
    canTouch = false;
    stopRoutine(AutoCompleteCor);
    run(showResult());
}

engine::Routine BonusPirateUI::showResult() {
    co_await engine::wait(0.5f);
    commerce::StasticsReporter::reportReward(commerce::StasticsReporter::Slot_build_in_bonus, payout());
    co_await engine::wait(showResultInterval);
    // The result panel calls Dismiss itself once it has been shown; without a panel the step is
    // taken here, so that the bonus still reaches its payment.
    if (ResultView)
        ResultView->setActive(true);
    else
        Dismiss();
}

// The debt, the report, the result panel and the payment all take their amount from here, which
// keeps them equal. Coins of 5000 at a multiplier of 3 pay 15000.
std::int64_t BonusPirateUI::payout() const {
    return pickBonusPayout(winCount, resultMultiple);
}

void BonusPirateUI::Dismiss() {
    if (alreadyDismiss) return;
    alreadyDismiss = true;
    run(reveal());
}

engine::Routine BonusPirateUI::reveal() {
    co_await engine::wait(0.5f);
    for (auto& item : AllGuessButton)
        if (item && !item->clicked) item->revealUnpicked();
    if (exitButton) exitButton->setActive(true);
    // The player can collect during these three seconds. The call below then does nothing, because
    // ExitBonus lets just the first call through.
    co_await engine::wait(3);
    ExitBonus();
}

void BonusPirateUI::ExitBonus() {
    if (didClickExit) return;
    didClickExit = true;
    commerce::StasticsReporter::reportPirateBonusGame(userTouchCount);
    auto self = engine::Ref<BonusPirateUI>(this);
    engine::tween::scale(owner(), 0.f, 0.4f).ease(engine::Ease::InBack).onComplete([self] {
        if (self) self->handBack();
    });
}

// Pays under the same round key that afterPick owed the amount to. The payment comes before the
// node is destroyed, and after that the code works with local references and reads no field of the
// screen.
void BonusPirateUI::handBack() {
    frame::OwedCoins(pickBonusRound).handOver(payout(), frame::CoinReason::BonusWin);
    owner().destroy();
    auto handler = GameHandler::Instance();
    auto machine = handler ? handler->SlotMachine() : engine::Ref<slotMachine>();
    auto state = SlotState::getInstance();
    // The flag is cleared before auto spin is toggled, so this bonus cannot be taken for an
    // interruption of the new run.
    if (machine && machine->BonusDuringAutoSpin()) {
        machine->BonusDuringAutoSpin(false);
        if (auto spin = handler->SpinHandler()) spin->ToggleLongPressFromOutside();
        // Auto spin that cannot start again (too few coins) leaves the machine ready for a tap.
        if (state && state->State() != SlotState::AutoSpin) state->State(SlotState::Normal);
        return;
    }
    if (state) state->State(SlotState::Normal);
}

} // namespace classic
