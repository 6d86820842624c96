#pragma once

#include "reels3/settle_fsm_manager.h"

#include "engine/core/random.h"

#include <cstdint>
#include <string_view>

namespace reels3::triple_double_heart {

// TripleDoubleHeart's settle: a win of paid and free spins alike is celebrated on the board; the free
// spins themselves are granted by the base hooks.
//
// The series is held from the draw of the spin that wins it until the draw of its last free spin,
// with the spins still to play counted at every draw, so a game closed or killed mid-series has the
// next launch play the rest out (`settleHeldFreeSpins`).
class TripleDoubleHeartSettleFSMManager
    : public SceneRoleFactory<TripleDoubleHeartSettleFSMManager, BoardSettleFSMManager> {
public:
    // Counts the free spins still to play after the spin just drawn, the ones it wins included.
    void HoldFeatureWonBy(const GUISlotResult& drawn) override;

    // Plays out a held series by the machine's rules on its file (the download when it is playable,
    // else the built-in one) and returns its win; -1 for a text that does not read as a held series
    // or a machine with no playable file.
    static std::int64_t settleHeldFreeSpins(std::string_view text, engine::Random& random);
};

} // namespace reels3::triple_double_heart
