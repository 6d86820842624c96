#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <optional>
#include <string_view>
#include <vector>

namespace reels3 {

// Swaps a button's or image's sprite for the one of the same number in the theme's re-skin set.
// Re-skin sets are named by plain numbers; a sprite whose name carries no plain number, or one
// beyond the set, keeps its old sprite.
class SpriteArrayImageReplacement : public engine::Component {
public:
    static constexpr const char* AmericaFlagUISpritePath = "fire_cannon/AmericaFlag/UI";
    static constexpr const char* BurningRewindUISpritePath = "fire_cannon/BurningRewind/UI";
    static constexpr const char* LuckyWildUISpritePath = "fire_cannon/LuckyWild/UI";

    // The theme's set; empty when none was loaded.
    static inline std::vector<engine::SpritePtr> targetSprites;
    bool replaceButtonPressSprite = false;

    // Loads the theme's set: the "UI" sprites of the scene's package when it has one, else the
    // built-in folder.
    static void LoadTargetSprite(engine::World& world, std::string_view path);
    void replaceUI();
    // The number a sprite name carries ("btn_12" gives 12); none without one.
    static std::optional<int> NumberFromSprite(std::string_view spriteName);
};

} // namespace reels3
