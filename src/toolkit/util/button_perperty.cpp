/*
 * Reads and sets the material of the node's image through a reference that is looked up once and
 * then kept.
 */
#include "toolkit/util/button_perperty.h"

namespace toolkit {

engine::Image& ButtonPerperty::cachedImage() {
    // A caller may get here before onStart has filled img. The node must carry an image, since the
    // result is dereferenced.
    if (!img) img = get<engine::Image>();
    return *img;
}

engine::MaterialPtr ButtonPerperty::imageMaterial() {
    return cachedImage().material;
}

void ButtonPerperty::setImageMaterial(engine::MaterialPtr material) {
    cachedImage().material = std::move(material);
}

} // namespace toolkit
