/*
 * Picks a weighted bucket by drawing a whole number of thousandths below the total and finding the
 * running-sum interval that holds it.
 */
#include "toolkit/util/random_controller.h"

namespace toolkit {

void RandomController::onAwake() {
    rnd.seed(world().random().generator()());
}

int RandomController::GetRanking(std::span<const float> weights) {
    auto sumOfFirst = [&](std::size_t count) {
        float sum = 0;
        for (std::size_t i = 0; i < count; ++i)
            sum += weights[i];
        return sum;
    };
    float total = sumOfFirst(weights.size());
    // Weights {1, 3} give n = 4000: a draw of 999 becomes 0.999 and returns 1, a draw of 1000
    // becomes 1.0 and returns 2.
    int n = int(total * 1000.f);
    int c = rnd.range(0, n); // an empty range gives 0
    float x = float(c) / 1000.f;
    for (std::size_t k = 1; k <= weights.size(); ++k) {
        // Both bounds come from the same summation, so neighbouring buckets meet without a gap. A
        // zero weight has equal bounds and cannot be picked.
        float lo = sumOfFirst(k - 1), hi = sumOfFirst(k);
        if (lo <= x && x < hi) return int(k);
    }
    return 0;
}

} // namespace toolkit
