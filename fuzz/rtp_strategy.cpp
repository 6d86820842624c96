// The RTP strategy file, downloaded or built in: its strategies, and the daily draw over every
// strategy's weights.
#include "fuzz_input.h"

#include "reels3/rtp_strategy_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto strategies = reels3::RTPStrategyController::parseStrategies(fuzz::text(data, size));
    if (!strategies) return 0;
    FUZZ_CHECK(!strategies->empty());
    for (const auto& one : *strategies)
        for (int r : {0, 1, 499, 999}) {
            const auto index = reels3::RTPStrategyController::indexForDraw(one.probability, r);
            if (index) FUZZ_CHECK(*index >= 0 && *index < static_cast<int>(one.probability.size()));
        }
    return 0;
}
