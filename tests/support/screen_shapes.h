#pragma once

#include "engine/core/math.h"

#include <array>

namespace testsupport {

// The screen shapes layouts are checked on: a 4:3 tablet, the 16:9 reference and a 20:9 phone.
inline constexpr std::array<engine::Vec2, 3> screenShapes{{{1024, 768}, {1280, 720}, {2400, 1080}}};

} // namespace testsupport
