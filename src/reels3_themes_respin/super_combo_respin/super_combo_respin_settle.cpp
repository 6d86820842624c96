/*
 * Runs a chain of respins whose reward multiplier climbs with each win, and keeps on record what
 * the chain still owes. At the draw, the settle manager stores the extra money and the respins to
 * come; its later steps count the win up, then raise the multiplier and grant a respin, or set the
 * multiplier back to 0. The bonus manager listens to the game's events and switches the reel look
 * and the rolling glow. The two meet in the bonus manager's `isInRespin` flag, which helps decide
 * whether a win gets its result animation.
 */
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_settle.h"

#include "reels3_themes_respin/held_respins.h"
#include "reels3_themes_respin/respin_theme_support.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_animation.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_rules.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/line_halo_mask.h"

#include "frame/owed_coins.h"
#include "toolkit/util/resources_instantiate.h"

namespace reels3::super_combo_respin {

namespace {
bool inRespin() {
    auto bonus = SuperComboRespinBonusFSMManager::Instance();
    return bonus && bonus->isInRespin;
}

std::int64_t settledLineWin() {
    auto machine = GUISlotMachine::Instance();
    return machine ? machine->Settle().result.rewardMoney : 0;
}
} // namespace

// The field is set before the event goes out, so a listener that asks for the multiplier gets the
// new one.
void SuperComboRespinSettleFSMManager::rewardMultiplier(int value) {
    if (value == rewardMultiplier_) return;
    rewardMultiplier_ = value;
    rewardMultiplierUpdate.raise(value);
}

void SuperComboRespinSettleFSMManager::onDestroy() {
    rewardMultiplierUpdate.clear();
    SceneRoleFactory::onDestroy();
}

// Holds the result animation back for a respin at 2 or more, where ActionAfterCalculation counts
// the win up instead. The respin at 1 pays its plain line win and keeps the animation.
bool SuperComboRespinSettleFSMManager::ShouldPlayResultAnimation() {
    return !inRespin() || rewardMultiplier_ <= 1;
}

bool SuperComboRespinSettleFSMManager::DOActionAfterCalculation() {
    return paysMultiplied(settledLineWin(), rewardMultiplier_);
}

void SuperComboRespinSettleFSMManager::ActionAfterCalculation(Continuation done) {
    auto animation = SuperComboRespinAnimation::Instance();
    // Without the animation object nothing would call `done` later, so it is called at once and
    // the settle goes on.
    if (!animation) {
        done();
        return;
    }
    const std::int64_t win = settledLineWin();
    // Stored before the count starts, so that it is in place whenever the count ends. A win of 100
    // at multiplier 3 counts from 100 to 300.
    animation->RespinRewardCompleteAction = std::move(done);
    animation->Jump(win, win * rewardMultiplier_, countUpSeconds);
}

bool SuperComboRespinSettleFSMManager::HaveBonusForResult(const GUISlotResult& result) {
    return chainGoesOn(result.rewardMoney, rewardMultiplier_);
}

void SuperComboRespinSettleFSMManager::HandleHitBonus() {
    grantRespin();
    rewardMultiplier(rewardMultiplier_ + 1);
}

void SuperComboRespinSettleFSMManager::HoldFeatureWonBy(const GUISlotResult& drawn) {
    // The record takes just the part above the line win: 100 at multiplier 3 owes 300 - 100 = 200.
    if (paysMultiplied(drawn.rewardMoney, rewardMultiplier_))
        frame::OwedCoins(extraMoneyRound).owe(drawn.rewardMoney * rewardMultiplier_ - drawn.rewardMoney);
    frame::OwedCoins chain(respinsRound);
    if (!chainGoesOn(drawn.rewardMoney, rewardMultiplier_)) {
        chain.releaseFeature();
        return;
    }
    auto held = heldFromRunningMachine(drawn.raw_outcome_matrix);
    // The record names the multiplier of the respin to come, while the field still has that of the
    // spin just drawn. A winning paid spin at 0 is held with 1, the same step HandleHitBonus
    // takes.
    held.rest["multiplier"] = rewardMultiplier_ + 1;
    chain.holdFeature(heldRespinsText(held));
}

void SuperComboRespinSettleFSMManager::HandleDoNotHitBonus() {
    // Reset before the base handler runs, so that whatever it starts already finds the chain over.
    // After a losing paid spin the value is 0 already and no event is raised.
    rewardMultiplier(0);
    SettleFSMManager::HandleDoNotHitBonus();
}

void SuperComboRespinBonusFSMManager::onStart() {
    enterBonusDelayInterval = chainStartDelay;
    namespace make = toolkit::ResourcesInstantiate;
    respinTips = make::InstantiateTemplate(tipsPath, "Canvas", false, {1, 1, 1}, {0, 0, -1}, tipsPosition);
    respinNotificationObject = make::InstantiateTemplate(
        notificationPath, "Canvas/slotMachineObject/addon-middle", false, {1, 1, 1}, {0, 0, -1}, {0, -36});
    respinRollingGlowObject = make::InstantiateTemplate(
        rollingGlowPath, "Canvas/slotMachineObject/addon-middle", false, {1, 1, 1}, {0, 0, -1}, {0, -38.8f});
    if (respinRollingGlowObject)
        respinRollingGlow = respinRollingGlowObject->getInChildren<toolkit::ImageSpriteFrameAnimation>(true);
    // The listeners added here are removed one by one in onDestroy, together with the one
    // LoadBonusEvent adds; a new listener needs its line in both places.
    if (auto hub = GameEventHandler::Instance()) {
        hub->onGameWillSpin.add(this, &SuperComboRespinBonusFSMManager::onGameWillSpin);
        hub->onGameFinishSpin.add(this, &SuperComboRespinBonusFSMManager::onSpinWillStop);
        hub->onEnterBonusAnimation.add(this, &SuperComboRespinBonusFSMManager::showRespinNoticifation);
    }
    LoadBonusEvent();
}

void SuperComboRespinBonusFSMManager::LoadBonusEvent() {
    if (auto hub = GameEventHandler::Instance())
        hub->onNoMoreBonusOrFreeSpin.add(this, &SuperComboRespinBonusFSMManager::ExitBonus);
}

void SuperComboRespinBonusFSMManager::onDestroy() {
    if (auto hub = GameEventHandler::Instance()) {
        hub->onGameWillSpin.remove(this, &SuperComboRespinBonusFSMManager::onGameWillSpin);
        hub->onGameFinishSpin.remove(this, &SuperComboRespinBonusFSMManager::onSpinWillStop);
        hub->onEnterBonusAnimation.remove(this, &SuperComboRespinBonusFSMManager::showRespinNoticifation);
        hub->onNoMoreBonusOrFreeSpin.remove(this, &SuperComboRespinBonusFSMManager::ExitBonus);
    }
    SceneRoleFactory::onDestroy();
}

// Copies sprites up to the end of the shorter list and passes over empty entries, so a reel with
// no sprite for the new look keeps its old one.
void SuperComboRespinBonusFSMManager::showReelLook(bool respin) {
    if (auto look = SuperComboRespinAppearence::Instance()) {
        const auto& sprites = respin ? look->respinReelImage : look->normalReelImages;
        for (std::size_t i = 0; i < look->lineReelImages.size() && i < sprites.size(); ++i)
            if (look->lineReelImages[i] && sprites[i]) look->lineReelImages[i]->setSprite(sprites[i]);
    }
    if (auto halos = LineHaloMask::Instance()) halos->ChangeBigImageSpriteForIndex(respin ? 1 : 0);
    if (respinTips) respinTips->setActive(respin);
}

void SuperComboRespinBonusFSMManager::StartBonus() {
    showReelLook(true);
    isInRespin = true;
}

void SuperComboRespinBonusFSMManager::ExitBonus() {
    showReelLook(false);
    isInRespin = false;
    // Puts out a glow that is still rolling; with the flag already cleared, onGameWillSpin will
    // not light it again.
    onSpinWillStop();
}

void SuperComboRespinBonusFSMManager::showRespinNoticifation() {
    if (!respinNotificationObject) return;
    // Activating a node that is already active changes nothing, so it is switched off first.
    respinNotificationObject->setActive(false);
    respinNotificationObject->setActive(true);
}

void SuperComboRespinBonusFSMManager::onGameWillSpin() {
    if (!isInRespin || !respinRollingGlowObject) return;
    if (!respinRollingGlowObject->activeSelf()) respinRollingGlowObject->setActive(true);
    if (respinRollingGlow) {
        respinRollingGlow->loop = true;
        respinRollingGlow->setEnabled(true);
    }
}

// Also runs after ordinary spins, where the checks find nothing to switch off. It does not look at
// `isInRespin`, because ExitBonus calls it after clearing that flag.
void SuperComboRespinBonusFSMManager::onSpinWillStop() {
    if (respinRollingGlowObject && respinRollingGlowObject->activeSelf())
        respinRollingGlowObject->setActive(false);
    if (respinRollingGlow && respinRollingGlow->enabled()) {
        respinRollingGlow->loop = false;
        respinRollingGlow->setEnabled(false);
    }
}

} // namespace reels3::super_combo_respin
