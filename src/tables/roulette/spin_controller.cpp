/*
 * Runs one spin of the wheel, from the draw to the table's restart. Enabling the panel draws a
 * pocket, tells the table and turns the wheel face to match, so the result is fixed before
 * anything moves. ShowResult then pays out and reveals the number, and TestForResult hides the
 * panel after a delay.
 */
#include "tables/roulette/spin_controller.h"

#include "engine/core/random.h"
#include "engine/scene/animator.h"
#include "frame/player_data.h"
#include "tables/roulette/game_controller.h"
#include "tables/roulette/roulette_rules.h"

namespace tables {

engine::Ref<SpinController> SpinController::Instance() {
    static engine::Ref<SpinController> cached;
    // A lookup that finds nothing leaves the reference empty, so the next call tries again.
    if (!cached && engine::World::exists()) {
        // The panel is inactive between spins, so it is reached through the table that shows it.
        if (auto node = engine::World::current().findWithTag("zhuanpan"))
            cached = node->get<SpinController>();
        else if (auto table = GameController::Instance(); table && table->zhuanpan)
            cached = table->zhuanpan->get<SpinController>();
    }
    return cached;
}

void SpinController::onEnable() {
    RandomRotate();
}

namespace {

bool soundOn() {
    auto profile = frame::PlayerData::Instance();
    return profile && profile->SoundOn();
}

} // namespace

void SpinController::RandomRotate() {
    turnTo(world().random().range(0, roulette::numberCount));
    // The table is given the number index, not the pocket position.
    if (auto table = GameController::Instance()) table->pocketDrawn(selectValue);
    if (rollingSound && soundOn()) rollingSound->play();
}

void SpinController::turnTo(int pocket) {
    pocket_ = pocket;
    if (numDic.empty()) {
        const auto& pockets = roulette::pocketNumbers();
        for (int k = 0; k < roulette::numberCount; ++k)
            numDic[k] = pockets[std::size_t(k)];
    }
    // The position must be 0 to 37: for a missing key the map would insert index 0, which reads as
    // "1".
    selectValue = numDic[pocket_];
    selectNumberString = roulette::numberText(selectValue);
    if (resuleText) {
        resuleText->setText(selectNumberString);
        if (auto display = resuleText->owner().parent()) display->setActive(false);
    }
    if (realSpinView) realSpinView->setLocalEulerAngles({0, 0, roulette::pocketTurn(pocket_)});
}

void SpinController::ShowResult() {
    // Stopped whatever the sound setting, so switching sound off mid-spin cannot leave the loop
    // running.
    if (rollingSound) rollingSound->stop();
    if (stopSound && soundOn()) stopSound->play();
    if (auto table = GameController::Instance()) table->Result(selectValue);
    if (resuleText)
        if (auto display = resuleText->owner().parent()) display->setActive(true);
}

void SpinController::TestForResult() {
    if (spinView)
        if (auto animator = spinView->get<engine::Animator>()) {
            animator->speed = 1;
            animator->setBool("getDown", false);
        }
    run(hideAndRestart());
}

engine::Routine SpinController::hideAndRestart() {
    co_await engine::wait(hideDelay);
    // Hidden first, so the next activation triggers onEnable and a fresh draw.
    if (spinView) spinView->setActive(false);
    if (auto table = GameController::Instance()) table->Restart();
}

} // namespace tables
