#pragma once

#include "engine/scene/component.h"
#include "engine/timing/routine.h"

namespace frame {

// The lobby's entry point for games: the carousel enters machines through it, and when the lobby
// comes back from a table game it reopens that game's room picker.
class HomePageViewController : public engine::Component {
public:
    enum class LoadGame { Slot = 0, Roulette = 1, Baccarat = 2 };

    // The kind of game entered last: entering a machine sets Slot, the table-room picker Roulette or
    // Baccarat. The profile reads it to tell a table game from a machine when a level is gained.
    static inline LoadGame loadType = LoadGame::Slot;

    void StartGame(int type);
    engine::Routine delayPreLoad();
    void preloadSlot();

protected:
    void onStart() override;
};

} // namespace frame
