#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace devtools {

// The pirate machine's pick bonus for a simulated player: eight chests of coins or multipliers, a
// number of picks; the win is the product of the multipliers picked times the sum of the coins.
class TestBonusPirate {
public:
    TestBonusPirate(int ScatterCnt, std::int64_t bet);

    int stopTargets = 0;
    float minMul = 0.65f;
    float maxMul = 2.35f;
    std::vector<float> mulTipleArray{1.5f, 2.f, 3.f};
    float rewardMultipiler = 0;
    std::array<int, 8> baozangIndex{};
    std::array<float, 8> baozang{};
    std::vector<int> pickupIndex;

    // Takes the chests and picks of the selected reel set, when it is the pick-bonus set.
    void InitFromJson();
    // Picks the chests; adds the win to `playerMoney` and returns it.
    std::int64_t TestForMoney(std::int64_t& playerMoney);

private:
    std::int64_t bet_ = 0;
};

} // namespace devtools
