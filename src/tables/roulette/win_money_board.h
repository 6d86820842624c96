#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace tables {

// The label that falls onto a winning chip's stack at the end of a spin and shows what the chip won.
class WinMoneyBoard : public engine::Component {
public:
    engine::Ref<engine::Text> rewardDisplay;
};

// A holder for a text showing a chip's win. Nothing of the table places or reads one; it is kept for
// layouts that want a fixed win display of their own.
class RouletteWinChoumaDisplay : public engine::Component {
public:
    engine::Ref<engine::Text> numberText;
};

} // namespace tables
