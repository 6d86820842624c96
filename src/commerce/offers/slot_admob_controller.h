#pragma once

#include "commerce/offers/slot_action_handler.h"

namespace engine {
class Random;
}

namespace commerce {

// The ad gate after a round: whether a round's win ratio deserves an ad for this player. Players who
// bought anything, and those in their first ten days, never get one; from day 20 a ratio above 4
// (or -1) does; on days 10 to 19 a ratio above 7 does half the time.
class SlotAdmobController : public SlotActionHandler {
public:
    static constexpr int firstAdDay = 10;
    static constexpr int everyAdDay = 20;

    static bool ShowAD(int wonRatio, std::int64_t iapCount, int installDays, engine::Random& random);
    // The game's own answer for the current player, drawing from the world's generator.
    static bool ShowAD(int wonRatio);
    // Does nothing; the debug overlay's button calls it.
    static void ShowAD() {}
    static void TryShowAD() {}
};

} // namespace commerce
