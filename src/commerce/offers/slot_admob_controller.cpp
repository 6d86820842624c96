/*
 * Weighs a round's win ratio, the purchase count and the launch-day count to decide on an ad; the
 * one-argument form takes the last two from the player's profile and answers false without one.
 */
#include "commerce/offers/slot_admob_controller.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "frame/player_data.h"

namespace commerce {

bool SlotAdmobController::ShowAD(int wonRatio, std::int64_t iapCount, int installDays,
                                 engine::Random& random) {
    if (iapCount != 0 || installDays < firstAdDay) return false;
    if (installDays >= everyAdDay) return wonRatio > 4 || wonRatio == -1;
    // The draw comes after the ratio test, so a ratio of 7 or less uses up no random number.
    return wonRatio > 7 && random.range(0, 1000) < 500;
}

bool SlotAdmobController::ShowAD(int wonRatio) {
    auto profile = frame::PlayerData::Instance();
    if (!profile) return false;
    return ShowAD(wonRatio, profile->IAPCount(), profile->LaunchDaysCnt(), engine::World::current().random());
}

} // namespace commerce
