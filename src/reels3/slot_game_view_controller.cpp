/*
 * Applies a scene's look once, at start. The theme appearance runs first, and each of its optional
 * pieces is passed on only when the scene has it wired. Sprites from the scene table follow, and
 * the button swap comes last; without an appearance the sprites are still set.
 */
#include "reels3/slot_game_view_controller.h"

#include "reels3/scene_view_appearence.h"
#include "reels3/slot_scene_manager.h"

#include "engine/assets/resources.h"
#include "frame/slot_scene_info.h"

namespace reels3 {

void SlotGameViewController::onStart() {
    const std::string scene = frame::SlotSceneInfo::getSceneName();
    auto appearance = SceneViewAppearence::ViewAppearenceForScene(scene);
    if (appearance) {
        appearance->SetupViewAppearence();
        if (!LineFramesRTs.empty()) appearance->SetupLineFrame(LineFramesRTs);
        if (!LineHaloRTS.empty()) appearance->SetuplineHalosFrame(LineHaloRTS);
        if (bigHaloRT) appearance->SetupbigHaloFrame(bigHaloRT);
        if (paylineImage) appearance->SetupPaylineImage(paylineImage);
    }
    auto& resources = engine::resources(world());
    auto manager = SlotSceneManager::Instance();
    // A packaged scene reads its frames from the bundle under a separate key; lacking a manager,
    // the flag or a bundle name, it uses the plain `slotFrame` sheet.
    const bool packaged = manager && manager->useAssetBundle && !manager->bundleName.empty();
    const auto frames = packaged
                            ? resources.sprites(manager->bundleName + "/" +
                                                frame::SlotSceneInfo::getSceneValueForKey("slotFrameOnline"))
                            : resources.sprites(frame::SlotSceneInfo::getSceneValueForKey("slotFrame"));
    if (background)
        background->setSprite(resources.sprite(frame::SlotSceneInfo::getSceneValueForKey("background")));
    if (!frames.empty() && slotFrame) slotFrame->setSprite(frames[0]);
    for (std::size_t k = 0; k < lineFrames.size(); ++k) {
        // Sprite 0 is the machine frame, so three reels need four sprites. With three sprites,
        // reels 0 and 1 are dressed and the third keeps its own.
        if (k + 1 >= frames.size()) break;
        if (lineFrames[k]) lineFrames[k]->setSprite(frames[k + 1]);
        if (k < lineMasks.size() && lineMasks[k]) lineMasks[k]->setSprite(frames[k + 1]);
    }
    if (appearance && appearance->NeedReplaceBtnUI)
        for (auto& image : imagesQueue)
            if (image) image->replaceUI();
}

} // namespace reels3
