#pragma once

#include "commerce/offers/continuation.h"
#include "commerce/offers/realisation_strategie.h"
#include "commerce/offers/slot_action_rules.h"
#include "engine/core/event.h"
#include "frame/mono_singletion.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Scene;
}

namespace commerce {

// Decides, from the player's realisation strategy, whether a winning spin or the exit from a
// machine is followed by offers, and runs the matched offers one after another. A service on the
// root, added on first use.
//
// A machine asks first (`IfSpinWinActionNeedPerfrom`, `IfExitSlotActionNeedPerfrom`); on a true
// answer it calls `handleAction(0, next, win)` with its own next step and waits. Every offer runs
// the chain on or ends it; `next` runs exactly once, when the chain ends.
//
// Only one chain is open at a time: while one is, evaluations answer false and a machine's back
// button must do nothing (`isChainOpen`). A scene change drops the open chain, and while a scene
// unloads or the app quits a continuation does nothing, so no offer resumes a dying machine.
class SlotActionController : public frame::MonoSingletion<SlotActionController> {
public:
    using ShowWithWin = engine::Event<int, Continuation::Function, std::int64_t>;
    using Show = engine::Event<int, Continuation::Function>;

    static constexpr const char* OccasionSpinWinning = "spin_winning";
    static constexpr const char* OccasionExitSlot = "exit_slot";
    static constexpr const char* ConditionPayRatio = "pay_ratio";
    static constexpr const char* ConditionPaidUser = "paid_user";
    static constexpr const char* ConditionRegion = "region";
    static constexpr const char* ConditionDayAfterInstall = "days_after_install";
    static constexpr const char* ConditionTotalSpinCnt = "total_spin_cnt";
    static constexpr const char* RelationGE = "GE";
    static constexpr const char* RelationLT = "LT";
    static constexpr const char* ActionTypeShow = "show";
    static constexpr const char* ActionTypeShowIfPreviousClose = "show_if_previous_close";
    static constexpr const char* ActionContentHighMultiplierWheel = "high_multiplier_wheel";
    static constexpr const char* ActionContentSmallMultiplierWheel = "small_multiplier_wheel";
    static constexpr const char* ActionContentSmallPackCoins = "small_pack_coins";
    static constexpr const char* ActionContentCharboostRewardAD = "charboost_rewardAD";
    static constexpr const char* NewActionContentInterstitialAD = "interstitial_ad";
    static constexpr const char* NewActionContentDoubleWindow = "double_window";
    static constexpr const char* ActionContentInterstitialAD = "charboost_interstitialAD";

    static constexpr const char* countryCodeKey = "countryCode";
    static constexpr const char* totalSpinCntKey = "total_spin_cnt";

    // The sub-situation of the last successful evaluation.
    std::optional<RealisationSubSituation> Matched_Sub_situation;
    // The matched situation's conditions as text: the occasion the offers' purchases report.
    std::string matchConditionString;
    std::int64_t payRatio = 0;

    // The machine's hooks that open each offer (index, continuation, and the win where it counts).
    ShowWithWin ShowHighMulWheelAction;
    ShowWithWin ShowSmallMulWheelAction;
    Show ShowSmallPackCoinAction;
    Show ShowRewardADAction;
    Show ShowInterstitialADAction;
    ShowWithWin ShowDoubleWindowAction;

    bool IfSpinWinActionNeedPerfrom(std::int64_t payratio);
    bool IfExitSlotActionNeedPerfrom();
    bool checkShouldPerfromActionForOccasion(std::string_view occasionName);

    // Runs action `actionIndex` of the matched sub-situation, or the continuation when there is
    // none. The first call of a chain opens it.
    void handleAction(int actionIndex, Continuation::Function actionToDo, std::int64_t WinMoney);

    // Whether a chain is open; a machine's back button does nothing then.
    bool isChainOpen() const { return openChain_ != 0; }
    // The number of actions of the matched sub-situation.
    int actionCount() const;
    // The facts the conditions are tested against now.
    PlayerFacts facts() const;

protected:
    void onUpdate() override;

private:
    void handleHighMulWheelAction(int index, Continuation::Function next, std::int64_t win);
    void handleSmallMulWheelAction(int index, Continuation::Function next, std::int64_t win);
    void handleSmallPackCoinsAction(int index, Continuation::Function next);
    void handleRewardADAction(int index, Continuation::Function next);
    void handleInterstitialADAction(int index, Continuation::Function next);
    void handleDoubleWindowAction(int index, Continuation::Function next, std::int64_t win);

    Continuation::Function openChain(Continuation::Function next);
    void dropChain();

    std::uint64_t openChain_ = 0;
    std::uint64_t chainSerial_ = 0;
    const engine::Scene* chainScene_ = nullptr;
};

} // namespace commerce
