/*
 * Runs the loading page from the moment its node is activated: onEnable fades the music, dresses
 * the page by destination and schedules the load, and onUpdate then copies the load's progress to
 * the text and the bar. Set destination and readyToLoadScene before activating the node, because
 * onEnable reads them at once. A second component keeps the lamp and the shine moving.
 */
#include "frame/switching/loading_handler.h"

#include "engine/assets/resources.h"
#include "engine/timing/tween_node.h"
#include "frame/slot_scene_info.h"
#include "frame/sound/sound_manager.h"
#include "frame/switching/loading_page.h"
#include "frame/ui_switch_manager.h"

#include <cmath>

namespace frame {

std::string loadingHandler::progressText(float progress) {
    // Truncating keeps 0.999 at 99%, so 100% appears only when the load reports a full 1.
    return std::to_string(int(std::trunc(progress * 100))) + "%";
}

void loadingHandler::onEnable() {
    if (musicToSilence) musicToSilence->fadeVolume(0, musicFadeSeconds);
    DispalyLoading();
    if (readyToLoadScene) invoke("LoadDestinationScene", loadDelay, &loadingHandler::LoadDestinationScene);
}

void loadingHandler::DispalyLoading() {
    auto show = [](const auto& node, bool on) {
        if (node) node->setActive(on);
    };
    // The casino and Slot cases each set all three nodes, so either one fully undoes the other's
    // look on a page that is shown again.
    switch (destination) {
    case loadType::casino:
        show(loadSlotBackground, false);
        if (loadingTips) loadingTips->owner().setActive(true);
        show(loadingCircle, true);
        break;
    case loadType::Slot:
        if (auto sound = SoundManager::Instance()) sound->PlayMarivosSound(SoundManager::Enter_Slot_Loading);
        show(loadSlotBackground, true);
        if (loadingTips) loadingTips->owner().setActive(false);
        show(loadingCircle, false);
        setLoadingMessage();
        break;
    case loadType::Home:
        break;
    }
}

void loadingHandler::setLoadingMessage() {
    // A page shown again (after a failed download, say) shows one card, not one more.
    engine::destroy(card_);
    // Cleared before the early returns below, so that they leave card() empty instead of referring
    // to the destroyed card.
    card_ = {};
    auto switcher = UISwitchManager::Instance();
    if (!switcher) return;
    auto row = SlotSceneInfo::row(switcher->sceneType);
    std::string sceneName = row.child("sceneName").text().get();
    // A row without a sceneName element reads as an empty string and gets no card.
    if (sceneName.empty()) return;
    auto parent = loadSlotBackground ? loadSlotBackground : node();
    card_ = engine::resources(world()).instantiate(machineCardPath(sceneName), parent);
    if (!card_) return;
    card_->setLocalPosition({0, 0, 0});
    card_->setLocalScale(cardScale);
}

void loadingHandler::LoadDestinationScene() {
    LoadSlotScene(destinationSceneString);
}

// Serves every destination, the lobby and table games included, and not just machines.
void loadingHandler::LoadSlotScene(const std::string& destination) {
    aop = world().loadSceneAsync(destination);
}

void loadingHandler::onUpdate() {
    if (!aop) return;
    if (processText) processText->setText(progressText(aop->progress));
    if (progressBar) progressBar->setProgress(aop->progress);
}

void loadingPageAnimationController::onEnable() {
    if (lightIMG) run(blink());
}

void loadingPageAnimationController::onStart() {
    // Started in onStart because the tween loops by itself; starting it in onEnable would add
    // another one to the same node at each showing.
    if (loadingprocess)
        engine::tween::anchorPosX(loadingprocess, sweepEnd, sweepSeconds)
            .loops(-1, engine::LoopType::Restart);
}

engine::Routine loadingPageAnimationController::blink() {
    while (true) {
        lightIMG->sprite = lightOn;
        co_await engine::wait(blinkSeconds);
        lightIMG->sprite = lightOff;
        co_await engine::wait(blinkSeconds);
    }
}

} // namespace frame
