#pragma once

#include "classic/machine/round_debts.h"
#include "classic/rules/classic_round.h"
#include "engine/core/random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace classic {

// A base-game respin chain, from the draw of the spin that starts it to the draw of its last respin,
// which is owed as any spin is: each drawn spin moves it on, and the next launch plays out a chain a
// cut left part-way (see `frame::OwedCoins`).
inline constexpr std::string_view respinChainRound = "Classic.Respins";

// What a launch needs to play the rest of a chain: where it plays, and where the chain stands.
struct HeldRespins : HeldPlay {
    RespinChain chain;

    bool operator==(const HeldRespins&) const = default;
};

std::string heldRespinsText(const HeldRespins& held);
// Nothing when the text is not one `heldRespinsText` wrote, or past any machine's limits.
std::optional<HeldRespins> readHeldRespins(std::string_view text);

// Plays the rest of the held chain on the machine's own tables and set, the bonus its last result
// wins included, and returns its win; 0 when the text does not read or the machine has no usable
// tables. The launch's settler of the chain.
std::int64_t settleHeldRespins(std::string_view text, engine::Random& random);

} // namespace classic
