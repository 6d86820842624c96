#pragma once

#include "reels3/machine_config.h"
#include "reels3/slot_tile.h"

#include "engine/assets/resources.h"

#include <functional>
#include <vector>

// What the respin machines share: the symbols that count as wilds and sevens on the centre row, the
// reel highlight for centre sevens, drawing a tile from a symbol sheet, and granting one more respin.
namespace reels3 {

// Type "wild" with the single category "wild" (a wild of another category does not count).
bool isPureWild(const SymbolEntity& symbol);
// Type "normal" with a "seven" category.
bool isSeven(const SymbolEntity& symbol);
// Any wild or a seven: what makes the third reel anticipate.
bool anticipates(const SymbolEntity& symbol);
// The symbol of an id, or null for an id the table lacks.
const SymbolEntity* symbolOf(const std::vector<SymbolEntity>& symbols, int id);
// Centre symbols (row 1) of the outcomes of the first two reels that `counts`; the engine lengthens the
// third reel's spin when both do.
int centresBeforeThirdReel(const std::vector<std::vector<int>>& outcomes,
                           const std::function<bool(int)>& counts);
// Centre symbols of the first two reels that make the third reel anticipate (`anticipates`).
int centreAnticipationCount(const std::vector<SymbolEntity>& symbols,
                            const std::vector<std::vector<int>>& outcomes);
// Whether every reel of the running machine from the first up to `reel` rests on a seven in its
// centre.
bool centreSevensUpTo(const std::vector<SymbolEntity>& symbols, int reel);

// Shows picture `id` of the sharp or blurred sheet on the tile's base image (nothing for an id the
// sheet lacks) and hides the overlay.
void showSymbolSprite(SlotTile& tile, const std::vector<engine::SpritePtr>& sheet, int id, bool blur);

// The settle of a respin machine won a respin: a respin adds one to the series, any other spin
// starts a series of one; the machine goes to the bonus state.
void grantRespin();

} // namespace reels3
