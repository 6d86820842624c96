// A classic machine file as a download could bring it, read as an ordinary machine and as the pick
// bonus machine. When the reader accepts it and the set a visit would play passes its check, a few
// paid rounds are played through the rules with everything they lead to: each bet gets a result and
// no part of a win is negative.
#include "fuzz_input.h"

#include "classic/config/symbol_tables_reader.h"
#include "classic/rules/classic_round.h"
#include "engine/assets/json_reader.h"
#include "engine/core/random.h"

namespace {

constexpr int rounds = 6;

void play(const classic::SymbolTables& tables, std::uint64_t seed) {
    engine::Random random(seed);
    for (int strategy : {0, 1, 7}) {
        const auto index = classic::chosenSetIndex(strategy, static_cast<int>(tables.allWheels.size()));
        FUZZ_CHECK(index >= 0 && index < static_cast<int>(tables.allWheels.size()));
        const auto& set = tables.allWheels[static_cast<std::size_t>(index)];
        if (!classic::checkChosenSet(tables, set)) continue;
        const int lines = static_cast<int>(tables.paylines.size());
        for (int round = 0; round < rounds; ++round) {
            const auto outcome = classic::playRound(tables, set, lines, 10, random);
            FUZZ_CHECK(outcome.base.rewardMoney >= 0);
            FUZZ_CHECK(outcome.freeSpinWin >= 0 && outcome.respinWin >= 0 && outcome.pickBonusWin >= 0);
            FUZZ_CHECK(outcome.freeSpinsPlayed >= 0 && outcome.respins >= 0);
            FUZZ_CHECK(outcome.totalWin() == outcome.base.rewardMoney + outcome.featureWin());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = engine::parseJson(fuzz::text(data, size));
    if (!parsed) return 0;
    for (std::string_view scene : {std::string_view("magic paradise"), classic::pirateSceneName}) {
        auto tables = classic::readSymbolTables(*parsed, scene);
        if (tables) play(*tables, size);
    }
    return 0;
}
