#pragma once

#include "reels3/victor_animation_controller.h"

namespace reels3 {

// The celebration board template: hidden at first; a rayed panel over the reels with three titles
// (BIG WIN, HUGE WIN, MEGA WIN), the coin board with its counting number (14 digits), and six sound
// sources (the small-win jingle, the coin count, two tunes and two fanfares). A tap on the board
// closes it once it may be broken.
engine::Ref<engine::Node> buildVictoryBoard(engine::Ref<engine::Node> parent);

} // namespace reels3
