#pragma once

#include "engine/scene/world.h"

namespace frame {

// The game's first scene: the splash screen with the start-up road (`GameLoadingScript`), and the
// service root "MonoSingletionRoot" with the services placed in advance.
inline constexpr const char* loadingSceneName = "Loading";

// Registers the loading scene and the templates the start-up brings: the quit dialog and the
// package download view.
void registerStartup(engine::World& world);

// Places the service root "MonoSingletionRoot" with the services the first scene brings, unless it
// is there already. A scene that can be started directly (for checks) places it too.
void buildServiceRoot(engine::World& world);

// Builds the loading scene into the world (what the registered scene does).
void buildLoadingScene(engine::World& world);

} // namespace frame
