/*
 * Copies the opacity threshold to the node's image once, at start, so a later change of the field
 * does not reach the image.
 */
#include "toolkit/util/gui_polygon_button.h"

#include "engine/scene/node.h"

namespace toolkit {

void GUIPolygonButton::onStart() {
    image = owner().get<engine::Image>();
    if (image) image->alphaHitTestMinimumThreshold = m_EventAlphaThreshold;
}

} // namespace toolkit
