#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_settle.h"

#include "reels3/victor_animation_controller.h"

namespace reels3::triple_double_heart {

void TripleDoubleHeartSettleFSMManager::HandleResultAnimation(std::int64_t rewardMoney, int animateLevel,
                                                              Continuation done) {
    startVictoryBoard(rewardMoney, animateLevel - 1, std::move(done), boardDelay);
}

} // namespace reels3::triple_double_heart
