#pragma once

#include "reels3_themes_respin/super_combo_respin/super_combo_respin_rules.h"

#include "reels3/bonus_fsm_manager.h"
#include "reels3/settle_fsm_manager.h"

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "toolkit/animation/image_sprite_frame_animation.h"

namespace reels3::super_combo_respin {

// SuperComboRespin's settle: any winning spin outside a chain starts a chain of respins at reward
// multiplier 1, and every winning respin raises the multiplier by one, up to 5. A respin at 2 to 5
// has no win popup: its line win is counted up that many times and the difference flown to the win
// board. A respin without a win, or the win at 5, ends the chain and the multiplier goes back to 0.
class SuperComboRespinSettleFSMManager
    : public SceneRoleFactory<SuperComboRespinSettleFSMManager, BoardSettleFSMManager> {
public:
    static constexpr float countUpSeconds = 0.5f;

    // Raised with each new multiplier, only when it changes.
    engine::Event<int> rewardMultiplierUpdate;

    int rewardMultiplier() const { return rewardMultiplier_; }
    void rewardMultiplier(int value);

    bool ShouldPlayResultAnimation() override;
    bool DOActionAfterCalculation() override;
    void ActionAfterCalculation(Continuation done) override;
    bool HaveBonusForResult(const GUISlotResult& result) override;
    void HandleHitBonus() override;
    void HandleDoNotHitBonus() override;
    // A window that goes on holds the chain's respins to come (`respinsRound`), one that ends it
    // lets them go; a respin at 2 to 5 owes its multiplied extra (`extraMoneyRound`).
    void HoldFeatureWonBy(const GUISlotResult& drawn) override;
    std::vector<const char*> RoundsLeftBehind() const override { return {respinsRound, extraMoneyRound}; }

protected:
    void onDestroy() override;

private:
    int rewardMultiplier_ = 0;
};

// SuperComboRespin's respin state: a chain starts 3 s after it is won, to its notification and the
// progress bar's sweep; while it runs, the reel frames and the big halo take their respin look, the
// tips show, and a glow rolls over the reels during each respin. The respins themselves are the
// engine's free spins.
class SuperComboRespinBonusFSMManager
    : public SceneRoleFactory<SuperComboRespinBonusFSMManager, BonusFSMManager> {
public:
    static constexpr const char* tipsPath = "fire_cannon/Prefabs/SuperComboRespin/respin_tips";
    static constexpr const char* notificationPath =
        "fire_cannon/Prefabs/SuperComboRespin/respin_notification";
    static constexpr const char* rollingGlowPath = "fire_cannon/Prefabs/SuperComboRespin/rolling_Light";
    static constexpr float chainStartDelay = 3;

    engine::Ref<engine::Node> respinTips;
    static constexpr engine::Vec2 defaultTipsPosition{167, 0};
    engine::Vec2 tipsPosition = defaultTipsPosition;
    engine::Ref<engine::Node> respinNotificationObject;
    engine::Ref<engine::Node> respinRollingGlowObject;
    engine::Ref<toolkit::ImageSpriteFrameAnimation> respinRollingGlow;
    // From the chain's start to its end.
    bool isInRespin = false;

    void StartBonus() override;
    void ExitBonus() override;
    void LoadBonusEvent() override;

    // Replays the notification from its start.
    void showRespinNoticifation();
    void onGameWillSpin();
    void onSpinWillStop();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void showReelLook(bool respin);
};

} // namespace reels3::super_combo_respin
