#pragma once

#include "reels3/slot_tile.h"

#include "engine/ui/graphic.h"

#include <vector>

namespace reels3::america_flag {

// Draws AmericaFlag's symbols from its sprite sheets, indexed by symbol id. A stack entry shows as a
// single picture while it rolls and, in the resting window, as up to three copies on the tile's
// extra images (above, on and below the cell) by its display form.
class AmericaFlagTileManager : public SceneRoleFactory<AmericaFlagTileManager, SlotTileManager> {
public:
    static constexpr const char* symbolSpritesPath = "fire_cannon/AmericaFlag/symbols";
    // Where the extra images sit, in tile heights above the cell's centre.
    static constexpr float otherImageOffsets[3] = {0.4f, 0.f, -0.4f};

    const std::vector<engine::SpritePtr>& allSymbolSprites();
    const std::vector<engine::SpritePtr>& allSymbolBlurSprites();

    void SetImageForTile(int symbolID, bool blur, SlotTile& tile) override;
    void SymbolAnimation(SlotTile& tile) override;
    // The stacked drawing of an entry above 1999.
    void SetAAAImageForTile(int symbolID, bool blur, SlotTile& tile);
    // Makes the tile's three extra images the first time it shows a stack.
    void InitOthersImageForTile(SlotTile& tile);
    // Pulses one copy of a window-filling stack: the one on the shown payline's row.
    void otherImageAnimationAtIndex(SlotTile& tile, int idx);

private:
    engine::SpritePtr spriteFor(int symbol, bool blur);

    std::vector<engine::SpritePtr> privateSprites;
    std::vector<engine::SpritePtr> privateBlurSprites;
    bool loaded_ = false;
    bool blurLoaded_ = false;
};

} // namespace reels3::america_flag
