#pragma once

#include "engine/scene/world.h"
#include "engine/ui/button.h"

namespace commerce {

class StoreManager;

// The coin store page, built inactive under a screen's canvas: a dimmed sheet that takes every tap
// and, on it, the store's frame with its seven packs, and the purchase result overlay above them.
// Its close button hides it and lets the game run again (the top bar shows pages at time scale 0).
inline constexpr const char* storePanelTemplate = "prefab/home/StorePanel";

struct StorePageParts {
    engine::Ref<engine::Node> node;
    engine::Ref<StoreManager> manager;
    engine::Ref<engine::Button> close;
};

StorePageParts buildStorePage(engine::Ref<engine::Node> canvas);

// Registers the store's templates: the store page, the sale view, the small coin pack and the
// coin count popup.
void registerStoreTemplates(engine::World& world);

} // namespace commerce
