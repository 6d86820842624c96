#include "reels3/scene_view_appearence.h"

#include "engine/scene/world.h"
#include "frame/profile/machine_bars.h"
#include "reels3/scene/slot33_scene.h"
#include "toolkit/widgets/scale_to_fit.h"
#include "toolkit/widgets/widget.h"

namespace reels3 {

namespace {
// Kept free above and below the logo inside its band.
constexpr float logoMargin = 3;
} // namespace

engine::Ref<engine::Image> addMachineLogo(std::string_view spritePath, engine::Vec2 size) {
    auto top = engine::World::current().find("Canvas/slotFrame/addon-top");
    if (!top) return {};
    // The band from the top bar down to the frame, as wide as the logo: its height follows the
    // screen's shape (a 20:9 phone has the least), and the logo shrinks whole to stay inside it.
    auto band = top->addChild("logoBand");
    band->setAnchors({0.5f, 0.5f}, {0.5f, 1});
    band->setPivot({0.5f, 1});
    band->setAnchoredPosition({0, -frame::machineTopBarHeight});
    band->setSizeDelta({size.x, -frame::machineTopBarHeight - machineFrameTop});
    auto logo = widgets::image(band, "logo", spritePath, size);
    logo->raycastTarget = false;
    logo->node()->add<widgets::ScaleToFit>()->margin = {0, logoMargin};
    return logo;
}

SceneRoleTable<SceneViewAppearence>& SceneViewAppearence::themes() {
    static SceneRoleTable<SceneViewAppearence> table;
    return table;
}

engine::Ref<SceneViewAppearence> SceneViewAppearence::ViewAppearenceForScene(std::string_view sceneName) {
    return themes().forScene(sceneName);
}

SceneRoleTable<GUIAnimationFactory>& GUIAnimationFactory::themes() {
    static SceneRoleTable<GUIAnimationFactory> table;
    return table;
}

engine::Ref<GUIAnimationFactory> GUIAnimationFactory::AnimationForScene(std::string_view sceneName) {
    return themes().forScene(sceneName);
}

SceneRoleTable<SlotSceneSoundManager>& SlotSceneSoundManager::themes() {
    static SceneRoleTable<SlotSceneSoundManager> table;
    return table;
}

engine::Ref<SlotSceneSoundManager>
SlotSceneSoundManager::SlotSceneSoundManagerForScene(std::string_view sceneName) {
    if (themes().has(sceneName)) return themes().forScene(sceneName);
    static engine::Ref<SlotSceneSoundManager> base;
    return sceneDefault(base, rootName);
}

} // namespace reels3
