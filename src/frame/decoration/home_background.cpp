#include "frame/decoration/home_background.h"

#include <algorithm>
#include <cmath>

namespace frame {

namespace {

// The glow follows a sine of the angle: lit through its rising and falling half, dark through the
// other.
constexpr float pulseRate = 1.3f;

} // namespace

void HomeBackground::onStart() {
    if (postProcessing) bloom = postProcessing->bloom;
    bloom.enabled = true;
    bloom.intensity = 0;
    invokeRepeating("UpdateBloom", 0, updateInterval, &HomeBackground::UpdateBloom);
}

void HomeBackground::UpdateBloom() {
    angle += add;
    bloom.intensity = std::max(std::sin(angle * pulseRate), 0.f) * max;
    if (postProcessing) postProcessing->bloom = bloom;
}

} // namespace frame
