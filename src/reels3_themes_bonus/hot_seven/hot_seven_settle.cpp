/*
 * Decides whether a spin's settle is followed by the lucky wheel. CheckResult has to run first,
 * since the two yes/no answers read the count it stores and are each other's opposite.
 * HoldFeatureWonBy counts the drawn window itself and does not need that stored value.
 */
#include "reels3_themes_bonus/hot_seven/hot_seven_settle.h"

#include "reels3_themes_bonus/hot_seven/hot_seven_animation.h"
#include "reels3_themes_bonus/hot_seven/hot_seven_rules.h"
#include "reels3_themes_bonus/hot_seven/hot_seven_symbol_entity_manager.h"
#include "reels3_themes_bonus/hot_seven/lucky_wheel_game.h"

#include "frame/owed_coins.h"

namespace reels3::hot_seven {

void HotSevenSettleFSMManager::CheckResult(const std::vector<std::vector<int>>& outcome) {
    auto symbols = HotSevenSymbolEntityManager::Instance();
    LUCKY_WHEEL_CNT = symbols ? scatterCount(symbols->symbols, outcome) : 0;
}

bool HotSevenSettleFSMManager::ShouldPlayResultAnimation() {
    return LUCKY_WHEEL_CNT < luckyWheelTrigger;
}

bool HotSevenSettleFSMManager::DOActionAfterCalculation() {
    return LUCKY_WHEEL_CNT >= luckyWheelTrigger;
}

void HotSevenSettleFSMManager::ActionAfterCalculation(Continuation done) {
    // Cleared before the wheel opens, so the same window cannot ask for a second one.
    LUCKY_WHEEL_CNT = 0;
    auto animation = HotSevenAnimation::Instance();
    if (!animation) {
        // No wheel will show: the wheel held since the draw is not played.
        frame::OwedCoins(luckyWheelRound).releaseFeature();
        done();
        return;
    }
    // Registered before the wheel starts, so the continuation is in place however soon the wheel
    // finishes.
    animation->addFinishAction(std::move(done));
    animation->LuckyWheel();
}

void HotSevenSettleFSMManager::HoldFeatureWonBy(const GUISlotResult& drawn) {
    auto symbols = HotSevenSymbolEntityManager::Instance();
    if (symbols && scatterCount(symbols->symbols, drawn.raw_outcome_matrix) >= luckyWheelTrigger)
        LuckyWheelGame::holdUntilSpun();
}

} // namespace reels3::hot_seven
