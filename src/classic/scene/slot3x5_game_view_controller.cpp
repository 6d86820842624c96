/*
 * Prepares the machine's look on waking and, at start, leaves for the lobby if the machine cannot
 * be played. The table row is read first, because the reel art, look, music and background all
 * come from what it loads.
 */
#include "classic/scene/slot3x5_game_view_controller.h"

#include "classic/reels/line.h"
#include "classic/reels/reel_scene_types.h"
#include "classic/scene/scene_info_manager.h"
#include "classic_scenes/appearance/slot_view_appearence_3x5.h"
#include "engine/assets/resources.h"
#include "frame/switching/ui_switch_controller.h"

namespace classic {

void Slot3x5GameViewController::onAwake() {
    auto info = SceneInfoManager::Instance();
    if (!info) return;
    info->FetchSceneInfo(SceneInfoManager::rowName(currentSceneType()));
    if (!info->playable()) return;
    // Static, so one assignment serves every reel.
    Line::reelImage = info->reelBgImg;
    dressClassicScene(node(), info->slotID, lineRTs, lineParentRT);
    auto& res = engine::resources(world());
    if (music && res.exists(info->musicClip)) {
        music->clip = res.clip(info->musicClip);
        music->play();
    }
    if (!backgroundImg) return;
    // A background sprite prepared by the set-up wins over the built-in picture.
    backgroundImg->sprite = info->bgSprite ? info->bgSprite : res.sprite(info->bgImg);
}

void Slot3x5GameViewController::onStart() {
    auto info = SceneInfoManager::Instance();
    if (info && info->playable()) return;
    if (auto switcher = owner().get<frame::UISwitchController>()) switcher->SwitchToHome();
}

} // namespace classic
