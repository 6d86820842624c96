#pragma once

#include "engine/scene/component.h"

namespace frame {

// The lobby's entry point for games.
class HomePageViewController : public engine::Component {
public:
    enum class LoadGame { Slot = 0, Roulette = 1, Baccarat = 2 };

    // The kind of game entered last: entering a machine sets Slot, the table-room picker Roulette or
    // Baccarat. The profile reads it to tell a table game from a machine when a level is gained.
    static inline LoadGame loadType = LoadGame::Slot;
};

} // namespace frame
