#pragma once

#include "reels3/scene_role_factory.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"

#include <string_view>
#include <vector>

namespace reels3 {

// The theme's dressing of a machine scene: side lights, frame halos, decorations, and the placing of
// the reel frames and halos. One per machine scene on "Canvas"; a theme derives through
// `SceneRoleFactory<Theme, SceneViewAppearence>` and adds itself to `themes()`. The scene's view
// controller calls the operations once when it starts; the base does nothing.
class SceneViewAppearence : public engine::Component {
public:
    static constexpr const char* rootName = canvasRootName;

    // The theme re-skins the bar buttons with its own sprite set (`SpriteArrayImageReplacement`).
    bool NeedReplaceBtnUI = false;

    // Empty for a scene without a theme appearance.
    static engine::Ref<SceneViewAppearence> ViewAppearenceForScene(std::string_view sceneName);
    static SceneRoleTable<SceneViewAppearence>& themes();

    virtual void SetupViewAppearence() {}
    virtual void SetupLineFrame(const std::vector<engine::Ref<engine::Node>>& /*lines*/) {}
    virtual void SetuplineHalosFrame(const std::vector<engine::Ref<engine::Node>>& /*lineHalos*/) {}
    virtual void SetupbigHaloFrame(engine::Ref<engine::Node> /*bigHalo*/) {}
    // Called by a theme from its own `SetupViewAppearence`.
    virtual void SetupDecoration() {}
    virtual void SetupPaylineImage(engine::Ref<engine::Image> /*payline*/) {}
};

// Puts a machine's name over its reels: the picture of `size` centred in the band between the top
// bar and the machine's frame, under "Canvas/slotFrame/addon-top", drawn smaller where the band is
// lower than the picture, taking no taps. Empty without that node.
engine::Ref<engine::Image> addMachineLogo(std::string_view spritePath, engine::Vec2 size);

// A theme's animations of a machine scene: it loads its templates and subscribes to the hub in
// `Init`, once, at the end of the machine controller's start. Theme classes derive through
// `GUIAnimationController<T>`, which makes them a singleton on
// "Canvas/slotMachineObject/LineContainerAnimationPanel".
class GUIAnimationFactory : public engine::Component {
public:
    static constexpr const char* rootName = animationPanelRootName;

    // Empty for a scene without theme animations.
    static engine::Ref<GUIAnimationFactory> AnimationForScene(std::string_view sceneName);
    static SceneRoleTable<GUIAnimationFactory>& themes();

    virtual void Init() {}
};

template <class T>
class GUIAnimationController : public SceneRoleFactory<T, GUIAnimationFactory> {};

// The reel-spin sounds of a machine scene; the base plays the engine's own four. One per machine
// scene on "Canvas"; a theme with its own clips sets `SpecialSoundForThisScene` and answers
// `newClipForReelSpin` with four clips.
class SlotSceneSoundManager : public engine::Component {
public:
    static constexpr const char* rootName = canvasRootName;

    bool SpecialSoundForThisScene = false;

    static engine::Ref<SlotSceneSoundManager> SlotSceneSoundManagerForScene(std::string_view sceneName);
    static SceneRoleTable<SlotSceneSoundManager>& themes();

    virtual std::vector<engine::ClipRef> newClipForReelSpin() { return {}; }
};

} // namespace reels3
