/*
 * Holds what graphics share, their material, draw state and hit test, and the image built on it.
 * Painting an image picks one geometry builder by type, fills the scratch mesh and adds it with
 * the sprite's texture. Hit tests work in the node's local space, first against the rectangle and
 * then, when asked for, against the picture's alpha.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/resources.h"
#include "engine/render/image_geometry.h"

#include <algorithm>

namespace engine {
namespace {

// Callers keep a reference to its parameters, so it has to outlive the call; one static instance
// serves every graphic without a material.
const Material& defaultMaterial() {
    static const Material material;
    return material;
}

} // namespace

const render::MaterialParams& Graphic::materialParams() const {
    return material ? material->params() : defaultMaterial().params();
}

render::BlendMode Graphic::blend() const {
    return material ? material->blend() : render::BlendMode::Normal;
}

render::DrawState Graphic::drawState(unsigned texture) const {
    return {texture, materialParams(), blend()};
}

void Graphic::paint(PaintContext&) const {}

bool Graphic::hitTest(Vec2 localPoint) const {
    return owner().rect().contains(localPoint);
}

void Graphic::copyGraphicInto(Graphic& target) const {
    target.color_ = color_;
    target.raycastTarget = raycastTarget;
    target.material = material;
    target.setEnabled(enabled());
}

void Image::setFillAmount(float amount) {
    fill.amount = std::clamp(amount, 0.f, 1.f);
}

void Image::setNativeSize() {
    if (!sprite) return;
    owner().setSize(sprite->bodySize());
}

void Image::paint(PaintContext& c) const {
    Color tint = color_;
    tint.a *= c.alpha;
    // Leaves before any geometry is built when nothing would show.
    if (tint.a <= 0) return;
    Rect rect = owner().rect();
    c.scratch.clear();
    // Stands in for a missing sprite, so the builders below always have one to read.
    static const render::Sprite blank = [] {
        render::Sprite s;
        s.size = {1, 1};
        return s;
    }();
    const render::Sprite& s = sprite ? *sprite : blank;
    // The node's rectangle is the picture's visible body; its baked shadow pad falls outside.
    if (type == ImageType::Filled) {
        render::buildFilledImage(c.scratch, render::padOutward(rect, s, false), s, tint, c.transform, fill);
    } else if (type == ImageType::Sliced && s.sliced()) {
        // An image of this type whose sprite does not report itself sliced falls through to the
        // branches below.
        render::buildSlicedImage(c.scratch, render::padOutward(rect, s, true, borderScale), s, tint,
                                 c.transform, borderScale, fillCenter);
    } else if (preserveAspect && sprite) {
        render::buildKeepAspectImage(c.scratch, rect, s, tint, c.transform);
    } else {
        render::buildSimpleImage(c.scratch, render::padOutward(rect, s, false), s, tint, c.transform);
    }
    c.list.add(c.scratch, drawState(s.textureId()));
}

bool Image::hitTest(Vec2 localPoint) const {
    const Rect rect = owner().rect();
    if (!rect.contains(localPoint)) return false;
    // Only a simple image that fills its rectangle maps points to the picture by plain proportion,
    // as done below; the others take a hit anywhere in the rectangle.
    if (alphaHitTestMinimumThreshold <= 0 || !sprite || type != ImageType::Simple || preserveAspect)
        return true;
    auto mask = resources(owner().world()).alphaMask(sprite->name);
    // Without alpha data the rectangle decides.
    if (!mask) return true;
    // The rectangle is the body; the picture's shadow pad lies around it.
    const Vec2 body = sprite->bodySize();
    const Vec2 size = sprite->size;
    if (body.x <= 0 || body.y <= 0 || size.x <= 0 || size.y <= 0) return true;
    // Goes from the rectangle to the body, then past the pad into the whole picture. With a 200
    // wide rectangle, a body of 100, a left pad of 10 and a picture of 120, a point 50 from the
    // left gives (10 + 25) / 120, about 0.29.
    const float u = (sprite->pad.x + (localPoint.x - rect.x) / rect.width * body.x) / size.x;
    const float v = (sprite->pad.y + (localPoint.y - rect.y) / rect.height * body.y) / size.y;
    return mask->at(u, v) >= alphaHitTestMinimumThreshold;
}

bool Image::cloneInto(Node& target) const {
    auto image = target.add<Image>();
    copyGraphicInto(*image);
    image->sprite = sprite;
    image->type = type;
    image->fill = fill;
    image->preserveAspect = preserveAspect;
    image->fillCenter = fillCenter;
    image->borderScale = borderScale;
    image->alphaHitTestMinimumThreshold = alphaHitTestMinimumThreshold;
    return true;
}

} // namespace engine
