#pragma once

#include "reels3/slot_line_manager.h"
#include "reels3/slot_tile.h"

#include <string>
#include <vector>

namespace reels3::fire_cannon {

// FireCannon's reels: large tiles, the strips and weighted stops of the set in force, and a halo
// round every reel of a winning spin until the next spin.
class FireCannonLineManager : public SceneRoleFactory<FireCannonLineManager, SlotLineManager> {
public:
    static constexpr float tileScale = 1.7f;

    void Init() override;
    void LineFinishSpinCheck(int indexAtSlot) override;
    std::vector<int> selectdWheelAt(int indexAtSlot) override;
    int randomLocationForIndex(int indexAtSlot) override;
};

// Draws FireCannon's symbols by name from "fire_cannon/symbols/": the cannon, the wild, sevens and
// bars as the base picture, and the level of a wild or cannon ("addition_wild", "addition_3x") as
// the overlay.
class FireCannonTileManager : public SceneRoleFactory<FireCannonTileManager, SlotTileManager> {
public:
    static constexpr const char* symbolsPath = "fire_cannon/symbols/";
    // The picture of a cannon that has fired.
    static constexpr const char* firedCannon = "cannon_2";

    FireCannonTileManager() { SymbolSpriteBasePath = symbolsPath; }

    void SetImageForTile(int symbolID, bool blur, SlotTile& targetTile) override;
    std::string BaseImageStringFor(int symbolID) override;
    std::string addtionImageStringFor(int symbolID) override;
    bool addtionImageEnableFor(int symbolID) override;
};

} // namespace reels3::fire_cannon
