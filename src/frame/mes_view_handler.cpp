/*
 * Fills whichever labels and backdrop are present, and on a press raises the button's event before
 * destroying the node, because destruction clears the handlers of both events.
 */
#include "frame/mes_view_handler.h"

namespace frame {

void MesViewHandler::BGSprite(engine::SpritePtr sprite) {
    if (background) background->setSprite(std::move(sprite));
}

void MesViewHandler::OKPress() {
    OKEvent.raise();
    engine::destroy(node());
}

void MesViewHandler::CancelPress() {
    CancelEvent.raise();
    engine::destroy(node());
}

void MesViewHandler::onDestroy() {
    OKEvent.clear();
    CancelEvent.clear();
}

void MesViewHandler::setLabel(const engine::Ref<engine::Text>& label, std::string_view text) {
    if (label) label->setText(std::string(text));
}

} // namespace frame
