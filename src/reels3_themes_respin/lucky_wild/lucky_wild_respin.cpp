/*
 * Runs LuckyWild's respin chain, in which reels with a winning centre wild stand still while the
 * others spin again. The shared state is the bonus manager's `spinLineTag`, 0 for a held reel and
 * 1 for a spinning one. The settle manager writes it after each result, the bonus manager derives
 * from it the number of stops to wait for and the locks to show, and the spin controller uses it
 * to drop held reels from the next spin.
 */
#include "reels3_themes_respin/lucky_wild/lucky_wild_respin.h"

#include "reels3_themes_respin/held_respins.h"
#include "reels3_themes_respin/lucky_wild/lucky_wild_symbol_entity_manager.h"
#include "reels3_themes_respin/respin_theme_support.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_scene_manager.h"

#include "engine/assets/resources.h"
#include "frame/gui_debug.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "frame/sound/sound_clips.h"
#include "toolkit/util/resources_instantiate.h"

#include <algorithm>

namespace reels3::lucky_wild {

bool LuckyWildSettleFSMManager::HaveBonusForResult(const GUISlotResult& result) {
    auto symbols = LuckyWildSymbolEntityManager::Instance();
    const auto tags =
        symbols ? heldReelsFor(symbols->symbols, result.raw_outcome_matrix, result.rewardMoney) : allSpin;
    // The tags are stored even when nothing is held, so a losing respin clears the earlier holds.
    // A pure wild in the centre of the first reel with a win of 50 gives {0, 1, 1} and true; the
    // same window with no win gives all reels spinning and false.
    if (auto bonus = LuckyWildBonusFSMManager::Instance()) bonus->setSpinLineTag(tags);
    return holdsAny(tags);
}

void LuckyWildSettleFSMManager::HandleHitBonus() {
    grantRespin();
}

void LuckyWildSettleFSMManager::HandleDoNotHitBonus() {
    // Names SettleFSMManager's handler directly, which passes over any override in
    // BoardSettleFSMManager between them.
    SettleFSMManager::HandleDoNotHitBonus();
}

void LuckyWildSettleFSMManager::HoldFeatureWonBy(const GUISlotResult& drawn) {
    auto symbols = LuckyWildSymbolEntityManager::Instance();
    frame::OwedCoins chain(respinsRound);
    // Applies the same rule to the same fields as HaveBonusForResult, so the stored chain and the
    // reels held on screen agree. The text is what settleHeldRespins later reads. Without a symbol
    // table the record is released.
    if (symbols && holdsAny(heldReelsFor(symbols->symbols, drawn.raw_outcome_matrix, drawn.rewardMoney)))
        chain.holdFeature(heldRespinsText(heldFromRunningMachine(drawn.raw_outcome_matrix)));
    else
        chain.releaseFeature();
}

void LuckyWildBonusFSMManager::onStart() {
    enterBonusDelayInterval = chainStartDelay;
    // With no open package `bonusTipsObject` stays null, which is why StartBonus and ExitBonus
    // test it.
    if (auto manager = SlotSceneManager::Instance(); manager && manager->useAssetBundle)
        bonusTipsObject = toolkit::ResourcesInstantiate::InstantiateTemplateFromAssetBundle(
            engine::resources(world()).package(manager->bundleName), tipsTemplate, "Canvas", false, {1, 1, 1},
            {0, 0, -1}, tipsPosition);
    if (auto panel = world().find(animationPanelRootName))
        for (int reel = 0; reel < 3; ++reel) {
            // Reel 0 looks for "line1", reel 1 for "line2" and so on; if that node is missing, the
            // lock goes on the panel itself.
            auto halo = panel->find("line" + std::to_string(reel + 1));
            auto mark = engine::resources(world()).instantiate(heldMarkPath, halo ? halo : panel);
            if (mark) mark->setActive(false);
            // Added even when null, so that the index in `heldMarks` remains the reel number.
            heldMarks.push_back(mark);
        }
    LoadBonusEvent();
}

void LuckyWildBonusFSMManager::LoadBonusEvent() {
    if (auto hub = GameEventHandler::Instance())
        hub->onNoMoreBonusOrFreeSpin.add(this, &LuckyWildBonusFSMManager::ExitBonus);
}

void LuckyWildBonusFSMManager::onDestroy() {
    // Pairs with the add in LoadBonusEvent; otherwise the hub would keep a callback to a destroyed
    // object.
    if (auto hub = GameEventHandler::Instance())
        hub->onNoMoreBonusOrFreeSpin.remove(this, &LuckyWildBonusFSMManager::ExitBonus);
    SceneRoleFactory::onDestroy();
}

void LuckyWildBonusFSMManager::setSpinLineTag(const SpinTags& tags) {
    // Has to be worked out before `spinLineTag` is overwritten, since it compares old with new.
    // Going from {0, 1, 1} to {0, 0, 1} plays the sound; getting {0, 0, 1} again does not.
    const bool newlyHeld = [&] {
        for (std::size_t r = 0; r < tags.size(); ++r)
            if (tags[r] == 0 && spinLineTag[r] == 1) return true;
        return false;
    }();
    spinLineTag = tags;
    // Comes before showHeldMarks because it may reset the tags to all spinning, and the locks must
    // show the final ones.
    updateReelSpinable();
    if (newlyHeld)
        if (auto profile = frame::PlayerData::Instance(); profile && profile->SoundOn()) {
            // The audio source is made at the first hold that needs it and reused afterwards.
            if (!holdSound_) {
                holdSound_ = owner().add<engine::AudioSource>();
                holdSound_->playOnAwake = false;
                holdSound_->clip = engine::resources(world()).clip(frame::bakedSoundFor(holdClip));
            }
            holdSound_->play();
        }
    showHeldMarks();
}

void LuckyWildBonusFSMManager::updateReelSpinable() {
    // A spin needs at least one moving reel. heldReelsFor already answers three wilds with all
    // reels spinning, so this covers tags set in some other way; the message says that all three
    // are wild.
    if (std::none_of(spinLineTag.begin(), spinLineTag.end(), [](int tag) { return tag == 1; })) {
        spinLineTag = allSpin;
        frame::GUIDebug::LogError("3个都是wild");
    }
    if (auto machine = GUISlotMachine::Instance())
        machine->Spin().TargetSpinLineNumber = spinningReels(spinLineTag);
}

void LuckyWildBonusFSMManager::showHeldMarks() {
    for (std::size_t r = 0; r < heldMarks.size() && r < spinLineTag.size(); ++r)
        if (heldMarks[r]) heldMarks[r]->setActive(spinLineTag[r] == 0);
}

void LuckyWildBonusFSMManager::StartBonus() {
    if (bonusTipsObject) bonusTipsObject->setActive(true);
    updateReelSpinable();
    wildFreeSpinOn = true;
}

void LuckyWildBonusFSMManager::ExitBonus() {
    if (bonusTipsObject) bonusTipsObject->setActive(false);
    updateReelSpinable();
    // From here on spinning() passes every reel through, whatever the tags say.
    wildFreeSpinOn = false;
    showHeldMarks();
}

std::vector<engine::Ref<SlotLine>>
LuckyWildLineSpinResultController::spinning(const std::vector<engine::Ref<SlotLine>>& lines) const {
    auto bonus = LuckyWildBonusFSMManager::Instance();
    if (!bonus || !bonus->wildFreeSpinOn) return lines;
    // Works on a copy, so the caller's list stays whole. Held entries are emptied rather than
    // erased because the position is the reel number: {0, 1, 1} turns lines A, B, C into empty, B,
    // C.
    auto out = lines;
    for (std::size_t r = 0; r < out.size() && r < bonus->spinLineTag.size(); ++r)
        if (bonus->spinLineTag[r] == 0) out[r] = {};
    return out;
}

// Result, duration and roll each filter the lines through spinning(). All three have to leave out
// the same reels, otherwise a held reel could be given a new result or start to roll.
void LuckyWildLineSpinResultController::DecideNextSpinResult(
    const std::vector<engine::Ref<SlotLine>>& lines) {
    SlotMachineLineSpinResultController::DecideNextSpinResult(spinning(lines));
}

void LuckyWildLineSpinResultController::DecideNextSpinDuration(
    const std::vector<engine::Ref<SlotLine>>& lines) {
    SlotMachineLineSpinResultController::DecideNextSpinDuration(spinning(lines));
}

void LuckyWildLineSpinResultController::TriggerSlotLineToSpin(
    const std::vector<engine::Ref<SlotLine>>& lines) {
    SlotMachineLineSpinResultController::TriggerSlotLineToSpin(spinning(lines));
}

} // namespace reels3::lucky_wild
