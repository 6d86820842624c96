#pragma once

#include "classic/rules/classic_round.h"
#include "engine/core/random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace classic {

// The rounds of the classic machines whose coins are owed between the step that decides them and the
// step that pays them (see `frame::OwedCoins`):
// a spin's win, from its scoring to its credit after the win popup;
inline constexpr std::string_view lineWinRound = "Classic.Win";
// a free-spin bonus's running total, and beside it the spins it has left, kept from the spin that
// wins the bonus until the total is paid;
inline constexpr std::string_view freeSpinsRound = "Classic.FreeSpins";
// the pick bonus's payout, from the last pick to the hand-back;
inline constexpr std::string_view pickBonusRound = "Classic.PickBonus";
// the double-up's stake, from the moment it leaves the coins until the gamble pays it back.
inline constexpr std::string_view doubleUpRound = "Classic.DoubleUp";

// What a launch needs to play out the spins a bonus cut short had left: the machine, its set, the
// bet the spins are scored with and the bonus part-way through.
struct HeldFreeSpins {
    std::string machine;
    int set = 0;
    int lines = 0;
    std::int64_t betPerLine = 0;
    FreeSpinBonus bonus;

    bool operator==(const HeldFreeSpins&) const = default;
};

std::string heldFreeSpinsText(const HeldFreeSpins& held);
// Nothing when the text is not one `heldFreeSpinsText` wrote.
std::optional<HeldFreeSpins> readHeldFreeSpins(std::string_view text);

// Plays out the spins the held bonus had left, on the machine's own tables and set, and returns their
// win; 0 when the text does not read or the machine has no usable tables. The launch's settler.
std::int64_t settleHeldFreeSpins(std::string_view text, engine::Random& random);

// Has every later launch play out a bonus that was cut short (called once at start-up).
void registerFreeSpinSettler();

// Pays what a classic round left owed in this run (the player left the machine mid-round), the held
// free spins played out, before a machine starts a round that would record over it. Returns the coins
// paid.
std::int64_t payRoundsLeftBehind(engine::Random& random);

} // namespace classic
