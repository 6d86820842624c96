#pragma once

#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "tables/roulette/roulette_rules.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tables {

// The bet of one roulette chip: its value, its face, the numbers it covers and where it lay on the
// chip layer when it last touched a bet area (zero while it lies on none). Each chip owns one; the
// table's lists share them, and a repeat hands a saved one to a new chip.
struct BetInfo {
    engine::Vec3 lastPosition{0, 0, 0};
    engine::SpritePtr betImage;
    std::int64_t betMoney = 0;
    std::vector<int> selectNumbers;

    int Rate() const { return roulette::rateForCount(selectNumbers.size()); }
    bool DidBetWinNumber(int result) const {
        return std::find(selectNumbers.begin(), selectNumbers.end(), result) != selectNumbers.end();
    }
    std::int64_t MoneyCanGetFromNumber(int result) const {
        return DidBetWinNumber(result) ? betMoney * Rate() : 0;
    }
    void AddBetNumber(int number) {
        if (!DidBetWinNumber(number)) selectNumbers.push_back(number);
    }
};

} // namespace tables
