#pragma once

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace reels3::merry_chirsmas {

// The garland over the frame: the logo, coloured bulbs that blink after a win with their
// `SlotFrameHalo`, and racing lights down both sides while the reels spin.
engine::Ref<engine::Node> buildChristmasLights(engine::Ref<engine::Node> parent);
// The gift collector beside the reels: Santa's sack, the fill bar with its eight marks, the bell,
// the flight layer and the trigger sound.
engine::Ref<engine::Node> buildGiftBox(engine::Ref<engine::Node> parent);
// The gift-box wheel over the machine: the gift boxes, the eight-segment wheel with its pointer and
// button, the bet x box x wheel = win line in digit sprites, the tree and the ambient music.
engine::Ref<engine::Node> buildBonusGame(engine::Ref<engine::Node> parent);

// Registers MerryChirsmas's templates and its role classes with the three-reel engine.
void registerMerryChirsmas(engine::World& world);

} // namespace reels3::merry_chirsmas
