#include "engine/ui/graphic.h"

#include "engine/render/image_geometry.h"

#include <algorithm>

namespace engine {
namespace {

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
    if (tint.a <= 0) return;
    Rect rect = owner().rect();
    c.scratch.clear();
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
        render::buildSlicedImage(c.scratch, render::padOutward(rect, s, true, borderScale), s, tint,
                                 c.transform, borderScale, fillCenter);
    } else if (preserveAspect && sprite) {
        render::buildKeepAspectImage(c.scratch, rect, s, tint, c.transform);
    } else {
        render::buildSimpleImage(c.scratch, render::padOutward(rect, s, false), s, tint, c.transform);
    }
    c.list.add(c.scratch, drawState(s.textureId()));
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
    return true;
}

} // namespace engine
