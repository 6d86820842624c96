#pragma once

namespace engine {
class World;
}

namespace classic {

inline constexpr const char* pirateBonusTemplate = "prefab/game/BonusPirateUI";

// Registers the pirate machine's pick-bonus screen (pirateBonusTemplate): a sheet over the whole
// scene that takes every tap, eight chests, the hint, the coin and multiplier counters with their
// floating changes, the two welcome bubbles, the result panel and the collect button.
void registerPirateBonusTemplate(engine::World& world);

} // namespace classic
