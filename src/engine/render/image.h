#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

// Pixels in memory, four bytes a pixel in R, G, B, A order, rows from the top of the picture down
// (the order of image files). Whether alpha is straight or premultiplied is up to the owner: files
// load straight, textures and read-backs are premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h) * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }

    // The four bytes of pixel (x, y), y counted from the top row.
    std::uint8_t* at(int x, int y) {
        return &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    }
    const std::uint8_t* at(int x, int y) const {
        return &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    }

    void fill(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    void premultiply();
    void unpremultiply();
};

// The opacity of a picture, one byte a pixel, rows from the top down: what a tap on an irregular
// shape is tested against.
struct AlphaMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;

    static AlphaMask of(const Image& image);
    // Opacity 0..1 at a point given in 0..1 of the picture, y up; 0 outside it.
    float at(float u, float v) const;
};

// Decodes a PNG or JPEG (anything SDL_image reads) into straight-alpha RGBA. On failure the image is
// empty and `error`, when given, says why.
Image loadImage(const std::string& path, std::string* error = nullptr);
Image loadImageFromMemory(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
// The same for bytes held as text: a downloaded body, a package entry.
Image loadImageFromMemory(std::string_view bytes, std::string* error = nullptr);

// Writes a straight-alpha image as PNG. Returns false (and logs) when the file cannot be written.
bool savePng(const Image& image, const std::string& path);

enum class ImageFormat { Png, Jpeg };

// Encodes a straight-alpha image as a PNG or JPEG file's bytes, to be written where the caller
// chooses. A JPEG drops alpha; `jpegQuality` runs from 1 to 100. Empty (and `error` says why) for an
// empty image or a failed encoding.
std::string encodeImage(const Image& image, ImageFormat format, int jpegQuality = 75,
                        std::string* error = nullptr);

} // namespace engine::render
