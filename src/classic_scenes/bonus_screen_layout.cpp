#include "classic_scenes/bonus_screen_layout.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

namespace classic {

BonusScreenParts buildBonusScreen(engine::Ref<engine::Node> parent, std::string name, std::string_view title,
                                  engine::Vec2 frameSize, engine::Color sheetColor, widgets::Tone ribbon) {
    BonusScreenParts parts;
    parts.root = parent->addChild(std::move(name));
    parts.root->stretch();
    auto sheet = parts.root->add<engine::Image>();
    sheet->sprite = engine::resources(parent->world()).sprite("ui/white");
    sheet->setColor(sheetColor);
    parts.view = frame::popupView(parts.root, "Frame", std::string(title), frameSize, {.ribbon = ribbon});
    parts.view.close.node->setActive(false);
    return parts;
}

} // namespace classic
