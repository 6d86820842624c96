#pragma once

#include "engine/timing/routine.h"
#include "engine/ui/graphic.h"

namespace tables {

// A chip's flash when it is set down or lands: `target` turns transparent, fades to `alpha` in
// 0.3 s, stays `hold` seconds and fades out in 0.3 s, its colour unchanged. Run by the chip.
engine::Routine flashChipPart(engine::Ref<engine::Graphic> target, float alpha, float hold);

} // namespace tables
