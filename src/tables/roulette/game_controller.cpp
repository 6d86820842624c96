/*
 * Runs the roulette table from placed chips to payout. Chips join and leave through `AddTrigger`
 * and `RemoveTrigger`, which keep the chip nodes, their shared bets and the total in step. A round
 * then goes `spin`, `pocketDrawn`, `Result`, `Restart`: the stake is debited, the return noted as
 * owed, the chips sorted into won and lost, and the round paid and cleared. `touch_.round` stays
 * true from the debit to `finishSpin` and blocks new chips, spins and cleaning meanwhile. Between
 * rounds one button either cleans the board or repeats the saved bets.
 */
#include "tables/roulette/game_controller.h"

#include "commerce/ads/admob_controller.h"
#include "commerce/analytics/flurry_manager.h"
#include "engine/assets/resources.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/pointer.h"
#include "frame/language_service.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "frame/ui_switch_manager.h"
#include "progression/tasks/task_center.h"
#include "tables/common/table_round.h"
#include "tables/common/table_sounds.h"
#include "tables/roulette/bet_panel_setting.h"
#include "tables/roulette/mask_controller.h"
#include "tables/roulette/mask_ui.h"
#include "tables/roulette/move_trigger.h"
#include "tables/roulette/old_number_controller.h"
#include "tables/roulette/win_money_board.h"

#include <algorithm>

namespace tables {

using engine::Ref;
using engine::Vec2;

namespace {

// Gives a null reference for a missing node as well as for one without a chip, so callers need a
// single test.
Ref<MoveTrigger> chipOf(const Ref<engine::Node>& node) {
    return node ? node->get<MoveTrigger>() : Ref<MoveTrigger>();
}

} // namespace

void GameController::onStart() {
    // Reads the room's largest chip, so the picker has to store the chip set before this scene
    // starts.
    startTable(BetPanelSetting::BetButtonInfo().back(), false);
}

// ---- touch ----

bool GameController::viewOpen() const {
    // A panel that was not assigned counts as closed.
    auto shown = [](const Ref<engine::Node>& panel) { return panel && panel->activeSelf(); };
    return shown(NotBetMessagePanel) || shown(OutOfMoneyMessagePanel);
}

void GameController::dismissNode(Ref<engine::Node> go) {
    closeView(go);
}

void GameController::openStore(Ref<engine::Node> go) {
    if (go) go->setActive(false);
}

void GameController::watchVideo(Ref<engine::Node> go) {
    if (go) go->setActive(false);
}

// ---- labels ----

std::string GameController::betLabel(std::int64_t value) const {
    return roulette::amountText(value);
}

std::string GameController::winLabel(std::int64_t value) const {
    return roulette::amountText(value);
}

// ---- chips in and out of play ----

void GameController::AddTrigger(Ref<engine::Node> go, MoveTrigger& mt) {
    if (AllTriggers.empty() && !AllBetList.empty()) {
        // The bets of a finished spin that no chip holds any more: a new chip starts a new board.
        AllBetList.clear();
        if (mt.TouchByUser) {
            CanClean(true);
            canRepeat = false;
        }
        TotalBet(0);
        if (totalWin_ != 0) TotalWin(0);
    }
    const auto coins = frame::PlayerData::Instance()->Money();
    const auto value = mt.ThisBet();
    const auto total = totalBet_ + value;
    // Bets are not debited until the spin, so the total including this chip is held against the
    // full balance. With a limit of 5000 and 4900 on the board, a 500 chip goes back and a 100
    // chip is accepted.
    if (value <= 0 || total > MaxBet || total > coins || touch_.round) {
        mt.sendBack(1.f);
        return;
    }
    // Listing a chip twice would count its stake twice.
    if (mt.DidAddIntoGame) return;
    AllTriggers.push_back(go);
    TotalBet(total);
    // The list shares the chip's own bet object, so numbers the chip adds later show up here as
    // well.
    AllBetList.push_back(mt.betInfo);
    mt.DidAddIntoGame = true;
    if (mt.TouchByUser) {
        CanClean(true);
        canRepeat = false;
    }
}

void GameController::RemoveTrigger(Ref<engine::Node> go, MoveTrigger& mt) {
    std::erase(AllTriggers, go);
    // Compares pointers, so of two chips with equal value and numbers the right one is found. The
    // total drops only if the bet was listed, which leaves it alone for a chip that was refused.
    auto it = std::find(AllBetList.begin(), AllBetList.end(), mt.betInfo);
    if (it != AllBetList.end()) {
        AllBetList.erase(it);
        TotalBet(totalBet_ - mt.ThisBet());
    }
    mt.DidAddIntoGame = false;
}

// ---- spin ----

void GameController::spin() {
    if (touch_.round || touch_.settling > 0) return;
    if (AllTriggers.empty()) {
        if (NotBetMessagePanel) NotBetMessagePanel->setActive(true);
    } else if (frame::PlayerData::Instance()->Money() < totalBet_) {
        commerce::FlurryManager::FlurryLog("[Game]RouletteMoneyNotEnough_1.0");
        if (OutOfMoneyMessagePanel) OutOfMoneyMessagePanel->setActive(true);
    } else {
        touch_.round = true;
        // Kept apart from the running total so that `payRound` receives the amount that was
        // debited.
        spinStake_ = totalBet_;
        AlreadySelectOne = false;
        TotalWin(0);
        frame::PlayerData::Instance()->debit(totalBet_, frame::CoinReason::Bet);
        if (maskController) maskController->DisMissAllGreen();
        if (auto centre = progression::TaskCenter::getInstance()) {
            centre->ToggleTask("playroulette", 1);
            if (BetPanelSetting::BetButtonInfo().front() > highStakesChip) centre->ToggleTask("playHigh", 1);
        }
        if (zhuanpan) zhuanpan->setActive(true);
    }
    // Applies to all three outcomes above, so touch is closed behind either message as well as
    // during a spin.
    canTouchUI = false;
}

void GameController::pocketDrawn(int drawn) {
    // Has to run before `Result`, which empties `AllTriggers` and would make this sum 0.
    if (touch_.round) frame::OwedCoins(rouletteRound).owe(returnOn(drawn));
}

std::int64_t GameController::returnOn(int drawn) const {
    std::int64_t sum = 0;
    // Adds stake times rate for the chips covering the drawn number: at a rate of 2, chips of 100
    // and 50 give 200 + 100 = 300, and a chip that misses adds 0.
    for (const auto& node : AllTriggers)
        if (auto chip = chipOf(node)) sum += chip->betInfo->MoneyCanGetFromNumber(drawn);
    return sum;
}

void GameController::Result(int drawn) {
    result = drawn;
    lostTriggers.clear();
    winTriggers.clear();
    winMoneyDisplayList.clear();
    AllBetListCopy.clear();
    const std::int64_t sum = returnOn(drawn);
    for (auto& node : AllTriggers) {
        auto chip = chipOf(node);
        if (!chip) continue;
        const auto& bet = *chip->betInfo;
        // A separate copy of the bet, so it outlasts the chip, which is destroyed after the round.
        AllBetListCopy.push_back(std::make_shared<BetInfo>(bet));
        const auto win = bet.MoneyCanGetFromNumber(drawn);
        if (win != 0) {
            // Both lists grow together, so entry i of one belongs to entry i of the other;
            // `animateWinChips` relies on that.
            winTriggers.push_back(node);
            winMoneyDisplayList.push_back(win);
        } else {
            lostTriggers.push_back(node);
        }
    }
    // `AllBetList` stays filled. No chips but some bets is how `AddTrigger` recognises a finished
    // spin.
    AllTriggers.clear();
    TotalWin(sum);
    if (auto strip = OldNumberController::Instance()) strip->AddResultNumber(drawn);
    showWinLight();
}

void GameController::showWinLight() {
    if (result < 0 || result >= roulette::numberCount) return;
    // Results 0 to 35 share light 0, which is moved to the number. Higher ones have fixed lights
    // of their own: 36 uses light 1, 37 light 2.
    if (result <= 35) {
        if (normalNumberWinLight) {
            const float k = normalNumberWinLight->localScale().x;
            normalNumberWinLight->setAnchoredPosition(roulette::winLightPosition(result) * k);
        }
        selectImage = allWinLight[0];
    } else {
        selectImage = allWinLight[std::size_t(result - 35)];
    }
    if (!selectImage) return;
    auto light = selectImage;
    light->setAlpha(0);
    auto get = [light] { return light ? light->alpha() : 0.f; };
    auto set = [light](float a) {
        if (light) light->setAlpha(a);
    };
    auto blinks = engine::tween::sequence(light->node());
    // Five seconds of waiting, then three blinks of one second each, so the light is dark again
    // after 8 seconds.
    blinks.appendInterval(5.f);
    for (int i = 0; i < 3; ++i) {
        blinks.append(engine::tween::to(light->node(), get, set, 1.f, 0.5f));
        blinks.append(engine::tween::to(light->node(), get, set, 0.f, 0.5f));
    }
}

void GameController::Restart() {
    // Once `finishSpin` has closed the round, a further call pays nothing.
    if (!touch_.round) return;
    if (payRound(rouletteRound, spinStake_, totalWin_,
                 {.win = "winroulette", .totalWin = "totalWinRoulette"})) {
        run(finishAfterAd());
        return;
    }
    finishSpin();
}

engine::Routine GameController::finishAfterAd() {
    // The round stays open during the break, so chips are still sent back and a new spin is
    // refused.
    co_await interstitialBreak();
    co_await engine::wait(0.4f);
    finishSpin();
}

void GameController::finishSpin() {
    // Clean goes off and repeat goes on, so the next tap on the shared button repeats this spin's
    // bets.
    CanClean(false);
    canRepeat = true;
    touch_.round = false;
    spinStake_ = 0;
    animateLostChips();
    if (totalWin_ >= 1) {
        playTableSound(world(), payoutSound);
        animateWinChips();
    }
    allowTouch();
}

// ---- the chips' departure ----

void GameController::animateLostChips() {
    for (auto& node : lostTriggers) {
        auto chip = chipOf(node);
        if (!chip) continue;
        chip->leaveBoard();
        // The node goes when its slide ends, 1.5 + 2 = 3.5 seconds from here; it is tested because
        // something else may have destroyed it first.
        engine::tween::anchorPos(node, FailPoint, 2.f).delay(1.5f).onComplete([node] {
            if (node) node->destroy();
        });
    }
    lostTriggers.clear();
}

void GameController::animateWinChips() {
    auto& resources = engine::resources(world());
    for (std::size_t i = 0; i < winTriggers.size(); ++i) {
        auto node = winTriggers[i];
        auto chip = chipOf(node);
        if (!chip) continue;
        chip->leaveBoard();
        const Vec2 at = node->anchoredPosition();
        // The chip disappears about when its falling stack sets off at 1.55 seconds; later winners
        // go 0.05 apart, so the third goes at 1.65.
        node->destroy(1.55f + 0.05f * float(i));
        if (!ResultAnimatePanel) continue;
        dropStack(at, chip->betInfo->betImage, 1.55f);
        if (auto label = resources.instantiate(winMoneyDisplayTemplate, ResultAnimatePanel)) {
            label->setAnchors({0, 0}, {0, 0});
            label->setLocalScale(1);
            label->setAnchoredPosition({at.x, stackDropHeight});
            if (auto board = label->get<WinMoneyBoard>(); board && board->rewardDisplay)
                board->rewardDisplay->setText(std::to_string(winMoneyDisplayList[i]));
            // The amount lands 75 above the chip at 2.25 + 0.5 = 2.75 seconds, before the sweep at
            // 3.5.
            engine::tween::anchorPos(label, {at.x, at.y + 75}, 0.5f).delay(2.25f);
            animateTemplatesList.push_back(label);
        }
        // Started once per winning chip in the same pass. The first to wake sweeps the shared list
        // and empties it, so the others find nothing to do.
        run(clearWinAnimation());
    }
    winTriggers.clear();
}

engine::Routine GameController::AnimateWinResult() {
    co_await engine::wait(0.5f);
    if (!ResultAnimatePanel || result < 0 || result >= roulette::numberCount) co_return;
    // No face is passed, so the stack keeps the template's own picture.
    dropStack(roulette::winStackPosition(result), {}, 0.1f);
    run(clearWinAnimation());
}

void GameController::dropStack(Vec2 at, engine::SpritePtr face, float firstDelay) {
    auto& resources = engine::resources(world());
    for (int k = 0; k < stackChips; ++k) {
        auto image = resources.instantiate(animateTemplate, ResultAnimatePanel);
        if (!image) break;
        image->setAnchors({0, 0}, {0, 0});
        image->setLocalScale(1);
        image->setAnchoredPosition({at.x, stackDropHeight});
        if (auto picture = image->get<engine::Image>(); picture && face) picture->sprite = face;
        // Chip k lands 3 units higher and starts 0.05 seconds later than the one before: k = 2
        // ends 6 up and starts 0.1 late.
        engine::tween::anchorPos(image, {at.x, at.y + 3.f * float(k)}, 0.5f)
            .delay(firstDelay + 0.05f * float(k));
        animateTemplatesList.push_back(image);
    }
}

engine::Routine GameController::clearWinAnimation() {
    co_await engine::wait(3.5f);
    for (auto& node : animateTemplatesList) {
        if (!node) continue;
        engine::tween::anchorPos(node, {-183, -240}, 0.8f).delay(0.1f);
        // The slide takes 0.1 + 0.8 = 0.9 seconds, so it is over before the node is destroyed.
        node->destroy(1.f);
    }
    animateTemplatesList.clear();
}

// ---- clean and repeat ----

void GameController::cleanBet() {
    AllBetList.clear();
}

void GameController::CleanOrRepeat() {
    if (touch_.round || touch_.settling > 0 || !canTouchUI) return;
    // Cleaning comes first: with both flags set, a tap cleans and leaves the repeat for a later
    // one.
    if (canClean) {
        canClean = false;
        cleanTable();
        run(settleBoard(false));
    } else if (canRepeat) {
        canRepeat = false;
        repeatBets();
        run(settleBoard(true));
    } else {
        return;
    }
    // Reached only after a clean or a repeat, so a tap with nothing to do leaves touch and the win
    // label as they were.
    canTouchUI = false;
    if (totalWin_ != 0) TotalWin(0);
}

void GameController::cleanTable() {
    AllBetListCopy.clear();
    // Switching a chip's detection off reports it leaving at once, so walk a copy.
    auto chips = AllTriggers;
    for (auto& node : chips) {
        auto chip = chipOf(node);
        if (!chip) continue;
        AllBetListCopy.push_back(std::make_shared<BetInfo>(*chip->betInfo));
        // The nodes must outlive their half-second slide, so they are parked here until
        // `boardCleaned` destroys them.
        AllTriggersToBeRemove.push_back(node);
        chip->markAsNotRemove = true;
        chip->leaveBoard();
        engine::tween::anchorPos(node, WinPoint, 0.5f);
    }
}

void GameController::repeatBets() {
    // Starts from zero because `AddTrigger` adds the stake of each chip it accepts.
    TotalBet(0);
    // After a spin the bets are still in `AllBetList`; after a clean that list is empty and the
    // saved copies are used. Both are cleared before chips fly in, as a leftover bet would look to
    // `AddTrigger` like a finished spin.
    auto source = !AllBetList.empty() ? std::move(AllBetList) : std::move(AllBetListCopy);
    AllBetList.clear();
    AllBetListCopy.clear();
    for (auto& bet : source) {
        auto chip = makeChip(WinPoint, bet->betMoney, bet->betImage, false);
        if (chip) chip->flyInWith(bet);
    }
}

// Empties the board's lists and total but leaves `AllBetListCopy`, which a later repeat needs.
void GameController::boardCleaned() {
    for (auto& node : AllTriggersToBeRemove)
        if (node) node->destroy();
    AllTriggersToBeRemove.clear();
    AllBetList.clear();
    AllTriggers.clear();
    TotalBet(0);
    if (auto masks = MaskUI::Instance()) masks->dismissAllGreenMask();
}

// ---- chips ----

Ref<MoveTrigger> GameController::makeChip(Vec2 at, std::int64_t value, engine::SpritePtr face, bool held) {
    auto chip =
        instantiateChip<MoveTrigger>(triggleTemplate, MoveTriggerRect, at, 1, value, std::move(face), held);
    // Set only if a held chip was really made; otherwise the flag would block the chip buttons
    // with nothing in hand.
    if (chip && held) AlreadySelectOne = true;
    return chip;
}

bool GameController::pointerOnLayer(Vec2 screenPoint, Vec2& layerPoint) const {
    // Returns false without a chip layer, and `layerPoint` is then left untouched, so callers must
    // check the result first.
    return MoveTriggerRect && engine::screenToLocal(*MoveTriggerRect, screenPoint, layerPoint);
}

} // namespace tables
