#pragma once

#include "reels3/reel_geometry_appearence.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/graphic.h"

#include <array>
#include <string>
#include <vector>

namespace reels3::burning_rewind {

// The fire of the rewind: the big rewind flame in place of the resting one, the burning frames of
// a winning spin's reels, the glow and the jet of fire when a rewind starts, the new wild bursting
// onto each reel that held a plain wild, the centre symbols shaking while the rewind is drawn, and
// the rewind voice.
class BurningRewindAnimation : public GUIAnimationController<BurningRewindAnimation> {
public:
    enum Effect { FlameAnimation = 0, FrameFlame = 1, Glowing = 2, JetOutFire = 3, BlowUp = 4 };
    static constexpr int effectCount = 5;
    static constexpr const char* prefabsPath = "fire_cannon/Prefabs/BurningRewind/";
    static constexpr std::array<const char*, effectCount> effectNames{
        "flameAnimation", "frame_flame_animation", "发光", "喷火", "爆炸"};
    static constexpr const char* tipsPath = "fire_cannon/Prefabs/BurningRewind/BurningRewind_tips";
    static constexpr const char* wildSymbolPath = "fire_cannon/Prefabs/BurningRewind/WildSymbolPrefab";
    static constexpr const char* stillFlamePath = "Canvas/slotMachineObject/addon-middle/flame(Clone)";
    static constexpr const char* voiceClip = "sounds/sfx/burning_rewind";
    static constexpr engine::Vec2 tipsPosition{115, 0};
    static constexpr int shakeLoops = 20;
    static constexpr float shakeLegSeconds = 0.02f;

    std::vector<engine::Ref<engine::Node>> animationRect;
    std::array<engine::Vec2, effectCount> animationPoss{};
    engine::Ref<engine::Node> tipsObject;
    engine::Ref<engine::Node> flameAnimationObj;
    std::vector<engine::Ref<engine::Node>> frameFlameObjects;
    engine::Ref<engine::Node> flameGlowingAnimationObj;
    engine::Ref<engine::Node> jetOutFireAnimationObj;
    std::vector<engine::Ref<engine::Node>> BlowUpAnimationObjects;
    std::vector<engine::Ref<engine::Node>> WildSymbolObjects;
    std::vector<engine::Ref<engine::Image>> WildSymbolImages;

    static std::string effectPath(int effect);

    void Init() override;
    void PlayFlameAnimation();
    void StopFlameAnimation();
    void PlayFrameFlameAnimationAtIndex(int idx);
    void StopFrameFlameAnimation();
    void PlayGlowingAnimation();
    void PlayJetOutFireAnimation();
    void PlayWildBlowUpAnimation();
    void PlayBlowUpAnimationAtIndex(int idx);
    void ShowRewindTipObject();
    void HideRewindTipObject();
    void SymbolShakingAnimation();
    void PlayRewindVoice(float delay);

    void InitAnimationRect();
    void InitTemplates();
    void InitTipsObject();
    void InitWildSymbolObjects();
    void InitFrameFlameObjects();
    void InitBlowUpAnimationObjects();

    engine::Ref<engine::Node> stillFlameObject();
    engine::Ref<engine::AudioSource> RewindVoice();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    engine::Ref<engine::Node> stillFlame_;
    engine::Ref<engine::AudioSource> rewind_;

    engine::Ref<engine::Node> place(int effect, engine::Ref<engine::Node> parent, bool active);
    static void restart(const engine::Ref<engine::Node>& node);
};

// BurningRewind's dressing: the resting flame over the reels, the machine's name above them, the
// reel frames, halos and payline placed for its art, and the bar buttons re-skinned from the
// package's "UI" sprites.
class BurningRewindAppearence : public SceneRoleFactory<BurningRewindAppearence, GeometryAppearence> {
public:
    static constexpr const char* paylineNumberIndicator = "fire_cannon/Prefabs/BurningRewind/flame";
    static constexpr const char* logoPath = "machines/burning_rewind/logo";

    BurningRewindAppearence();

    void SetupViewAppearence() override;

protected:
    const ReelGeometry& geometry() const override;
};

// The resting flame's fire, from the package's "BR01" sprites 5 and 6.
class BurningRewindDecoration : public engine::Component {
public:
    engine::Ref<engine::Image> fireImageTop;
    engine::Ref<engine::Image> fireImageBottom;

protected:
    void onStart() override;
};

// The rewind tips' picture, the package's "BR01" sprite 4.
class BurningRewindTips : public engine::Component {
public:
    engine::Ref<engine::Image> tipsImage;

protected:
    void onStart() override;
};

// The burst of the new wild onto a reel: it grows from nothing and fades away by itself, each time
// it is switched on.
class WildSymbolBurst : public engine::Component {
public:
    static constexpr float growSeconds = 0.35f;
    static constexpr float holdSeconds = 0.6f;
    static constexpr float fadeSeconds = 0.4f;
    static constexpr float peakScale = 1.25f;

protected:
    void onEnable() override;
};

// The sprites of the open machine package's list ("BR01", "symbols"), in numeric order.
std::vector<engine::SpritePtr> packageSprites(engine::World& world, const std::string& list);

} // namespace reels3::burning_rewind
