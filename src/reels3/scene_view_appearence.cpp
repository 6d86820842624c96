#include "reels3/scene_view_appearence.h"

#include "engine/scene/world.h"
#include "toolkit/widgets/widget.h"

namespace reels3 {

engine::Ref<engine::Image> addMachineLogo(std::string_view spritePath, engine::Vec2 size, float belowTop) {
    auto top = engine::World::current().find("Canvas/slotFrame/addon-top");
    if (!top) return {};
    auto logo = widgets::image(top, "logo", spritePath, size);
    logo->raycastTarget = false;
    auto node = logo->node();
    node->setAnchors({0.5f, 1}, {0.5f, 1});
    node->setPivot({0.5f, 1});
    node->setAnchoredPosition({0, -belowTop});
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
