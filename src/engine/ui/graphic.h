#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/image_geometry.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/material.h"

#include <memory>

namespace engine {

using SpritePtr = std::shared_ptr<const render::Sprite>;

// What a graphic needs to draw itself into the frame.
struct PaintContext {
    render::DrawList& list;
    render::Mesh& scratch;
    Mat4 transform;          // the node's local space to canvas units
    float alpha = 1;         // from the canvas groups above
    float pixelsPerUnit = 1; // canvas units to screen pixels, for sharp text
};

// Anything on a canvas that draws and can be hit by the pointer: images, text, particles, lines.
class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }

    // Whether the pointer stops here. A hit graphic blocks everything below it.
    bool raycastTarget = true;

    // Shared per resource path; empty means the default material.
    MaterialPtr material;
    const render::MaterialParams& materialParams() const;
    render::BlendMode blend() const;

    // Draws into the frame; the base does nothing.
    virtual void paint(PaintContext& context) const;
    // Whether a point in the node's local space hits the graphic; the base tests the node's rectangle.
    virtual bool hitTest(Vec2 localPoint) const;

    // Sorting order of graphics that sort on their own among canvases (particles, lines).
    virtual bool sortsOnItsOwn() const { return false; }
    virtual int sortingOrder() const { return 0; }

protected:
    void copyGraphicInto(Graphic& target) const;
    render::DrawState drawState(unsigned texture) const;

    Color color_ = colors::white;
};

enum class ImageType { Simple, Sliced, Filled };

// A sprite on a rectangle: simple (stretched), nine-sliced, or filled (horizontal, vertical or radial).
// Without a sprite it draws a plain rectangle in its colour. Live image nodes can be cloned.
//
// The rectangle is the picture's visible body: a sprite's shadow pad is drawn outside it (sliced
// sprites keep the pad at its own size, simple ones scale it with the image), so buttons and panels
// line up by their shapes and only the body takes taps.
class Image : public Graphic {
public:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    render::Fill fill;
    bool preserveAspect = false;
    bool fillCenter = true;
    // Scales the border of a sliced sprite (2 for art drawn at twice the size).
    float borderScale = 1;

    void setSprite(SpritePtr s) { sprite = std::move(s); }
    float fillAmount() const { return fill.amount; }
    void setFillAmount(float amount);
    // Sizes the node to the sprite's body (its size without the shadow pad).
    void setNativeSize();

    // Above 0, a tap counts only where the sprite's picture is at least this opaque, so a button
    // of irregular shape takes taps on its shape alone. Simple images of built-in pictures; other
    // images keep the whole rectangle.
    float alphaHitTestMinimumThreshold = 0;
    bool hitTest(Vec2 localPoint) const override;

    void paint(PaintContext& context) const override;
    bool cloneInto(Node& target) const override;
};

} // namespace engine
