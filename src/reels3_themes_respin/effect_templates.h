#pragma once

#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

#include <string>
#include <string_view>

// What the respin themes' effect templates share: pictures that take no taps, and frame
// animations of numbered frames.
namespace reels3::respin {

// A picture of a template, which never takes a tap meant for the machine.
engine::Ref<engine::Image> decorationImage(engine::Ref<engine::Node> parent, std::string name,
                                           std::string_view sprite, engine::Vec2 size);

// A frame animation over the frames "<frames>(1)" to "(<count>)".
struct FrameEffect {
    std::string frames;
    int count = 8;
    float fps = 24;
    bool loop = false;
    // A one-shot effect that ends itself, or one the theme keeps and switches on again.
    bool autoDestroy = true;
    bool fadeOut = false;
};

// The effect's node at `position`, showing its first frame; it plays when it becomes active.
engine::Ref<engine::Node> frameEffect(engine::Ref<engine::Node> parent, std::string name,
                                      const FrameEffect& effect, engine::Vec2 size, engine::Vec2 position);

} // namespace reels3::respin
