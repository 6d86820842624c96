#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace classic {

// The classic scene's holder on the node "GameSetting": the symbol cell the reels copy, and the
// machine's sharp and blurred symbol sprites by the names the scene set-up lists.
class Setting : public engine::Component {
public:
    // The cell the reels clone: a node with a `Tile` and its image, 170 units wide.
    engine::Ref<engine::Node> iconTemplate;

    // The scene's holder, found on "GameSetting" on first ask and kept while that node lives.
    static engine::Ref<Setting> Instance();

    // Both lists are built together the first time either is asked for (or found empty):
    // "icons/" + each name of the set-up's `iconList` and `blurIconList`.
    const std::vector<engine::SpritePtr>& iconsSprites();
    void iconsSprites(std::vector<engine::SpritePtr> sprites) { iconsSprites_ = std::move(sprites); }
    const std::vector<engine::SpritePtr>& blurIcons();
    void blurIcons(std::vector<engine::SpritePtr> sprites) { blurIcons_ = std::move(sprites); }

private:
    void buildLists();

    std::vector<engine::SpritePtr> iconsSprites_;
    std::vector<engine::SpritePtr> blurIcons_;
};

} // namespace classic
