/*
 * Looks for the cash bonus in a given window and, when it is there, lets the bonus run before the
 * settle goes on. CheckResult sets didHitBonusAtPayline, which the class's overrides read to skip
 * the celebration and to ask for ActionAfterCalculation.
 */
#include "reels3_themes_bonus/top_cash/top_cash_settle.h"

#include "reels3_themes_bonus/chained_action.h"
#include "reels3_themes_bonus/top_cash/amazing_cash_bonus.h"
#include "reels3_themes_bonus/top_cash/top_cash_animation.h"
#include "reels3_themes_bonus/top_cash/top_cash_rules.h"
#include "reels3_themes_bonus/top_cash/top_cash_symbol_entity_manager.h"

#include "frame/owed_coins.h"

namespace reels3::top_cash {

void TopCashSettleFSMManager::CheckResult(const std::vector<std::vector<int>>& outcome) {
    auto symbols = TopCashSymbolEntityManager::Instance();
    didHitBonusAtPayline = symbols && startsCashBonus(symbols->symbols, outcome);
}

void TopCashSettleFSMManager::ActionAfterCalculation(Continuation done) {
    // Cleared before either way out, so the hit does not carry over into a later settle.
    didHitBonusAtPayline = false;
    auto animation = TopCashAnimation::Instance();
    if (!animation) {
        // No bonus will show: the bonus held since the draw is not played.
        frame::OwedCoins(cashBonusRound).releaseFeature();
        done();
        return;
    }
    // The continuation is chained before the bonus is entered, so it is already in place when the
    // bonus finishes.
    chainAction(animation->BonusFinishAction, std::move(done));
    animation->EnterAnimazingCashBonus();
}

void TopCashSettleFSMManager::HoldFeatureWonBy(const GUISlotResult& drawn) {
    auto symbols = TopCashSymbolEntityManager::Instance();
    if (symbols && startsCashBonus(symbols->symbols, drawn.raw_outcome_matrix))
        AmazingCashBonus::holdUntilDrawn();
}

} // namespace reels3::top_cash
