#pragma once

#include "reels3/slot_line_manager.h"
#include "reels3/slot_line_view.h"
#include "reels3/slot_tile.h"
#include "reels3/slot_win_symbol_animation.h"

#include <vector>

namespace reels3::burning_rewind {

// BurningRewind's reels: the strips and weighted stops of the set in force, the special stop sound
// and a short halo while the centre row shows sevens reel after reel, and a burning frame round
// every reel of a winning spin until the next spin.
class BurningRewindLineManager : public SceneRoleFactory<BurningRewindLineManager, SlotLineManager> {
public:
    static constexpr float tileScale = 1.4f;

    void Init() override;
    void LineFinishSpinCheck(int indexAtSlot) override;
    std::vector<int> selectdWheelAt(int indexAtSlot) override;
    int randomLocationForIndex(int indexAtSlot) override;
    bool ShouldLineHaloAnimate(int indexAtSlot) override;
    void ShowLineHaloAnimation(int indexAtSlot) override;
};

// Draws the symbols from the machine package's sprite lists "symbols" and "symbols_blur", sprite
// number = symbol id; winning tiles pulse through their view.
class BurningRewindTileManager : public SceneRoleFactory<BurningRewindTileManager, SlotTileManager> {
public:
    const std::vector<engine::SpritePtr>& allSymbolSprites();
    const std::vector<engine::SpritePtr>& allSymbolBlurSprites();

    void SetImageForTile(int symbolID, bool blur, SlotTile& targetTile) override;
    void SymbolAnimation(SlotTile& targetTile) override;

private:
    std::vector<engine::SpritePtr> privateSprites_;
    std::vector<engine::SpritePtr> privateBlurSprites_;
};

// A reel that can roll backwards: `reverseSpin` swaps its roll ends and feeds new symbols from the
// bottom; the stop glides, bounces and shifts in the direction the reel rolls, so after a backward
// stop the centre symbol is on tile 0.
class BurningRewindSlotLineView : public SlotLineView {
public:
    float defaultRollingStartY = 0;
    float defaultRollingEndY = 0;

    void reverseSpin() override;
    void normalSpin() override;
    void SetAttachedLineView() override;
    void HandleSymbolStop() override;

private:
    void finishStop(float rest);
};

// The tiles that show the result: the centre tile is tile 0 on a reel that rolled backwards.
class BurningRewindPaylineSymbolManager
    : public SceneRoleFactory<BurningRewindPaylineSymbolManager, SlotPaylineSymbolFactory> {
public:
    void ReelResultTiles(const SlotLine& line, const std::vector<int>& column, int ghost,
                         std::array<engine::Ref<SlotTile>, 3>& rows) override;
};

} // namespace reels3::burning_rewind
