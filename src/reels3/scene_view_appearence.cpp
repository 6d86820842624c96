#include "reels3/scene_view_appearence.h"

namespace reels3 {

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
