/*
 * The rebuild notice only records the font; onLateUpdate then walks the roots, so repeated notices
 * for one font before it cost a single pass over the labels.
 */
#include "frame/decoration/font_updater.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace frame {

void FontUpdater::onAwake() {
    subscription_ =
        engine::fontTextureRebuilt(world()).add([this](const std::string& font) { fontRebuilt(font); });
}

void FontUpdater::onDestroy() {
    // The handler captures this, so it must not outlive the component.
    engine::fontTextureRebuilt(world()).remove(subscription_);
}

void FontUpdater::fontRebuilt(const std::string& font) {
    dirtyFont = font;
    isDirty = true;
}

void FontUpdater::onLateUpdate() {
    if (!isDirty) return;
    isDirty = false;
    for (const auto& root : world().allRoots())
        for (const auto& label : root->getAllInChildren<engine::Text>(true))
            if (label->font == dirtyFont) label->fontTextureChanged();
    dirtyFont.clear();
}

} // namespace frame
