/*
 * Checks which players get an interstitial after a spin, by pay ratio, purchases and days since
 * install.
 */
#include "commerce/offers/slot_admob_controller.h"

#include "engine/core/random.h"

#include <gtest/gtest.h>

namespace {

using commerce::SlotAdmobController;

TEST(SlotAdmobController, PayersAndNewPlayersGetNoAdAndLaterDaysAskForBiggerWins) {
    engine::Random random(3);
    struct Case {
        int ratio;
        std::int64_t iaps;
        int days;
        bool ad;
    };
    // On day 20 a ratio of 5 is enough and 4 is not, while -1 gets an ad on day 25 but none on day
    // 15.
    for (auto c :
         {Case{100, 1, 30, false}, Case{100, 0, 9, false}, Case{5, 0, 20, true}, Case{4, 0, 20, false},
          Case{-1, 0, 25, true}, Case{7, 0, 15, false}, Case{-1, 0, 15, false}})
        EXPECT_EQ(SlotAdmobController::ShowAD(c.ratio, c.iaps, c.days, random), c.ad)
            << "ratio " << c.ratio << ", " << c.iaps << " purchases, day " << c.days;
    // Days 10 to 19: a big enough win gets an ad about half the time.
    int ads = 0;
    for (int i = 0; i < 2000; ++i)
        ads += SlotAdmobController::ShowAD(8, 0, 10, random);
    // A fair draw strays by about 22 in 2000 tries, so 100 leaves ample room.
    EXPECT_NEAR(ads, 1000, 100);
}

} // namespace
