#pragma once

namespace engine {
class World;
}

namespace reels3::america_flag {

// Adds AmericaFlag's role classes to the engine's tables for its scene name (from the catalogue).
void addAmericaFlagRoles();
// Registers AmericaFlag's templates: the particle payline and the payline numbers.
void registerAmericaFlagTemplates(engine::World& world);

} // namespace reels3::america_flag
