// A three-reel machine file as a download or a package could bring it. When the reader and its check
// accept the file, every set of it is played for a few rounds through the game's own draw and payline
// scoring: each bet gets a result for every payline, and the coins add up.
#include "fuzz_input.h"

#include "engine/assets/json_reader.h"
#include "engine/core/random.h"
#include "engine/core/wide_amounts.h"
#include "reels3/caculate3x3_payline_win.h"
#include "reels3/gui_slot_result_handler.h"
#include "reels3/machine_config.h"
#include "reels3/reel_outcome.h"

#include <limits>

namespace {

constexpr int roundsPerSet = 8;
constexpr int setsPlayed = 4;
constexpr std::int64_t totalBet = 300;

void play(const reels3::MachineConfig& config, std::uint64_t seed) {
    reels3::Caculate3X3PaylineWin evaluator;
    evaluator.InitFrom(config);
    FUZZ_CHECK(evaluator.IsInitiationValid());
    engine::Random random(seed);
    std::int64_t balance = 1'000'000;
    for (int set = 0; set < std::min(config.setCount(), setsPlayed); ++set) {
        const auto& strips = config.allWheels[static_cast<std::size_t>(set)].base_wheel;
        std::vector<std::vector<int>> stopLists;
        for (const auto& weights : config.allMaps[static_cast<std::size_t>(set)].base_map)
            stopLists.push_back(reels3::stopListFor(weights));
        for (int round = 0; round < roundsPerSet; ++round) {
            const auto window = reels3::drawWindow(strips, stopLists, random);
            FUZZ_CHECK(window.size() == reels3::reelCount);
            for (std::size_t reel = 0; reel < window.size(); ++reel) {
                FUZZ_CHECK(window[reel].size() == reels3::rowCount);
                // The reel's roll ends on the window the draw gave.
                const int stop = reels3::drawStop(stopLists[reel], random);
                const auto rolled = reels3::buildReelResult(strips[reel], stop, 9, config.ghostIdx);
                FUZZ_CHECK(rolled.OutCome == reels3::windowAt(strips[reel], stop));
            }
            const auto result = reels3::evaluateWindow(evaluator, config.paylines, window, totalBet, {});
            FUZZ_CHECK(result.symbolHitMatrix.size() == config.paylines.size());
            FUZZ_CHECK(result.rewardMoney >= 0);
            // The bet is taken once and the win paid once; a win at the 64-bit limit holds there.
            const std::int64_t before = balance;
            balance = engine::saturatingAdd(balance - totalBet, result.rewardMoney);
            FUZZ_CHECK(balance >= before - totalBet);
            if (balance < std::numeric_limits<std::int64_t>::max())
                FUZZ_CHECK(balance - before == result.rewardMoney - totalBet);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = engine::parseJson(fuzz::text(data, size));
    if (!parsed) return 0;
    for (bool ordered : {false, true}) {
        auto config = reels3::readMachineConfig(*parsed, ordered);
        if (!config) continue;
        for (auto shape : {reels3::StripShape::Alternating, reels3::StripShape::StackedRuns})
            if (reels3::checkMachineConfig(*config, shape)) play(*config, size);
    }
    return 0;
}
