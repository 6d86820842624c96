#pragma once

#include "classic_scenes/paytable/paytable_controller.h"

namespace classic {

struct PaytablePanelParts {
    engine::Ref<engine::Node> panel;
    engine::Ref<PaytableController> controller;
    engine::Ref<PaytableViewCotroller> pages;
    engine::Ref<engine::Button> openButton;
};

// The in-machine paytable of the classic scene: the paytable button at the right of the reels and,
// inactive until it is pressed, a dimmed sheet that takes every tap with a frame of three pages: the
// wild and the high symbols, the low symbols and the scatter, and the paylines.
PaytablePanelParts buildPaytablePanel(engine::Ref<engine::Node> canvas);

} // namespace classic
