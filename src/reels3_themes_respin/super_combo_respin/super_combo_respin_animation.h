#pragma once

#include "reels3/reel_geometry_appearence.h"

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/timing/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "toolkit/numbers/jump_text.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace reels3::super_combo_respin {

// The multiplied win of a respin at multiplier 2 to 5, over the reels: the line win appears, the
// multiplier's voice calls it, the number swells and counts up to the multiplied win, a coin trail
// flies to the win board and bursts there, and then the extra coins (multiplied win minus line win,
// which the engine already paid) are credited and added to the win board. The settle waits for it:
// `RespinRewardCompleteAction` runs once at the end, about 5 s after `Jump`.
class SuperComboRespinAnimation : public GUIAnimationController<SuperComboRespinAnimation> {
public:
    static constexpr const char* winTextPath = "fire_cannon/Prefabs/SuperComboRespin/superComboRespinWinText";
    static constexpr const char* coinBackgroundPath =
        "fire_cannon/Prefabs/SuperComboRespin/RespinUpgradeCoinBackgroundParticle";
    static constexpr const char* translationPath = "fire_cannon/Prefabs/SuperComboRespin/translationParticle";
    static constexpr const char* explodePath = "fire_cannon/Prefabs/SuperComboRespin/explode";
    static constexpr float voiceDelay = 0.5f;
    static constexpr float flightDelay = 1;
    static constexpr float settleAfterBurst = 1.5f;

    engine::Ref<engine::Text> respinWinMoneyText;
    engine::Ref<engine::Node> textObj;
    engine::Ref<engine::Node> textRect;
    engine::Ref<toolkit::JumpText> jump;
    engine::Ref<engine::Node> jumpNumberBackgroundParticle;
    engine::Ref<engine::Node> translateParticleObject;
    engine::Ref<engine::Node> translateParticleTransform;
    engine::Ref<engine::Node> explodeObject;
    engine::Ref<engine::AudioSource> RespinMulVoice;
    std::vector<engine::ClipRef> respinMulVoices;
    // Coins still to credit at the end of the count-up.
    std::int64_t extraMoney = 0;
    std::function<void()> RespinRewardCompleteAction;
    // Raised with the multiplier when a multiplied count-up starts.
    engine::Event<int> rewardMultiplierSettlement;

    // Shows `from` and counts it up to `end` in `duration` s, then flies and credits the difference.
    void Jump(std::int64_t from, std::int64_t end, float duration);

    // Delayed-call targets.
    void TranslateParticleToWinBoard();
    void DoRespinRewardCompleteAction();

protected:
    void onDestroy() override;

private:
    engine::Routine swell(std::int64_t end, float duration);
    engine::Ref<engine::Node> effect(engine::Ref<engine::Node>& cached, const char* path);
    void playVoice(int multiplier);
};

// SuperComboRespin's dressing: the multiplier progress bar over the machine, the reel frames,
// halos and big halo placed for its art, and the normal and respin looks of the reel frames (frame
// sheet sprites 1 to 3 and 5 to 7).
class SuperComboRespinAppearence : public SceneRoleFactory<SuperComboRespinAppearence, GeometryAppearence> {
public:
    static constexpr const char* winProgressPath = "fire_cannon/Prefabs/SuperComboRespin/win_progress";

    std::vector<engine::SpritePtr> normalReelImages;
    std::vector<engine::SpritePtr> respinReelImage;

    void SetupViewAppearence() override;

protected:
    const ReelGeometry& geometry() const override;
    void onStart() override;
};

} // namespace reels3::super_combo_respin
