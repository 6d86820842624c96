#pragma once

#include "reels3/reel_geometry_appearence.h"
#include "reels3/scene_view_appearence.h"
#include "reels3/slot_tile.h"

#include "engine/audio/audio_source.h"
#include "toolkit/animation/image_sprite_frame_animation.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace reels3::merry_chirsmas {

// MerryChirsmas's animations: Santa over every centre wild (he shakes his sack, then breathes until
// the next spin) with one spoken greeting per spin, and the gift-box wheel, opened over the machine
// when the collector triggers. The settle's continuation waits in `AnimationFinishAction` until the
// wheel's celebration has finished.
class MerryChirsmasAnimationController : public GUIAnimationController<MerryChirsmasAnimationController> {
public:
    static constexpr const char* bonusGamePath = "fire_cannon/Prefabs/Chirstmas/BonusGame";
    static constexpr std::array<const char*, 2> templatePaths{"fire_cannon/Prefabs/Animations/圣诞老人抖背包",
                                                              "fire_cannon/Prefabs/Animations/圣诞老人呼吸"};
    static constexpr const char* rectPath = "Canvas/slotMachineObject/LineContainerAnimationPanel/line";
    static constexpr const char* voicePath = "sounds/jingles/merry_chrismas_";

    std::vector<engine::Ref<engine::Node>> animationRect;
    std::vector<engine::Ref<engine::AudioSource>> SantaSayMerryChrismasVoices;
    std::vector<engine::Vec2> animationPoss;
    // The Santa animations shown this spin; the next spin start removes them.
    std::vector<engine::Ref<toolkit::ImageSpriteFrameAnimation>> frameAnimations;
    std::function<void()> AnimationFinishAction;

    void Init() override;
    void addFinishAction(std::function<void()> action);
    void DoBonusGameFinishAction();
    void BonusGame();

    void PlaySantaGreeting();
    void PlaySantaAnimationAt(int rectIdx);
    engine::Ref<toolkit::ImageSpriteFrameAnimation> PlayAnimationAt(int animation, int rectIdx,
                                                                    std::function<void()> completion);
    void HideTileSymbol(int lineIdx, int idxOfTile);
    void ShowTileSymbol(int lineIdx, int idxOfTile);
    void stopWildAnimation();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void InitAnimationRect();
    void InitAnimationsTemplates();
    static engine::Ref<SlotTile> tileAt(int lineIdx, int idxOfTile);
    void resetTile(SlotTile& tile);
    // The wild's multiplier caption stays readable over Santa: while he plays on a reel, the tile's
    // overlay is drawn from that reel's animation rect, after his frames, and goes back to its tile
    // when the tile shows again.
    void raiseOverlay(int lineIdx);
    void lowerOverlay(SlotTile& tile);

    // Where a raised overlay sat in its tile.
    struct OverlayPlace {
        engine::Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        engine::Vec3 localScale;
        float z = 0;
    };
    std::map<const SlotTile*, OverlayPlace> raised_;
};

// MerryChirsmas's dressing: the snowy garland and logo over the frame, the gift collector beside
// the reels (drawn over them), the reel frames and halos placed for its art.
class MerryChrismasAppearence : public SceneRoleFactory<MerryChrismasAppearence, GeometryAppearence> {
public:
    static constexpr const char* lightPath = "fire_cannon/Prefabs/Chirstmas/chrismas";
    static constexpr const char* giftBoxPath = "fire_cannon/Prefabs/Chirstmas/giftBox";

    void SetupViewAppearence() override;

protected:
    const ReelGeometry& geometry() const override;
};

// MerryChirsmas's own four reel-spin clips: sleigh bells.
class ChirstmasSceneSoundManager
    : public SceneRoleFactory<ChirstmasSceneSoundManager, SlotSceneSoundManager> {
public:
    static constexpr const char* reelSpinPath = "sounds/sfx/chrismas_reel_spin_0";

    ChirstmasSceneSoundManager() { SpecialSoundForThisScene = true; }
    std::vector<engine::ClipRef> newClipForReelSpin() override;
};

} // namespace reels3::merry_chirsmas
