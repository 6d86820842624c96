#pragma once

#include "reels3_themes_respin/lucky_wild/lucky_wild_rules.h"

#include "reels3/bonus_fsm_manager.h"
#include "reels3/settle_fsm_manager.h"
#include "reels3/slot_machine_line_spin_result_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

#include <vector>

namespace reels3::lucky_wild {

// LuckyWild's settle: every win celebrates with the board; a win with a pure wild in the centre of
// one or two reels holds those reels and earns one more respin, in which only the other reels spin.
class LuckyWildSettleFSMManager : public SceneRoleFactory<LuckyWildSettleFSMManager, BoardSettleFSMManager> {
public:
    // Decides the reels to hold for the next spin (and stores them), once per settle.
    bool HaveBonusForResult(const GUISlotResult& result) override;
    void HandleHitBonus() override;
    void HandleDoNotHitBonus() override;
    // A window that holds reels holds the chain's respins to come (`respinsRound`); one that holds
    // none ends it.
    void HoldFeatureWonBy(const GUISlotResult& drawn) override;
    std::vector<const char*> RoundsLeftBehind() const override { return {respinsRound}; }
};

// LuckyWild's wild respins: the tips show while a chain runs, the held reels wear a lock, and the
// spin state waits for as many stops as reels spin.
class LuckyWildBonusFSMManager : public SceneRoleFactory<LuckyWildBonusFSMManager, BonusFSMManager> {
public:
    static constexpr const char* tipsTemplate = "respin_tips";
    static constexpr const char* heldMarkPath = "fire_cannon/Prefabs/LuckyWild/held";
    static constexpr const char* holdClip = "Marivoss/Sounds/dog_respin_bind_reel";
    static constexpr float chainStartDelay = 0.5f;

    SpinTags spinLineTag = allSpin;
    // From the chain's start to its end.
    bool wildFreeSpinOn = false;
    engine::Ref<engine::Node> bonusTipsObject;
    static constexpr engine::Vec2 defaultTipsPosition{167, 0};
    engine::Vec2 tipsPosition = defaultTipsPosition;
    // The lock over each reel, shown while it is held.
    std::vector<engine::Ref<engine::Node>> heldMarks;

    void StartBonus() override;
    void ExitBonus() override;
    void LoadBonusEvent() override;

    // Stores the reels to hold and has the spin state wait for the ones that spin.
    void setSpinLineTag(const SpinTags& tags);
    void updateReelSpinable();
    // Nothing calls it.
    void UpdateSpinReelNum() { updateReelSpinable(); }

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void showHeldMarks();
    engine::Ref<engine::AudioSource> holdSound_;
};

// LuckyWild's spin driver: during a chain only the reels that are not held get a spin time, a
// result and a roll (each at its own reel's timing); the held ones keep their symbols.
class LuckyWildLineSpinResultController
    : public SceneRoleFactory<LuckyWildLineSpinResultController, SlotMachineLineSpinResultController> {
public:
    void DecideNextSpinResult(const std::vector<engine::Ref<SlotLine>>& lines) override;
    void DecideNextSpinDuration(const std::vector<engine::Ref<SlotLine>>& lines) override;
    void TriggerSlotLineToSpin(const std::vector<engine::Ref<SlotLine>>& lines) override;

private:
    // The reels in reel order, held ones left empty.
    std::vector<engine::Ref<SlotLine>> spinning(const std::vector<engine::Ref<SlotLine>>& lines) const;
};

} // namespace reels3::lucky_wild
