#pragma once

#include "reels3/slot_win_symbol_animation.h"

#include "engine/ui/graphic.h"

#include <vector>

namespace reels3::triple_double_heart {

// TripleDoubleHeart's won paylines: the picture of the payline shown, its symbols bright and the
// other cells of the window dimmed, all cleared when the next spin starts.
class TripleDoubleHeartPaylineSymbolManager
    : public SceneRoleFactory<TripleDoubleHeartPaylineSymbolManager, SlotPaylineSymbolFactory> {
public:
    static constexpr const char* paylinesPath = "fire_cannon/Prefabs/TripleDoubleHeart/Paylines";
    static constexpr int paylineCount = 5;
    static constexpr engine::Color dimmed{0.3f, 0.3f, 0.3f, 1};

    // Entry k shows payline k.
    std::vector<engine::Ref<engine::Image>> paylineImages;

    void HandlePaylineDisplay(int lineIdx) override;
    void HandleSymbolAtPayline(SlotTile& symbolTile) override;
    void HandleSymbolNotAtPayline(SlotTile& symbolTile) override;
    void ResetPayline() override;
    void ResetTiles(const ResultTiles& resultTiles) override;

protected:
    void onStart() override;

private:
    // Places the payline pictures over the reels, once.
    void setUpPaylineImages();
    static void tint(SlotTile& tile, engine::Color color);
};

} // namespace reels3::triple_double_heart
