#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"

#include <memory>
#include <string>

namespace engine::render {

// A picture inside a texture: usually one cell of an atlas page. Sizes are in the picture's own
// pixels, which the UI draws one to one in canvas units unless a node scales them.
struct Sprite {
    std::shared_ptr<Texture> texture;
    // Where the picture lies in texture space (0..1, y-up, x and y are the lower-left corner).
    Rect uv{0, 0, 1, 1};
    // The picture's size in pixels.
    Vec2 size{0, 0};
    // Nine-slice border in pixels: left, bottom, right, top. All zero means the sprite does not slice.
    Vec4 border{0, 0, 0, 0};
    // The shadow margin the bake left around the picture's own shape (left, bottom, right, top), part
    // of `size`. Images draw the sprite grown by it, so a node's rectangle is the visible body and the
    // shadow falls outside.
    Vec4 pad{0, 0, 0, 0};
    // The point the sprite turns and scales about, 0..1 of its size (0.5, 0.5 is the centre).
    Vec2 pivot{0.5f, 0.5f};
    // The share of its size the picture's body fills, centred, where the bake drew it smaller than its
    // square (a machine whose reels draw their symbols larger than a cell); 1 for the rest.
    float inset = 1;
    std::string name;

    bool sliced() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    bool padded() const { return pad.x > 0 || pad.y > 0 || pad.z > 0 || pad.w > 0; }
    // The size of the visible body: the picture without its shadow margin.
    Vec2 bodySize() const { return size - Vec2(pad.x + pad.z, pad.y + pad.w); }
    unsigned textureId() const { return texture ? texture->id() : 0; }

    // A sprite showing the whole of a texture.
    static Sprite whole(std::shared_ptr<Texture> texture, std::string name = {});
    // A sprite of a whole decoded picture (straight alpha). Its texture is uploaded only while a GL
    // context is current; without one (logic tests) it carries its size alone.
    static std::shared_ptr<Sprite> ofImage(const Image& image, std::string name = {});
};

inline Sprite Sprite::whole(std::shared_ptr<Texture> texture, std::string name) {
    Sprite s;
    if (texture) s.size = {float(texture->width()), float(texture->height())};
    s.texture = std::move(texture);
    s.name = std::move(name);
    return s;
}

} // namespace engine::render
