#pragma once

#include "engine/scene/node.h"

namespace commerce {

// The lobby's shop buttons on its top bar: BUY, which opens the store page, and, while a sale window
// is open, SALE with the window's countdown, which opens the sale view. The store page is built
// inactive under `pages`, where the lobby keeps its other pages.
struct LobbyStoreButtons {
    engine::Ref<engine::Node> buy;
    engine::Ref<engine::Node> sale; // none when no sale window is open
    engine::Ref<engine::Node> storePage;
};

LobbyStoreButtons buildLobbyStoreButtons(engine::Ref<engine::Node> bar, engine::Ref<engine::Node> pages);

} // namespace commerce
