#include "reels3_themes_bonus/hot_seven/hot_seven_settle.h"

#include "reels3_themes_bonus/hot_seven/hot_seven_animation.h"
#include "reels3_themes_bonus/hot_seven/hot_seven_rules.h"
#include "reels3_themes_bonus/hot_seven/hot_seven_symbol_entity_manager.h"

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
    LUCKY_WHEEL_CNT = 0;
    auto animation = HotSevenAnimation::Instance();
    if (!animation) {
        done();
        return;
    }
    animation->addFinishAction(std::move(done));
    animation->LuckyWheel();
}

} // namespace reels3::hot_seven
