#pragma once

#include "reels3_themes_bonus/america_flag/america_flag_symbol_entity_manager.h"
#include "reels3_themes_bonus/strip_line_manager.h"

namespace reels3::america_flag {

// AmericaFlag's reels: bigger tiles with a long ghost step (stacks span two symbol steps); each reel
// lights as it stops while every reel stopped so far shows a seven in its centre.
class AmericaFlagLineManager
    : public SevensLineManager<AmericaFlagLineManager, AmericaFlagSymbolEntityManager> {
public:
    static constexpr float tileScale = 1.5f;
    static constexpr float ghostStep = 0.7f;

    void Init() override;
};

} // namespace reels3::america_flag
