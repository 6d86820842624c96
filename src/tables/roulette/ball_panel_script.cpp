/*
 * Marks the ball's animation as stopped, then asks the wheel, if there is one, to show the result.
 */
#include "tables/roulette/ball_panel_script.h"

#include "tables/roulette/spin_controller.h"

namespace tables {

void BallPanelScript::onAwake() {
    if (!anima) anima = get<engine::Animator>();
}

void BallPanelScript::ballStopEvent() {
    if (anima) anima->setBool("stop", true);
    if (auto wheel = SpinController::Instance()) wheel->ShowResult();
}

} // namespace tables
