#pragma once

#include "engine/render/image.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine::render {

struct TextureOptions {
    // Builds a mip chain and samples it trilinearly; worth it for pictures drawn well below their size.
    bool mipmaps = false;
    // Pixels are already premultiplied (render output, glyph pages); otherwise they are premultiplied
    // on upload, since the whole renderer blends premultiplied.
    bool premultiplied = false;
};

// A GL texture with linear filtering and clamped edges. Texture space is y-up like the canvas:
// v = 0 is the bottom row of the picture, so a sprite's uv rectangle reads the same way as its
// on-screen rectangle. Needs a current GL context to create and to destroy.
class Texture {
public:
    // Uploads an RGBA image (rows top-down, as loaded). Straight alpha unless the options say otherwise.
    static std::shared_ptr<Texture> fromImage(const Image& image, TextureOptions options = {});
    // The same for an image that is no longer needed: its pixels are converted in place, with no
    // second buffer, and it is left empty.
    static std::shared_ptr<Texture> fromImage(Image&& image, TextureOptions options = {});
    // Turns an image into what an upload takes (rows bottom-up, premultiplied unless it already is)
    // in its own buffer. Needs no GL context, so it can be done on another thread ahead of the upload.
    static void prepareForUpload(Image& image, bool premultiplied = false);
    // Gives this RGBA texture a prepared image of its size as its pixels (its first, for a texture
    // made by `unfilled`); false (and logged) when the sizes differ.
    bool replacePixels(const Image& prepared);
    // Straight-alpha RGBA8 pixels, rows top-down.
    static std::shared_ptr<Texture> fromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                               TextureOptions options = {});
    // Decodes and uploads a PNG or JPEG; returns null (and logs) on failure.
    static std::shared_ptr<Texture> load(const std::string& path, TextureOptions options = {});
    static std::shared_ptr<Texture> loadFromMemory(std::span<const std::uint8_t> bytes,
                                                   TextureOptions options = {});

    // A single-channel texture that samples as (v, v, v, v): premultiplied white with coverage v.
    // Glyph pages use it at a quarter of the memory of RGBA.
    static std::shared_ptr<Texture> coverage(int width, int height);

    // An empty RGBA texture for render targets.
    static std::shared_ptr<Texture> blank(int width, int height);
    // An RGBA texture of that size with no pixels yet: nothing may draw from it before
    // `replacePixels`. Unlike `blank`, no memory is taken or cleared until the pixels come.
    static std::shared_ptr<Texture> unfilled(int width, int height);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    unsigned id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Replaces a region of a coverage texture; rows are given bottom-up, `stride` bytes apart.
    void updateCoverage(int x, int y, int width, int height, const std::uint8_t* rows, int stride);

private:
    Texture(unsigned id, int width, int height) : id_(id), width_(width), height_(height) {}
    unsigned id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace engine::render
