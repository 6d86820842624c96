#pragma once

#include "engine/core/random.h"

#include <vector>

// The weighted draws of the bonus games: a wheel's segment, a gift box's multiplier.
namespace reels3 {

// A uniform integer in [0, total weight), then the first entry whose running weight exceeds it.
// -1 when the weights total nothing.
int drawSegment(const std::vector<int>& weights, engine::Random& random);
// The mean of `values` drawn by `weights`, in the values' unit; 0 when the weights total nothing.
double meanMultiplier(const std::vector<int>& values, const std::vector<int>& weights);

} // namespace reels3
