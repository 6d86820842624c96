#pragma once

#include "reels3/gui_slot_result.h"
#include "reels3/scene_role_factory.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace reels3 {

// The steps of the settle state that a theme may change. One per machine scene on "Canvas"; a
// theme derives through `SceneRoleFactory<Theme, SettleFSMManager>` and adds itself to `themes()`.
// A hook given a continuation must call it exactly once: the settle goes on only then.
class SettleFSMManager : public engine::Component {
public:
    using Continuation = std::function<void()>;
    static constexpr const char* rootName = canvasRootName;

    // The scene's theme manager, else the engine's own with the base hooks.
    static engine::Ref<SettleFSMManager> settleManagerForScene(std::string_view sceneName);
    static SceneRoleTable<SettleFSMManager>& themes();

    // The celebration of a win. The base has none and goes on at once.
    virtual void HandleResultAnimation(std::int64_t rewardMoney, int animateLevel, Continuation done);
    // Whether the theme moves symbols before the evaluation (then `BeforeCalcualteWithAction`).
    virtual bool ChangeResultBeforeCalculate() { return false; }
    virtual void BeforeCalcualteWithAction(Continuation done) { done(); }
    // Whether the settle runs its steps at all for this spin.
    virtual bool ShouldContinueThisState() { return true; }
    // The evaluated window, by reel then row, for themes that react to it.
    virtual void CheckResult(const std::vector<std::vector<int>>& /*outcome*/) {}
    virtual bool ShouldPlayResultAnimation() { return true; }
    // Whether a theme step (a bonus game) runs after the evaluation (then `ActionAfterCalculation`).
    virtual bool DOActionAfterCalculation() { return false; }
    virtual void ActionAfterCalculation(Continuation done) { done(); }
    virtual bool HaveBonusForResult(const GUISlotResult& result) { return result.freeSpinNumbers > 0; }
    // The window the settle will score for reels that came to rest on `drawn`: the same one unless
    // the theme moves symbols before the scoring by rules of the window alone. Asked when the spin's
    // last reel result is built, so it must draw nothing.
    virtual std::vector<std::vector<int>> WindowToScore(std::vector<std::vector<int>> drawn) const {
        return drawn;
    }
    // Keeps the state of a feature that the spin's window (scored as `drawn`) starts, from the build
    // of the last reel's result, so that a cut before the feature shows still leaves it to be played.
    virtual void HoldFeatureWonBy(const GUISlotResult& /*drawn*/) {}
    // The rounds in the coins' records that the theme owes or holds a feature under, beyond the
    // spin's win: what a visit left mid-round is paid from them when the machine is entered again.
    virtual std::vector<const char*> RoundsLeftBehind() const { return {}; }
    // Free spins were won: a free spin adds them to the series, a paid spin starts one.
    virtual void HandleHitBonus();
    // No free spins: back to the state the spin was started from.
    virtual void HandleDoNotHitBonus();

protected:
    void onDestroy() override;
};

// The settle of a theme that celebrates every win on the scene's victory board, half a second after
// the reels stop; themes derive through `SceneRoleFactory<Theme, BoardSettleFSMManager>`.
class BoardSettleFSMManager : public SettleFSMManager {
public:
    static constexpr float boardDelay = 0.5f;

    void HandleResultAnimation(std::int64_t rewardMoney, int animateLevel, Continuation done) override;
};

} // namespace reels3
