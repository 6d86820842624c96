#pragma once

#include "reels3_themes_bonus/strip_line_manager.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_symbol_entity_manager.h"

namespace reels3::triple_double_heart {

// TripleDoubleHeart's reels: large tiles with a short ghost step, and a highlight on reel k while the
// reels stopped so far hold exactly k + 1 hearts on one payline, sevens on one payline, or scatters.
class TripleDoubleHeartLineManager
    : public StripLineManager<TripleDoubleHeartLineManager, TripleDoubleHeartSymbolEntityManager> {
public:
    // The symbol pictures fill their cells edge to edge, so at this scale a symbol is as tall as one
    // step of the reel and its neighbours meet it without covering it.
    static constexpr float tileScale = 1.4f;
    static constexpr float ghostStep = 0.4f;

    void Init() override;
    bool ShouldLineHaloAnimate(int reel) override;
};

} // namespace reels3::triple_double_heart
