/*
 * Runs a level-up view from its first frame to its removal. Starting fills the labels, puts the
 * bonus on record as owed and begins the self-confirm wait. The tap (hideUI) and that wait
 * (destroyView) both test DidHideUI, and whichever sets it first pays the bonus. Both then lead to
 * DisappleAnimate, the tap after a coin flight, which destroys the template's root and tells the
 * profile that the view has gone.
 */
#include "progression/levelup/level_up_controller.h"

#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "progression/tasks/task_center.h"
#include "toolkit/animation/graphic_tweens.h"

namespace progression {

// Climbs from the view past the holder to the root; with fewer ancestors it settles for the view's
// own node, so callers still get something to fade and destroy.
engine::Ref<engine::Node> LevelUpController::templateRoot() const {
    auto parent = owner().parent();
    auto grand = parent ? parent->parent() : parent;
    return grand ? grand : node();
}

void LevelUpController::onStart() {
    setupUI();
    bonus_.owe(world());
    DidHideUI = false;
    run(destroyView());
}

void LevelUpController::onDestroy() {
    bonus_.leave();
}

engine::Routine LevelUpController::destroyView() {
    co_await engine::wait(autoConfirmSeconds);
    // A tap may have confirmed the view during the wait, so the flag is read only now.
    if (DidHideUI) co_return;
    DidHideUI = true;
    bonus_.pay();
    DisappleAnimate();
}

void LevelUpController::hideUI() {
    if (DidHideUI) return;
    DidHideUI = true;
    if (comfirmButton) comfirmButton->setInteractable(false);
    bonus_.pay();
    StartFilpCoinAnimation();
}

void LevelUpController::StartFilpCoinAnimation() {
    if (collectCoins) collectCoins->DefaultCollect();
    run(DelayUnscaleAction(closeAfterCoinsSeconds, [this] { DisappleAnimate(); }));
}

engine::Routine LevelUpController::DelayUnscaleAction(float dTime, std::function<void()> callback) {
    co_await engine::waitRealtime(dTime);
    callback();
}

void LevelUpController::DisappleAnimate() {
    // The self-confirm, the delay after the coins and the twelfth counted coin can each arrive
    // here; only the first starts the closing sequence.
    if (disappearing) return;
    disappearing = true;
    auto root = templateRoot();
    if (auto backdrop = root->get<engine::Image>()) toolkit::tweenAlpha(backdrop, 0, fadeSeconds).unscaled();
    // Swelling takes 0.05 s and shrinking 0.5 s, so the root goes after 0.55 s, just past the end
    // of the backdrop's 0.5 s fade.
    auto view = node();
    engine::tween::sequence(view)
        .append(engine::tween::scale(view, engine::Vec3{swellScale, swellScale, 1}, swellSeconds))
        .append(engine::tween::scale(view, engine::Vec3{0}, fadeSeconds))
        .appendCallback([root] {
            engine::destroy(root);
            frame::PlayerData::Instance()->OnLevelUpViewDisappearEvent();
        })
        .unscaled();
}

void LevelUpController::setFireWork(float) {
    run(fireworkRoutine());
}

engine::Routine LevelUpController::fireworkRoutine() {
    co_await engine::nextFrame();
    auto& random = world().random();
    for (int i = 0; i < fireworks; ++i) {
        if (auto rocket = fireworkTemplate.instantiate(node())) {
            rocket->setLocalScale(1);
            rocket->setAnchoredPosition({random.rangeFloat(-500, 500), random.rangeFloat(-540, -500)});
        }
        co_await engine::nextFrame();
    }
}

void LevelUpController::CoinCount(int value) {
    coinCount = value;
    if (coinCount == coinsBeforeClosing) DisappleAnimate();
}

void LevelUpController::distroy(engine::Ref<engine::Node> coin) {
    run(destroyNextFrame(std::move(coin)));
}

engine::Routine LevelUpController::destroyNextFrame(engine::Ref<engine::Node> coin) {
    co_await engine::nextFrame();
    engine::destroy(coin);
    // Goes through the setter, which is where the twelfth coin closes the view.
    CoinCount(coinCount + 1);
}

void LevelUpController::toggleTask() {
    run(toggleTaskNextFrame());
}

engine::Routine LevelUpController::toggleTaskNextFrame() {
    co_await engine::nextFrame();
    TaskCenter::getInstance()->ToggleTask("levelup", 1);
}

void LevelUpController::stopInvoke(std::string name) {
    run(stopInvokeNextFrame(std::move(name)));
}

engine::Routine LevelUpController::stopInvokeNextFrame(std::string name) {
    co_await engine::nextFrame();
    cancelInvoke(name);
}

void LevelUpController::DelayAction(float, std::function<void()> callback) {
    run(nextFrameAction(std::move(callback)));
}

engine::Routine LevelUpController::nextFrameAction(std::function<void()> callback) {
    co_await engine::nextFrame();
    if (callback) callback();
}

} // namespace progression
