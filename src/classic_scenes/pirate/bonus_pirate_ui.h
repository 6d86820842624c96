#pragma once

#include "classic/machine/round_debts.h"
#include "classic_scenes/pirate/gui_bonus_ui_script.h"
#include "engine/timing/routine.h"
#include "engine/timing/routine_runner.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace classic {

// The pirate machine's pick bonus ("prefab/game/BonusPirateUI", opened under "Canvas" when a round
// wins it). The player picks chests; each hides a coin amount or a multiplier; the bonus pays the
// coins found times the product of the multipliers found. Two bubbles welcome the player first,
// the screen makes the remaining picks itself after 15 s without a pick, then shows the result and
// every chest, and on leaving pays and hands the machine back: to `Normal`, or to a new run of auto
// spin when the bonus interrupted one.
class BonusPirateUI : public GUIBonusUIScript {
public:
    static constexpr float autoCompleteSeconds = 15;
    static constexpr float welcomeDelaySeconds = 3;
    static constexpr float autoPickSeconds = 0.3f;

    engine::Ref<engine::Text> processText;
    std::int64_t totalBet = 0;
    float rewardMultipiler = 1;
    float minMul = 0.65f;
    float maxMul = 2.35f;
    std::vector<float> mulTipleArray{1.5f, 2, 3};
    bool PlayerIsLeft = true;
    int userTouchCount = 0;

    engine::Ref<engine::Text> winCountShadowText;
    engine::Ref<engine::Node> winCountShadowRT;
    engine::Ref<engine::Graphic> winTextGraphic;
    engine::Ref<engine::Text> mulShadowText;
    engine::Ref<engine::Node> mulShadowRT;
    engine::Ref<engine::Graphic> mulShadowGraphic;
    engine::Ref<engine::Node> exitButton;
    float showResultInterval = 0.5f;
    bool alreadyDismiss = false;
    bool didClickExit = false;

    void initButtons() override;
    void Dismiss() override;
    void TouchByUser() override;
    void ExitBonus();

    // What the bonus pays: the coins found times the multipliers found.
    std::int64_t payout() const;

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void InitFromJson();
    void SpecialTouch(float reward);
    void NormalTouch(float reward);
    void holdBoard();
    void afterPick();
    void winCountChange();
    void multipleChange();
    void bonusEnd();
    void showHint();
    void handBack();

    engine::Routine welcome();
    engine::Routine autoComplete();
    engine::Routine countCoins();
    engine::Routine countMultiple();
    engine::Routine showResult();
    engine::Routine reveal();

    engine::RoutineId AutoCompleteCor{};
    bool subscribed_ = false;
    // The bonus as held for a cut: the spin's hold, with the chests and the picks made.
    std::optional<HeldBonus> held_;
};

} // namespace classic
