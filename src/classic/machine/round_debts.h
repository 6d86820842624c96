#pragma once

#include "classic/rules/classic_round.h"
#include "classic/rules/pick_bonus.h"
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
// a won jackpot, from the spin's start that draws it to its payout in the settlement's tail;
inline constexpr std::string_view jackpotRound = "Classic.Jackpot";
// a free-spin bonus's running total, and beside it the spins it has left, kept from the spin that
// wins the bonus until the total is paid;
inline constexpr std::string_view freeSpinsRound = "Classic.FreeSpins";
// the pick bonus's payout, from the last pick to the hand-back;
inline constexpr std::string_view pickBonusRound = "Classic.PickBonus";
// the double-up's stake, from the moment it leaves the coins until the gamble pays it back.
inline constexpr std::string_view doubleUpRound = "Classic.DoubleUp";

// Where a feature held for the next launch plays: the machine, its set, and the bet it is scored with.
struct HeldPlay {
    std::string machine;
    int set = 0;
    int lines = 0;
    std::int64_t betPerLine = 0;

    bool operator==(const HeldPlay&) const = default;
};

// What a launch needs to play out a bonus that a paid spin won and a cut left unplayed: where it plays,
// and the free spins part-way through or the pick bonus's level and, once its screen has filled the
// chests, its board with the chests opened so far.
struct HeldBonus : HeldPlay {
    FreeSpinBonus bonus;
    int pickLevel = 0;
    // No chests until the pick screen has filled them.
    PickBoard board = {};

    bool operator==(const HeldBonus&) const = default;
};

std::string heldBonusText(const HeldBonus& held);
// Nothing when the text is not one `heldBonusText` wrote.
std::optional<HeldBonus> readHeldBonus(std::string_view text);

// Plays out the held bonus on the machine's own tables and set (the free spins it had left, or its
// pick bonus: the picks left on its board, or the whole bonus when no board was filled) and returns its
// win; 0 when the text does not read or the machine has no usable tables. The launch's settler of both
// bonuses.
std::int64_t settleHeldBonus(std::string_view text, engine::Random& random);

// Has every later launch play out a bonus that was cut short (called once at start-up).
void registerBonusSettlers();

// Pays what a classic round left owed when its machine goes (the player left mid-round, or the window
// closed), a held bonus played out by its settler. The gamble pays its own stake as it goes. Returns
// the coins paid.
std::int64_t payRoundsLeftBehind(engine::Random& random);

} // namespace classic
