#pragma once

#include "reels3/slot_tile.h"

#include <string>
#include <vector>

namespace reels3::sliding {

// Draws a sliding machine's symbols: sprite number = symbol id, from the theme's sharp and rolling
// sheets, loaded on first use; some themes show each sprite at its own size. A winning tile pulses.
class SlidingTileManager : public SlotTileManager {
public:
    std::vector<engine::SpritePtr> allSymbolSprites;
    std::vector<engine::SpritePtr> allSymbolBlurSprites;

    void SetImageForTile(int symbolID, bool blur, SlotTile& targetTile) override;
    void SymbolAnimation(SlotTile& targetTile) override;

protected:
    // The sheet, sharp or rolling.
    virtual std::vector<engine::SpritePtr> loadSprites(bool blur) = 0;
    virtual bool nativeSize() const { return false; }
};

} // namespace reels3::sliding
