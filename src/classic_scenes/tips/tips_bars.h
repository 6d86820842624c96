#pragma once

#include "classic_scenes/tips/slot_bottom_tips.h"
#include "classic_scenes/tips/slot_top_tips.h"
#include "engine/scene/world.h"

namespace classic {

// Registers each classic machine's tips template: a few short lines on the machine's features, one
// panel each.
void registerTipsTemplates(engine::World& world);

struct TipsBars {
    engine::Ref<SlotTopTips> top;
    engine::Ref<SlotBottomTips> bottom;
};

// Both tips bars of the classic scene under its canvas: the top one between the top bar and the reel
// frame, the bottom one between the frame and the bottom bar.
TipsBars buildTipsBars(engine::Ref<engine::Node> canvas);

} // namespace classic
