#include "reels3_themes_bonus/america_flag/america_flag_theme.h"

#include "reels3_themes_bonus/america_flag/america_flag_line_manager.h"
#include "reels3_themes_bonus/america_flag/america_flag_slot_line_preferences.h"
#include "reels3_themes_bonus/america_flag/america_flag_slot_line_view.h"
#include "reels3_themes_bonus/america_flag/america_flag_slot_tile_view.h"
#include "reels3_themes_bonus/america_flag/america_flag_symbol_entity_manager.h"
#include "reels3_themes_bonus/america_flag/america_flag_tile_manager.h"

namespace reels3::america_flag {

void addAmericaFlagRoles() {
    SymbolEntityManager::themes().add<AmericaFlagSymbolEntityManager>(sceneName);
    SlotLineManager::themes().add<AmericaFlagLineManager>(sceneName);
    SlotLinePreferences::themes().add<AmericaFlagSlotLinePreferences>(sceneName);
    SlotLineView::themes().add<AmericaFlagSlotLineView>(sceneName);
    SlotTileManager::themes().add<AmericaFlagTileManager>(sceneName);
    SlotTileView::themes().add<AmericaFlagSlotTileView>(sceneName);
}

} // namespace reels3::america_flag
