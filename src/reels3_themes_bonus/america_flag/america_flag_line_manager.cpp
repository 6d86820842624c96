/*
 * Gives all three reels the same tile scale and the theme's ghost step.
 */
#include "reels3_themes_bonus/america_flag/america_flag_line_manager.h"

namespace reels3::america_flag {

void AmericaFlagLineManager::Init() {
    initTiles({tileScale, tileScale, tileScale}, ghostStep);
}

} // namespace reels3::america_flag
