#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace commerce {

// The multiplier wheel's numbers: its two faces, the two coin packs each face sells with a bought
// spin, and the arithmetic of a spin. Segment i lies under the pointer once the wheel has turned
// 20 x i degrees from its start, so the art draws segment i at 20 x i degrees clockwise from the top.
inline constexpr int wheelSegments = 18;
inline constexpr float wheelSegmentDegrees = 20;

struct WheelPack {
    std::int64_t coins;
    std::string_view productId;
    // The button's caption; <sprite=0> is the coin icon and <sprite=1> the wheel icon.
    std::string_view caption;
};

struct WheelFace {
    std::array<float, wheelSegments> rewards;
    std::array<WheelPack, 2> packs;
};

inline constexpr WheelFace lowWheelFace{
    {50, 2, 6, 8, 2, 10, 2, 5, 8, 2, 10, 6, 5, 6, 2, 8, 10, 5},
    {{{75'000, "com.merovanta.slot.machines.chips2", "<sprite=0>75,000+1<sprite=1>spin $1.99"},
      {225'000, "com.merovanta.slot.machines.chips3", "<sprite=0>225,000+1<sprite=1>spin $4.99"}}}};

inline constexpr WheelFace highWheelFace{
    {200, 60, 120, 80, 100, 50, 10, 160, 120, 100, 80, 150, 180, 50, 20, 60, 100, 40},
    {{{500'000, "com.merovanta.slot.machines.chips4", "<sprite=0>500,000+1<sprite=1>spin $9.99"},
      // As captioned, which is 10,000 more than the store's own pack of that product.
      {1'110'000, "com.merovanta.slot.machines.chips5", "<sprite=0>1,110,000+1<sprite=1>spin $19.99"}}}};

inline const WheelFace& wheelFace(bool high) {
    return high ? highWheelFace : lowWheelFace;
}

// The angle a spin to `segment` ends on: eight full turns back, then the segment's place.
constexpr float wheelSpinTarget(int segment) {
    return wheelSegmentDegrees * float(segment) - 2880;
}

// The win times the drawn multiplier, as the wheel has always computed it: in single precision, so
// very large wins lose their last digits, and truncated.
constexpr std::int64_t multiplyWin(std::int64_t money, float multiplier) {
    return std::int64_t(float(money) * multiplier);
}

// How the opening count-up climbs from its start by `distance`, one step a frame: `steps` steps of
// `stepSize`, then `remainder` in one more step when that is not 0. Up to `frames` units it goes one
// unit a step.
struct CountUpPlan {
    std::int64_t stepSize = 0;
    std::int64_t steps = 0;
    std::int64_t remainder = 0;
};

constexpr CountUpPlan openingCountUp(std::int64_t distance, std::int64_t frames = 60) {
    if (distance <= 0) return {};
    if (frames >= distance) return {1, distance, 0};
    return {distance / frames, frames, distance % frames};
}

} // namespace commerce
