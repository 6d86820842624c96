/*
 * Runs the bonus from the box pick to the payout as a chain of taps, tweens and delayed calls.
 * select fixes the box multiplier, revealLeftMul and fadeOut replace the boxes with the wheel
 * page, and SpinZhuanpan fixes the wheel multiplier and records the win as owed before the wheel
 * turns. WheelStop shows the numbers, then exitBonusGame starts the leaving tweens,
 * PlayResultAnimation opens the victory board, and credit pays the owed coins and destroys the
 * node. The flags didTap, turntableShown_ and didSpin keep these steps in order.
 */
#include "reels3_themes_bonus/merry_chirsmas/chrismas_bonus_game.h"

#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_animation.h"
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_rules.h"
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_symbol_entity_manager.h"
#include "reels3_themes_bonus/merry_chirsmas/present_collect_view.h"
#include "reels3_themes_bonus/weighted_draws.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_bet_info.h"
#include "reels3/victor_animation_controller.h"
#include "reels3_themes_bonus/bonus_tables.h"

#include "engine/assets/resources.h"
#include "engine/scene/node.h"
#include "engine/timing/tween_node.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "toolkit/animation/graphic_tweens.h"

#include <algorithm>
#include <numeric>

namespace reels3::merry_chirsmas {

void giftBoxButton::reveal(engine::SpritePtr mulSprite) {
    if (didReveal) return;
    didReveal = true;
    if (mulImage) mulImage->setSprite(std::move(mulSprite));
    engine::Ref<giftBoxButton> self(this);
    auto open = [self] {
        if (!self || !self->openBoxAnimation) return;
        auto mist = self->mistAnimationObject;
        auto mul = self->mulImage;
        self->openBoxAnimation->addAction(toolkit::AnimationAction(0.5f, [mist, mul] {
            if (mist) mist->setActive(true);
            if (mul) mul->node()->setActive(true);
        }));
        // Enabled last, so the halfway action is registered before the frames start.
        self->openBoxAnimation->setEnabled(true);
    };
    // The pulse gets open as its callback, so the frames wait for it to stop; without a pulse the
    // box opens at once.
    if (boxScaleAnimation)
        boxScaleAnimation->Stop(open);
    else
        open();
}

void ChrismasBonusGame::onStart() {
    playAmbientSound();
    initGiftBoxPage();
    initBonusWheelPage();
    setBetNumber(SlotBetInfo::TotalBet());
}

void ChrismasBonusGame::playAmbientSound() {
    if (!soundIsOn()) return;
    if (!ambientSound) ambientSound = get<engine::AudioSource>();
    if (!ambientSound) return;
    ambientSound->play();
    ambientSound->fadeVolume(0.5f, 1);
}

void ChrismasBonusGame::stopAmbientSound() {
    if (!soundIsOn() || !ambientSound) return;
    // The callback holds the source itself, so the stop after the fade does not depend on this
    // component still being there.
    auto sound = ambientSound;
    sound->fadeVolume(0, 1).onComplete([sound] {
        if (sound) sound->stop();
    });
}

void ChrismasBonusGame::initGiftBoxPage() {
    auto symbols = MerryChirsmasSymbolEntityManager::Instance();
    if (!symbols) return;
    // This vector belongs to the component, so getUserMul can erase the picked multiplier without
    // changing the manager's table.
    allMuls = symbols->SelectBonusGiftBoxMultiplier;
    probability = symbols->SelectBonusGiftBoxProbability;
    totalProbability += std::accumulate(probability.begin(), probability.end(), 0);
    initMultiplierSprites();
}

void ChrismasBonusGame::initMultiplierSprites() {
    // The sheet holds one sprite before the multipliers': multiplier m is entry m + 1.
    const auto sheet = engine::resources(world()).sprites(mulSpritePath);
    // Runs parallel to allMuls. A multiplier beyond the sheet gets a null entry, which keeps the
    // later indexes aligned: with 6 sprites, multiplier 4 takes sheet[5] and multiplier 5 takes
    // null.
    multiplierSprites.clear();
    for (int m : allMuls)
        multiplierSprites.push_back(m + 1 < int(sheet.size()) ? sheet[std::size_t(m + 1)] : nullptr);
}

void ChrismasBonusGame::initBonusWheelPage() {
    auto symbols = MerryChirsmasSymbolEntityManager::Instance();
    if (!symbols) return;
    allWheelMul = symbols->SelectBonusWheelMultiplier;
    Wheelprobability = symbols->SelectBonusWheelProbability;
    totalWheelProbability += std::accumulate(Wheelprobability.begin(), Wheelprobability.end(), 0);
}

// The draw runs over probability, which keeps its length when getUserMul shortens allMuls, so the
// index fits allMuls only before the pick. A negative draw becomes 0.
int ChrismasBonusGame::generateMulIdx() {
    return std::max(drawSegment(probability, world().random()), 0);
}

int ChrismasBonusGame::generateWheelMulIdx() {
    return std::max(drawSegment(Wheelprobability, world().random()), 0);
}

// What is kept is the multiplier, not its index, so it is looked up again: with allMuls 2, 3, 5 a
// kept 5 gives index 2. A kept value the table does not hold leads to a fresh draw.
int ChrismasBonusGame::keptOrDrawnMulIdx() {
    if (const auto kept = presentCollectView::storedPickedBox())
        if (const auto at = std::find(allMuls.begin(), allMuls.end(), *kept); at != allMuls.end())
            return int(at - allMuls.begin());
    return generateMulIdx();
}

// Takes the multiplier out of allMuls; an index outside the list gives 0 and erases nothing.
int ChrismasBonusGame::getUserMul(int idx) {
    if (idx < 0 || idx >= int(allMuls.size())) return 0;
    const int m = allMuls[std::size_t(idx)];
    allMuls.erase(allMuls.begin() + idx);
    return m;
}

// Must get the same index as getUserMul. Both erase one entry, which keeps sprites and multipliers
// parallel and leaves the unpicked sprites for revealLeftMul.
engine::SpritePtr ChrismasBonusGame::spriteForMulIdx(int idx) {
    if (idx < 0 || idx >= int(multiplierSprites.size())) return nullptr;
    auto sprite = multiplierSprites[std::size_t(idx)];
    multiplierSprites.erase(multiplierSprites.begin() + idx);
    return sprite;
}

void ChrismasBonusGame::select(int idx) {
    if (didTap || idx < 0 || idx >= int(candidates.size())) return;
    didTap = true;
    // The draw picks the multiplier, not the box: whichever box is tapped shows it. A bonus left after
    // its pick shows the multiplier picked then, and draws no other.
    const int k = keptOrDrawnMulIdx();
    selectBoxMultiplier = getUserMul(k);
    presentCollectView::storePickedBox(selectBoxMultiplier);
    auto sprite = spriteForMulIdx(k);
    if (auto box = candidates[std::size_t(idx)]) box->reveal(sprite);
    // The opened box leaves the list, so revealLeftMul deals the remaining sprites to the unopened
    // boxes. The indexes shift, but didTap already turns later taps away.
    candidates.erase(candidates.begin() + idx);
    BoxOpened();
    invoke("revealLeftMul", 0.7f, &ChrismasBonusGame::revealLeftMul);
}

void ChrismasBonusGame::BoxOpened() {
    if (!boxMulDigitsRT) return;
    engine::Ref<ChrismasBonusGame> self(this);
    // The number replaces the placeholder while the digit is at its largest, then the digit
    // shrinks back.
    engine::tween::scale(boxMulDigitsRT, 1.3f, 0.3f).onComplete([self] {
        if (!self) return;
        if (self->boxMul_unknown) self->boxMul_unknown->setEnabled(false);
        self->setBoxMul(self->selectBoxMultiplier);
        engine::tween::scale(self->boxMulDigitsRT, 1, 0.3f);
    });
}

void ChrismasBonusGame::revealLeftMul() {
    // The boxes left show the other multipliers, in the order of the file.
    for (std::size_t j = 0; j < candidates.size(); ++j)
        if (candidates[j])
            candidates[j]->reveal(j < multiplierSprites.size() ? multiplierSprites[j] : nullptr);
    candidates.clear();
    allMuls.clear();
    // Counted from the tap, the boxes start to fade after 0.7 + 2.5 = 3.2 s, and the wheel page
    // follows about a second later.
    invoke("fadeOut", 2.5f, &ChrismasBonusGame::fadeOut);
}

void ChrismasBonusGame::fadeOut() {
    engine::Ref<ChrismasBonusGame> self(this);
    // May run once for each faded image. The first call swaps the pages; later ones find
    // gift_boxes inactive and turntableNode active and change nothing.
    auto pageDone = [self] {
        if (!self) return;
        if (self->gift_boxes && self->gift_boxes->activeSelf()) self->gift_boxes->setActive(false);
        if (self->turntableNode && !self->turntableNode->activeSelf()) {
            self->turntableNode->setActive(true);
            self->DisplayTurntable();
        }
    };
    if (fadeOutImages.empty()) {
        pageDone();
        return;
    }
    for (auto& image : fadeOutImages)
        if (image) toolkit::tweenAlpha(image, 0, 1).onComplete(pageDone);
}

void ChrismasBonusGame::DisplayTurntable() {
    if (turntableShown_) return;
    // Also opens the wheel to the player: SpinZhuanpan ignores taps until this is set.
    turntableShown_ = true;
    if (particleObject) particleObject->setActive(true);
    if (turntableTitle) {
        auto title = turntableTitle->node();
        // The node's own scale is read before it is overwritten, because the tween has to end on
        // it. The position of turntableBG below is treated the same way.
        const auto own = title->localScale();
        title->setLocalScale(1.5f);
        engine::tween::scale(title, own, 0.5f);
        turntableTitle->setAlpha(0);
        toolkit::tweenAlpha(turntableTitle, 1, 0.5f);
    }
    if (turntableBG) {
        const auto own = turntableBG->anchoredPosition();
        turntableBG->setAnchoredPosition({own.x, pageOffY});
        engine::tween::anchorPos(turntableBG, own, 0.5f).ease(engine::Ease::OutBack);
    }
}

void ChrismasBonusGame::SpinZhuanpan() {
    if (didSpin || !turntableShown_) return;
    didSpin = true;
    const int k = generateWheelMulIdx();
    // Must be set before the win is owed, as bonusMoney reads it. The index k is still needed
    // afterwards, since wheelEndAngle works from the segment and not from the multiplier.
    selectWheelMul = k < int(allWheelMul.size()) ? allWheelMul[std::size_t(k)] : 0;
    // The win is decided: it is owed, and the collector keeps only its remainder, in one step, so a
    // cut from here on pays the win once and never awards the bonus again.
    frame::OwedCoins(bonusGameRound).owe(bonusMoney());
    if (auto collector = presentCollectView::Instance()) collector->storeRemainder();
    if (!turntableRorateRT) {
        WheelStop();
        return;
    }
    engine::Ref<ChrismasBonusGame> self(this);
    engine::tween::rotate(turntableRorateRT, {0, 0, wheelEndAngle(k)}, wheelSeconds,
                          engine::RotateMode::FastBeyond360)
        .ease(rotateCurve)
        .onComplete([self] {
            if (self) self->WheelStop();
        });
}

// Written inside out: showWheel runs first, then showResult, scaleResult and after. With both
// digit nodes there, four tweens of 0.3 s and the 0.5 s delay put exitBonusGame 1.7 s after the
// wheel stops. Where a digit node is missing, the next step is called directly, so the chain goes
// on.
void ChrismasBonusGame::WheelStop() {
    engine::Ref<ChrismasBonusGame> self(this);
    auto showResult = [self] {
        if (!self) return;
        auto scaleResult = [self] {
            if (!self) return;
            if (self->result_unknown) self->result_unknown->setEnabled(false);
            self->setResult(self->bonusMoney());
            auto after = [self] {
                if (self) self->invoke("exitBonusGame", 0.5f, &ChrismasBonusGame::exitBonusGame);
            };
            if (self->resultDigitsRt)
                engine::tween::scale(self->resultDigitsRt, 1, 0.3f).onComplete(after);
            else
                after();
        };
        if (self->resultDigitsRt)
            engine::tween::scale(self->resultDigitsRt, 1.3f, 0.3f).onComplete(scaleResult);
        else
            scaleResult();
    };
    auto showWheel = [self, showResult] {
        if (!self) return;
        if (self->wheelmul_unknown) self->wheelmul_unknown->setEnabled(false);
        self->setWheelMul(self->selectWheelMul);
        if (self->wheelMulDigitsRt)
            engine::tween::scale(self->wheelMulDigitsRt, 1, 0.3f).onComplete(showResult);
        else
            showResult();
    };
    if (wheelMulDigitsRt)
        engine::tween::scale(wheelMulDigitsRt, 1.3f, 0.3f).onComplete(showWheel);
    else
        showWheel();
}

// Computed anew at each call, so the sum owed in SpinZhuanpan equals the one handed over in credit
// only while the total bet and both multipliers stay unchanged in between.
std::int64_t ChrismasBonusGame::bonusMoney() const {
    return bonusWin(SlotBetInfo::TotalBet(), selectBoxMultiplier, selectWheelMul);
}

void ChrismasBonusGame::exitBonusGame() {
    // The board starts after 1 s and credit after 2.2 s, so PlayResultAnimation runs before the
    // node is destroyed.
    invoke("PlayResultAnimation", 1, &ChrismasBonusGame::PlayResultAnimation);
    stopAmbientSound();
    if (turntableTitle) {
        engine::tween::scale(turntableTitle->node(), 2, 1);
        toolkit::tweenAlpha(turntableTitle, 0.2f, 1);
    }
    if (turntableBG) engine::tween::anchorPosY(turntableBG, pageOffY, 1).ease(engine::Ease::InBack);
    if (equaltionRect) engine::tween::scale(equaltionRect, 2, 1);
    for (auto& image : displayEqualtionImages)
        if (image) toolkit::tweenAlpha(image, 0, 1);
    if (treeRect) engine::tween::anchorPosX(treeRect, 1500, 2);
    engine::Ref<ChrismasBonusGame> self(this);
    if (bg)
        toolkit::tweenAlpha(bg, 0, 2.2f).onComplete([self] {
            if (self) self->credit();
        });
    else
        invoke("credit", 2.2f, &ChrismasBonusGame::credit);
}

void ChrismasBonusGame::credit() {
    // The destruction is delayed by 0.1 s, so the rest of this method still has a live component
    // to read the win from.
    owner().destroy(0.1f);
    const std::int64_t win = bonusMoney();
    frame::OwedCoins(bonusGameRound).handOver(win, frame::CoinReason::BonusWin);
    if (auto hub = GameEventHandler::Instance()) hub->WinExtraMoney(win);
}

// The board shows the bonus plus the spin's own wins, while extraIncome grows by the bonus alone:
// a bonus of 600 with a reward of 50 and a scatter win of 20 shows 670 and adds 600. Without a
// machine the board shows just the bonus.
void ChrismasBonusGame::PlayResultAnimation() {
    const std::int64_t bonus = bonusMoney();
    const std::int64_t bet = SlotBetInfo::TotalBet();
    std::int64_t win = bonus;
    if (auto machine = GUISlotMachine::Instance()) {
        auto& settle = machine->Settle();
        win += settle.result.rewardMoney + settle.result.scatterWinMoney;
        settle.extraIncome += bonus;
    }
    // The board outlives this node: its continuation goes through the animation controller.
    auto animation = MerryChirsmasAnimationController::Instance();
    startVictoryBoard(
        win, bonusLevel(win, bet),
        [animation] {
            if (animation) animation->DoBonusGameFinishAction();
        },
        0.3f);
}

engine::SpritePtr ChrismasBonusGame::digit(int d) const {
    return d >= 0 && d < int(digitalSprites.size()) ? digitalSprites[std::size_t(d)] : nullptr;
}

void ChrismasBonusGame::setBetNumber(std::int64_t bet) {
    const auto digits = digitsOf(bet);
    const std::size_t d = digits.size();
    // A bet with more digits than there are images is not drawn at all. Otherwise the order is
    // turned round: with three digits, digits[0] lands in betDigits[2] and digits[2] in
    // betDigits[0].
    if (betDigits.size() < d) return;
    for (std::size_t j = 0; j < d; ++j)
        if (auto& image = betDigits[d - 1 - j]) {
            image->setSprite(digit(digits[j]));
            image->setEnabled(true);
        }
}

void ChrismasBonusGame::setBoxMul(int m) {
    if (!boxMulDigits) return;
    boxMulDigits->setSprite(digit(m));
    boxMulDigits->setEnabled(true);
}

void ChrismasBonusGame::setWheelMul(int m) {
    const auto digits = digitsOf(m);
    if (wheelMulDigits.size() < 3) return;
    // A one-digit multiplier uses image 2 alone; a two-digit one uses images 1 and 0, with
    // digits[0] in image 1.
    if (digits.size() == 1) {
        wheelMulDigits[2]->setSprite(digit(digits[0]));
        wheelMulDigits[2]->setEnabled(true);
        return;
    }
    wheelMulDigits[1]->setSprite(digit(digits[0]));
    wheelMulDigits[0]->setSprite(digit(digits[1]));
    wheelMulDigits[1]->setEnabled(true);
    wheelMulDigits[0]->setEnabled(true);
}

void ChrismasBonusGame::setResult(std::int64_t v) {
    const auto digits = digitsOf(v);
    if (resultDigits.size() < digits.size()) return;
    // Unlike in setBetNumber, digits[j] goes straight into image j, so the two image lists run in
    // opposite directions.
    for (std::size_t j = 0; j < digits.size(); ++j)
        if (auto& image = resultDigits[j]) {
            image->setSprite(digit(digits[j]));
            image->setEnabled(true);
        }
}

} // namespace reels3::merry_chirsmas
