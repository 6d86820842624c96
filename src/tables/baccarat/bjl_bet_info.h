#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "tables/baccarat/bet_rules.h"

#include <cstdint>

namespace tables {

class BJLMoveTrigger;

// The bet of one chip on the baccarat table. The chip owns it and the table's list shares it, so a
// repeat can put the very same bet back on a new chip.
struct BJLBetInfo {
    engine::Ref<BJLMoveTrigger> trigger;
    // The chip's place on the chip layer when it last entered or stayed in an area; a repeat puts
    // the chip back there.
    engine::Vec3 lastPosition{0, 0, 0};
    engine::SpritePtr betImage;
    std::int64_t betMoney = 0;
    int selectNumbers = area::none;
    float rate = 1;

    // The return rate of the bet's area, remembered in `rate` for areas 1 to 5.
    float Rate() {
        if (selectNumbers < area::playerPair || selectNumbers > area::bankerPair) return 1;
        return rate = areaRate(selectNumbers);
    }
    bool DidBetWinNumber(int result) const { return result == selectNumbers; }
};

} // namespace tables
