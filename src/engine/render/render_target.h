#pragma once

#include "engine/render/image.h"
#include "engine/render/texture.h"

#include <memory>

namespace engine::render {

// An offscreen colour buffer to draw into: screenshots, tests, the headless driver and the bloom
// passes. Its texture is premultiplied, y-up, and can be drawn like any other.
class RenderTarget {
public:
    RenderTarget(int width, int height);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    int width() const { return width_; }
    int height() const { return height_; }
    unsigned framebuffer() const { return fbo_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    bool valid() const { return fbo_ != 0; }

    // Reads the pixels back, rows top-down, alpha still premultiplied.
    Image read() const;
    // Saves the pixels as a straight-alpha PNG.
    bool savePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    unsigned fbo_ = 0;
    std::shared_ptr<Texture> texture_;
};

// Reads a rectangle of the bound framebuffer (x, y from its lower-left corner), rows top-down.
Image readFramebuffer(unsigned framebuffer, int x, int y, int width, int height);

} // namespace engine::render
