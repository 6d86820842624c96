/*
 * Keeps the record of an unfinished free-spin series in step with the draws, and turns such a
 * record into a win. The two methods share one text: HoldFeatureWonBy writes it with
 * heldFreeSpinsText, and settleHeldFreeSpins parses it again with readHeldFreeSpins, so both must
 * agree on its three values.
 */
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_settle.h"

#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_rules.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_symbol_entity_manager.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/slot_bet_info.h"

#include "frame/owed_coins.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace reels3::triple_double_heart {

void TripleDoubleHeartSettleFSMManager::HoldFeatureWonBy(const GUISlotResult& drawn) {
    auto machine = GUISlotMachine::Instance();
    auto symbols = TripleDoubleHeartSymbolEntityManager::Instance();
    if (!machine || !symbols) return;
    // The spin just drawn is one of the series' started spins, so it is no longer to play.
    const auto& bonus = machine->Bonus();
    const int series = machine->Spin().isFreeSpin() ? std::max(bonus.Target() - bonus.Process(), 0) : 0;
    // With a target of 10 and 4 processed, a free spin that wins 5 more leaves 6 + 5 = 11. A paid
    // spin counts only the spins it wins itself.
    const int left = series + drawn.freeSpinNumbers;
    frame::OwedCoins held(freeSpinsRound);
    if (left <= 0) {
        if (held.holdsFeature()) held.releaseFeature();
        return;
    }
    held.holdFeature(heldFreeSpinsText({SlotBetInfo::TotalBet(), symbols->selectedSetIndex, left}));
}

std::int64_t TripleDoubleHeartSettleFSMManager::settleHeldFreeSpins(std::string_view text,
                                                                    engine::Random& random) {
    const auto held = readHeldFreeSpins(text);
    if (!held) return -1;
    auto file = readPlayableFile(SymbolEntityManager::getJsonNodeForScene(sceneName));
    // Tried only when the first file fails its checks, so a bad file does not by itself cost the
    // player the series.
    if (!file) file = readPlayableFile(SymbolEntityManager::builtInJsonForScene(sceneName));
    if (!file) return -1;
    return playFreeSpins(*file, held->set, held->totalBet, held->spinsLeft, random);
}

} // namespace reels3::triple_double_heart
