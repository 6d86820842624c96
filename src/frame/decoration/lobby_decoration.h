#pragma once

#include "engine/scene/node.h"
#include "frame/decoration/animation_marquee.h"
#include "frame/decoration/home_background.h"
#include "frame/decoration/marquee_rect.h"
#include "frame/decoration/pao_ma_deng.h"
#include "frame/decoration/slot_menu_touch_controller.h"

#include <string>

namespace frame {

// The bulb every bulb border instantiates: a small image.
inline constexpr const char* marqueeBulbTemplate = "prefab/decoration/bulb";
// The fewest lamps a lamp chain gets, so that its travelling stretch fits.
inline constexpr int fewestChainLamps = 14;

void registerDecorationTemplates(engine::World& world);

// A chain of `lamps` lamps (at least 14) spaced evenly around a rectangle of `size`, clockwise from
// the top left corner, playing its light patterns.
engine::Ref<PaoMaDengController> buildMarqueeLights(engine::Ref<engine::Node> parent, std::string name,
                                                    engine::Vec2 size, int lamps);

// A ring of pink and yellow bulbs around a rectangle of `size`, swapping colours; built once.
engine::Ref<MarqueeRect> buildMarqueeRect(engine::Ref<engine::Node> parent, std::string name,
                                          engine::Vec2 size, int xCount, int yCount);

// A border of about `count` bulbs around a rectangle of `size`, chasing four lit and four unlit;
// built once.
engine::Ref<AnimationMarquee> buildAnimationMarquee(engine::Ref<engine::Node> parent, std::string name,
                                                    engine::Vec2 size, int count);

// Makes the bloom of a root canvas pulse.
engine::Ref<HomeBackground> buildHomeBackground(engine::Ref<engine::Node> canvas);

// Makes a tile flash in `color` when pressed.
engine::Ref<SlotMenuTouchController> addTileFlash(engine::Ref<engine::Node> tile, engine::Color color);

} // namespace frame
