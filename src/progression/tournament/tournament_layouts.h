#pragma once

#include "engine/scene/world.h"
#include "progression/tournament/tournament.h"

namespace progression {

inline constexpr const char* tournamentTemplate = "Tournament/Prefabs/Tournament";

// Registers the tournament panel (tournamentTemplate).
void registerTournamentTemplates(engine::World& world);

// The tournament panel of a classic machine scene, at the left edge of its canvas: the side bar
// with the time left, the payout line and the player's place; the detail panel with its three
// pages (the rows around the player, the top five, the prize ladder); the result view between
// tournaments; the no-internet notice. Hands back the scene's Tournament, which the machine drives
// (see Tournament).
engine::Ref<Tournament> placeTournament(engine::Ref<engine::Node> canvas);

} // namespace progression
