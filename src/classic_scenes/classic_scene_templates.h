#pragma once

namespace engine {
class World;
}

namespace classic {

// Registers what the classic scenes build from templates: the jackpot tickers and panel, the
// won-payline pieces and every machine's reel overlays.
void registerClassicSceneTemplates(engine::World& world);

} // namespace classic
