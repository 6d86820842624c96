/*
 * Turns the symbol names held by the scene set-up into sprites on demand. A getter that finds its
 * own list empty rebuilds both lists, so one assigned through a setter is replaced when the other
 * is asked for while empty.
 */
#include "classic/scene/setting.h"

#include "classic/scene/scene_info_manager.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene_lookup.h"
#include "engine/scene/world.h"

namespace classic {

engine::Ref<Setting> Setting::Instance() {
    static engine::Ref<Setting> cached;
    return engine::findCached(cached, "GameSetting");
}

const std::vector<engine::SpritePtr>& Setting::iconsSprites() {
    if (iconsSprites_.empty()) buildLists();
    return iconsSprites_;
}

const std::vector<engine::SpritePtr>& Setting::blurIcons() {
    if (blurIcons_.empty()) buildLists();
    return blurIcons_;
}

void Setting::buildLists() {
    iconsSprites_.clear();
    blurIcons_.clear();
    // With no set-up both lists stay empty, and the next ask tries again.
    auto info = SceneInfoManager::Instance();
    if (!info) return;
    auto& res = engine::resources(world());
    for (std::size_t i = 0; i < info->iconList.size(); ++i) {
        iconsSprites_.push_back(res.sprite("icons/" + info->iconList[i]));
        // Blurred names pair with sharp ones by index; a shorter blurred list simply ends early.
        if (i < info->blurIconList.size()) blurIcons_.push_back(res.sprite("icons/" + info->blurIconList[i]));
    }
}

} // namespace classic
