#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace toolkit {

// Whether something covers the reels under `reelsPath`: a popup, a board or a page whose backdrop is
// what a tap at the middle of the screen would hit. The payline displays' lines and sparks sort above
// the machine's whole canvas, so they would draw over such a cover; they go out while it is up.
// False when the reels are not in the scene or nothing at all is hit there.
bool reelsCovered(engine::World& world, std::string_view reelsPath);

} // namespace toolkit
