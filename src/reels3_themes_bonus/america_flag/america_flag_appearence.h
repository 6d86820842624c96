#pragma once

#include "reels3/reel_geometry_appearence.h"

namespace reels3::america_flag {

// AmericaFlag's dressing: its name over the reels, the bar buttons in its own set, the payline
// numbers beside the reels, the reel frames and halos placed for its art, and the scene's payline
// image hidden (the won paylines are drawn as particle lines).
class AmericaFlagAppearence : public SceneRoleFactory<AmericaFlagAppearence, GeometryAppearence> {
public:
    static constexpr const char* logoPath = "fire_cannon/AmericaFlag/logo";
    static constexpr const char* paylineNumberIndicator = "fire_cannon/Prefabs/AmericaFlag/indicator";
    static constexpr engine::Vec2 indicatorPosition{-26, -1};

    AmericaFlagAppearence();

    void SetupViewAppearence() override;

protected:
    const ReelGeometry& geometry() const override;
};

} // namespace reels3::america_flag
