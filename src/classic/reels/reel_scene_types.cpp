/*
 * Reads the current scene type from the UI switcher, or 0 without one.
 */
#include "classic/reels/reel_scene_types.h"

#include "frame/ui_switch_manager.h"

namespace classic {

int currentSceneType() {
    auto switcher = frame::UISwitchManager::Instance();
    return switcher ? switcher->sceneType : 0;
}

} // namespace classic
