#pragma once

#include "reels3/reel_geometry_appearence.h"

#include "engine/audio/audio_source.h"
#include "toolkit/animation/animation_action.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace reels3::fire_cannon {

// The cannon feature on screen. The cannon on the middle reel fires, its shells fall one after the
// other on random reels and explode, and the one lucky shell of each fire upgrades the centre
// symbol it hits (the outcome at once, the picture halfway through the change animation). When the
// last shell of the last fire has landed, the tips panel slides away and the settle goes on.
class FireCannonAnimation : public GUIAnimationController<FireCannonAnimation> {
public:
    enum AnimationIdx { FireCannon = 0, Shell = 1, Explosion = 2, WildChange = 3, CannonChange = 4 };
    static constexpr int animationCount = 5;
    static constexpr const char* animationsPath = "fire_cannon/Prefabs/Animations/";
    static constexpr std::array<const char*, animationCount> animationNames{
        "开炮动画", "炮弹飞行", "爆炸动画", "wild变化动画", "火炮变化动画"};
    static constexpr const char* tipsPath = "fire_cannon/Prefabs/Fire_cannon/FireCannon_tips";
    static constexpr engine::Vec2 tipsRestPosition{76, -138};
    static constexpr float tipsShownY = 0;
    static constexpr float tipsSlideSeconds = 0.5f;
    // Where on the flight a shell explodes, and where in an explosion a lucky shell upgrades.
    static constexpr float explodeAt = 0.8f;
    static constexpr float upgradeAt = 0.5f;

    // The settle's continuation, run once when the whole sequence has ended.
    std::function<void()> animationCompletion;
    // The three reels' animation layers, reel i on "line" + (i + 1).
    std::vector<engine::Ref<engine::Node>> animationRect;
    std::array<engine::Vec2, animationCount> animationPoss{};
    engine::Ref<engine::Node> tipsRect;
    // One entry a shell of the current fire: 1 at the lucky one.
    std::vector<int> LuckyDrawBox;
    int minWildLevelIdx = 6;
    int maxCannonWildIdx = 5;
    int maxWildLevelIdx = 12;

    static std::string templatePath(int animationIdx);

    void Init() override;
    // Slides the tips in and fires the cannon on the middle reel `fires` times; `completion` runs
    // when the last shell has landed and the tips have slid back.
    void StartFeature(int fires, std::function<void()> completion);
    void PlayFireCannonAt(int rectIdx, int numsOfFire);
    void ArtilleryShellsFall(int rectIdx, int numsOfShellsToFall, int numsOfFire);
    void ArtilleryShellsFallAt(int rectIdx, engine::Vec2 anchorPosition, toolkit::AnimationAction action,
                               std::function<void()> completion);
    void PlayAnimationAt(int animationIdx, int rectIdx, std::optional<toolkit::AnimationAction> action,
                         engine::Vec2 anchorPosition, std::function<void()> completion);
    void UpgradeSymbol(int lineIdx, int idxOfTile);
    void switchTileCannonSymbol(int lineIdx, int idxOfTile);
    void HideTileSymbol(int lineIdx, int idxOfTile);
    void ShowTileSymbol(int lineIdx, int idxOfTile);
    void ShowTips();
    void HideTips();
    // A test hook no control calls: the cannon fires 2 to 5 times with nothing waiting on it.
    void testFireCannon();

private:
    engine::Ref<engine::AudioSource> fireSound_;
    engine::Ref<engine::AudioSource> whistleSound_;
    engine::Ref<engine::AudioSource> explosionSound_;
    engine::Ref<engine::AudioSource> upgradeSound_;
    engine::Ref<engine::Node> lineRect_;

    engine::Ref<engine::Node> LineRect();
    engine::Ref<engine::AudioSource> sound(const char* name, const char* clip);
    static void play(const engine::Ref<engine::AudioSource>& source);
    void slideTips(float y, std::function<void()> done = {});
    void finish();
};

// FireCannon's dressing: the reel frames, halos and payline placed for its art, and its logo.
class FireCannonAppearence : public SceneRoleFactory<FireCannonAppearence, GeometryAppearence> {
public:
    static constexpr const char* logoPath = "fire_cannon/FireCannon/logo";

    void SetupViewAppearence() override;

protected:
    const ReelGeometry& geometry() const override;
};

} // namespace reels3::fire_cannon
