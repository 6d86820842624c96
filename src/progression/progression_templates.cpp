/*
 * Hands one world to the registration function of each progression area in turn, so a caller needs
 * a single call and a further area needs one more line here.
 */
#include "progression/progression_templates.h"

#include "progression/levelup/level_up_layouts.h"
#include "progression/lobby/daily_layouts.h"
#include "progression/mailbox/mail_box_layouts.h"
#include "progression/rewards/reward_layouts.h"
#include "progression/tournament/tournament_layouts.h"

namespace progression {

void registerProgressionTemplates(engine::World& world) {
    registerRewardTemplates(world);
    registerLevelUpTemplates(world);
    registerMailBoxTemplates(world);
    registerDailyTemplates(world);
    registerTournamentTemplates(world);
}

} // namespace progression
