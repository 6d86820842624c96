#pragma once

#include "classic_scenes/gamble/double_up_handler.h"

namespace classic {

// The double-up gamble screen, built inactive under the classic scene's canvas as "DoubleUpPanel": a
// dimmed sheet that takes every tap (so neither the spin nor the back button can be pressed behind
// it), and on it a frame with the die, the stake, the two game buttons, the guess buttons of each game,
// the leave button and the two pages of rules.
engine::Ref<DoubleUpHandler> buildDoubleUpPanel(engine::Ref<engine::Node> canvas);

} // namespace classic
