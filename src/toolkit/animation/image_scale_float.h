#pragma once

namespace toolkit {

// The rest scales of the left and right word of the jackpot win banner, which tweens each word up
// and back to these.
struct ImageScaleFloat {
    float leftScaleX = 1;
    float leftScaleY = 1;
    float rightScaleX = 1;
    float rightScaleY = 1;
};

} // namespace toolkit
