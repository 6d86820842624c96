#pragma once

#include "engine/timing/tween.h"
#include "engine/ui/graphic.h"

namespace toolkit {

// Tweens of a graphic's alpha and colour; each belongs to the graphic and dies with it.
engine::Tween tweenAlpha(const engine::Ref<engine::Graphic>& graphic, float end, engine::Seconds duration);
engine::Tween tweenColor(const engine::Ref<engine::Graphic>& graphic, engine::Color end,
                         engine::Seconds duration);

} // namespace toolkit
