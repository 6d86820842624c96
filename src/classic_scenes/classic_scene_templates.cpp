/*
 * Hands one world to the registration functions of the jackpot, payline, appearance and pirate
 * bonus parts, so a caller needs a single call for the four.
 */
#include "classic_scenes/classic_scene_templates.h"

#include "classic_scenes/appearance/appearance_layouts.h"
#include "classic_scenes/jackpot/jackpot_layouts.h"
#include "classic_scenes/paylines/payline_layouts.h"
#include "classic_scenes/pirate/bonus_pirate_layout.h"

namespace classic {

void registerClassicSceneTemplates(engine::World& world) {
    registerJackpotTemplates(world);
    registerPaylineTemplates(world);
    registerAppearanceTemplates(world);
    registerPirateBonusTemplate(world);
}

} // namespace classic
