/*
 * Re-skins a UI picture by number: the digits in its sprite's name are the index into a
 * replacement set that all instances share. LoadTargetSprite fills the set and has to run before
 * replaceUI, which returns at once while the set is empty.
 */
#include "reels3/sprite_array_image_replacement.h"

#include "reels3/slot_scene_manager.h"

#include "engine/assets/resources.h"
#include "engine/ui/button.h"

#include <charconv>
#include <string>

namespace reels3 {

void SpriteArrayImageReplacement::LoadTargetSprite(engine::World& world, std::string_view path) {
    auto& resources = engine::resources(world);
    auto manager = SlotSceneManager::Instance();
    // The package needs both the flag and a name; otherwise the caller's path is used.
    if (manager && manager->useAssetBundle && !manager->bundleName.empty())
        targetSprites = resources.sprites(manager->bundleName + "/UI");
    else
        targetSprites = resources.sprites(path);
}

std::optional<int> SpriteArrayImageReplacement::NumberFromSprite(std::string_view spriteName) {
    // The name is cut at its last '/' first: only the sprite's own name counts.
    if (auto slash = spriteName.rfind('/'); slash != std::string_view::npos)
        spriteName.remove_prefix(slash + 1);
    std::string digits;
    for (char c : spriteName)
        if ((c >= '0' && c <= '9') || c == '.') digits += c;
    // The parse must use up the whole text: "btn_12" gives 12, but "btn_1.5" stops at the dot and
    // gives none, as do a name without digits and a number too big for int.
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

void SpriteArrayImageReplacement::replaceUI() {
    if (targetSprites.empty()) return;
    auto swap = [](const engine::SpritePtr& old) -> engine::SpritePtr {
        if (!old) return {};
        const auto number = NumberFromSprite(old->name);
        if (!number || *number < 0 || *number >= int(targetSprites.size())) return {};
        // The set's order matters, since number 3 takes the fourth entry whatever that entry is
        // called.
        return targetSprites[std::size_t(*number)];
    };
    auto image = get<engine::Image>();
    if (image && image->sprite)
        if (auto replaced = swap(image->sprite)) {
            image->setSprite(replaced);
            // The button's normal sprite follows the image, so both hold the same replacement.
            if (auto button = get<engine::Button>()) button->setNormalSprite(replaced);
        }
    if (replaceButtonPressSprite)
        if (auto button = get<engine::Button>())
            if (auto replaced = swap(button->look.pressedSprite)) button->look.pressedSprite = replaced;
}

} // namespace reels3
