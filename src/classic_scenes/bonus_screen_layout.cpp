/*
 * Puts the tinted backdrop under the parent first and the framed popup inside it, so switching the
 * root on or off shows or hides both.
 */
#include "classic_scenes/bonus_screen_layout.h"

#include "engine/scene/world.h"
#include "toolkit/widgets/backdrop.h"

namespace classic {

BonusScreenParts buildBonusScreen(engine::Ref<engine::Node> parent, std::string name, std::string_view title,
                                  engine::Vec2 frameSize, engine::Color sheetColor, widgets::Tone ribbon) {
    BonusScreenParts parts;
    parts.root = widgets::backdrop(parent, std::move(name), {.color = sheetColor}).node;
    parts.view = frame::popupView(parts.root, "Frame", std::string(title), frameSize, {.ribbon = ribbon});
    // Switched off, not removed, so `parts.view.close` still names a node.
    parts.view.close.node->setActive(false);
    return parts;
}

} // namespace classic
