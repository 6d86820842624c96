/*
 * Shows a bar with the free spins left, driven by events of the slot machine and the game event
 * handler. The target event stores the series' length, the process event turns it into the number
 * shown, and the end event slides the bar away. StartBonus shows and slides in the same bar, which
 * is created once in onStart. If the bar cannot be created, the methods that use it skip their
 * work on it.
 */
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_bonus_fsm_manager.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "engine/timing/tween_node.h"
#include "frame/player_data.h"
#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"

#include <algorithm>

namespace reels3::triple_double_heart {

TripleDoubleHeartBonusFSMManager::TripleDoubleHeartBonusFSMManager() {
    enterBonusDelayInterval = 1.2f;
}

void TripleDoubleHeartBonusFSMManager::onStart() {
    auto canvas = world().find("Canvas");
    if (canvas) freespinTips = engine::resources(world()).instantiate(freespinBarPath, canvas);
    if (freespinTips) {
        freespinTips->setLocalScale({1, 1, 1});
        freespinTips->setLocalPosition({0, 0, -1});
        // StartBonus and ExitBonus animate y alone, so the x set here, 200, stays for both ends of
        // the slide.
        freespinTips->setAnchoredPosition(tipsHiddenPosition);
        // Outside free spins the bar is put away, not left over the reels.
        freespinTips->setActive(false);
        freeSpinCntText = freespinTips->getInChildren<toolkit::GUIImageText>(true);
    }
    LoadBonusEvent();
}

void TripleDoubleHeartBonusFSMManager::LoadBonusEvent() {
    if (auto machine = GUISlotMachine::Instance()) {
        auto& bonus = machine->Bonus();
        // The ids are kept because onDestroy needs them to take the handlers off again.
        targetSubscription_ =
            bonus.BonusTargetTimesSetAction.addFor(*this, [this](int n) { setFreespinTimes(n); });
        processSubscription_ =
            bonus.BonusProcessUpdateAction.addFor(*this, [this](int n) { updateFreespinProcess(n); });
    }
    if (auto hub = GameEventHandler::Instance())
        exitSubscription_ = hub->onNoMoreBonusOrFreeSpin.addFor(*this, [this] { ExitBonus(); });
}

void TripleDoubleHeartBonusFSMManager::onDestroy() {
    // Stopped first, so the slide does not go on moving the bar while this manager is torn down.
    slide_.kill();
    if (auto machine = GUISlotMachine::Instance()) {
        machine->Bonus().BonusTargetTimesSetAction.remove(targetSubscription_);
        machine->Bonus().BonusProcessUpdateAction.remove(processSubscription_);
    }
    if (auto hub = GameEventHandler::Instance()) hub->onNoMoreBonusOrFreeSpin.remove(exitSubscription_);
    SceneRoleFactory::onDestroy();
}

void TripleDoubleHeartBonusFSMManager::setFreespinTimes(int freespinTimes) {
    // Stores the target without redrawing; the number changes at the next updateFreespinProcess.
    freeSpinTarget = freespinTimes;
}

void TripleDoubleHeartBonusFSMManager::updateFreespinProcess(int process) {
    // With a target of 10, process 3 shows 7; a process past the target shows 0, not a negative
    // number.
    if (freeSpinCntText) freeSpinCntText->ShowNumber(std::max(freeSpinTarget - process, 0));
}

void TripleDoubleHeartBonusFSMManager::StartBonus() {
    // The bar is inactive before the first series and after a finished slide out, so it is
    // switched on before it moves.
    if (freespinTips) freespinTips->setActive(true);
    // The jingle obeys the sound switch like every other sound of the game.
    if (auto profile = frame::PlayerData::Instance(); profile && profile->SoundOn())
        if (auto source = freeSpinSound()) source->play();
    // Process 0 shows the whole target, so the target has to be set before this call for the right
    // number to appear.
    updateFreespinProcess(0);
    slideTo(0, engine::Ease::OutQuint);
}

void TripleDoubleHeartBonusFSMManager::ExitBonus() {
    slideTo(tipsHiddenPosition.y, engine::Ease::OutQuad);
    engine::Ref<engine::Node> bar = freespinTips;
    // Set after slideTo, which replaces slide_. The bar is hidden at the end of the slide so that
    // the way out stays visible, and the callback holds the bar itself, not this manager.
    slide_.onComplete([bar] {
        if (bar) bar->setActive(false);
    });
}

void TripleDoubleHeartBonusFSMManager::slideTo(float y, engine::Ease ease) {
    if (!freespinTips) return;
    // Ends a slide still under way, so a start and an exit close together do not pull the bar two
    // ways.
    slide_.kill();
    slide_ = engine::tween::anchorPosY(freespinTips, y, slideSeconds).ease(ease);
}

engine::Ref<engine::AudioSource> TripleDoubleHeartBonusFSMManager::freeSpinSound() {
    // Without a bar there is nothing to carry the source, and the result is null, which StartBonus
    // checks.
    if (!fss && freespinTips) {
        fss = freespinTips->add<engine::AudioSource>();
        fss->playOnAwake = false;
        fss->loop = false;
        fss->volume = 0.7f;
        fss->clip = engine::resources(world()).clip(freespinStartSoundPath);
    }
    return fss;
}

} // namespace reels3::triple_double_heart
