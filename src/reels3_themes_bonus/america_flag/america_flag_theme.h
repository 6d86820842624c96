#pragma once

namespace reels3::america_flag {

// Adds AmericaFlag's role classes to the engine's tables for its scene name (from the catalogue).
void addAmericaFlagRoles();

} // namespace reels3::america_flag
