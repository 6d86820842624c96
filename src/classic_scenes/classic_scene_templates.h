#pragma once

namespace engine {
class World;
}

namespace classic {

// Registers what the classic scenes build from templates: the jackpot tickers and panel, the
// won-payline pieces, every machine's reel overlays and the pirate machine's pick bonus.
void registerClassicSceneTemplates(engine::World& world);

} // namespace classic
