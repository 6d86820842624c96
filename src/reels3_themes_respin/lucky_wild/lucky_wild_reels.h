#pragma once

#include "reels3_themes_bonus/brightness_tile_view.h"

#include "reels3_themes_respin/lucky_wild/lucky_wild_symbol_entity_manager.h"
#include "reels3_themes_respin/respin_roles.h"

#include "reels3/reel_geometry_appearence.h"
#include "reels3/slot_line_preferences.h"

#include <vector>

namespace reels3::lucky_wild {

// LuckyWild's reels: larger tiles, the strips and weighted stops of the set in force, a short halo
// and the special stop sound while the centre row shows sevens reel after reel, and the win halo.
class LuckyWildLineManager
    : public CentreSevensLineManager<LuckyWildLineManager, LuckyWildSymbolEntityManager> {
public:
    void LineFinishSpinCheck(int indexAtSlot) override;
};

// A reel's next symbols, cut from its strip around the drawn stop as the engine's default does.
class LuckyWildSlotLinePreferences : public DefalutSlotLinePreferences {};

// Draws LuckyWild's symbols from the sheets "symbols" and "symbols_blur" of the machine's package,
// picture number = symbol id.
class LuckyWildTileManager : public SheetTileManager<LuckyWildTileManager> {
protected:
    std::string sheetPath() const override;
};

// A tile's win pulse on its reel's brightness material, until the next spin.
class LuckyWildSlotTileView : public BrightnessTileView {};

// LuckyWild's dressing: the racing lights and the package's black frame round the reels, the win
// board a little lower, and the reel frames, halos and big halo placed for its art; the bar buttons
// take the package's re-skin set.
class LuckyWildAppearence : public SceneRoleFactory<LuckyWildAppearence, GeometryAppearence> {
public:
    static constexpr const char* racingLight = "fire_cannon/Prefabs/LuckyWild/RacingLight";
    static constexpr const char* blackFrame = "blackFrame";
    static constexpr const char* logoPath = "fire_cannon/LuckyWild/logo";

    void SetupViewAppearence() override;

protected:
    const ReelGeometry& geometry() const override;
    void onAwake() override;
};

} // namespace reels3::lucky_wild
