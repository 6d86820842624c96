#pragma once

#include "engine/core/math.h"
#include "frame/popups/popup_view.h"

#include <string>
#include <string_view>

namespace classic {

// The frame of a bonus screen that plays over the machine (the pick bonus, the double-up): a dark
// sheet over the whole scene that takes every tap, so neither the spin nor the back button reacts
// while the screen is open, and a framed popup without a close button: the screen has its own way
// out.
struct BonusScreenParts {
    engine::Ref<engine::Node> root;
    frame::PopupViewParts view;
};

BonusScreenParts buildBonusScreen(engine::Ref<engine::Node> parent, std::string name, std::string_view title,
                                  engine::Vec2 frameSize, engine::Color sheetColor, widgets::Tone ribbon);

} // namespace classic
