#pragma once

#include "engine/ui/graphic.h"
#include "toolkit/widgets/widget.h"

namespace widgets {

// Small pictures that decorate screens. Each is a square image of `size` at the parent's centre
// that lets taps through to what lies beneath.

// The gold coin of every amount.
Ref<engine::Image> coinIcon(Ref<engine::Node> parent, std::string name, float size);
// A pile of coins, for rewards and shop offers.
Ref<engine::Image> coinStack(Ref<engine::Node> parent, std::string name, float size);
// Any picture baked as its own sprite ("icons/gift", "ui/picture/dolphin"), kept in proportion.
Ref<engine::Image> picture(Ref<engine::Node> parent, std::string name, std::string_view spritePath,
                           float size);
// A soft additive light behind something that should shine: a reward, a win, a lit button.
Ref<engine::Image> glow(Ref<engine::Node> parent, std::string name, Vec2 size,
                        engine::Color tint = {1, 0.84f, 0.29f, 0.8f});

} // namespace widgets
