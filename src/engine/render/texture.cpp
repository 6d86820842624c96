/*
 * Turns decoded pictures into GL textures whose rows run bottom-up and whose colour is
 * premultiplied. Loading decodes a file or memory block, checks the size, flips and premultiplies
 * the rows, then uploads; the flip goes through a new buffer for borrowed pixels and stays in
 * place for an image given away. prepareForUpload and replacePixels split the same path in two, so
 * that only the second half touches GL. The uploads bind their texture and leave it bound, and
 * unpack alignment is put back to 4 after single-channel work.
 */
#include "engine/render/texture.h"

#include "engine/core/log.h"
#include "engine/render/gl.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace engine::render {
namespace {

// Leaves the new texture bound, which callers rely on for the glTexImage2D that follows. The
// mipmap filter needs a full mip chain for the texture to be complete, so pass true only where the
// chain is then generated.
GLuint makeTexture(bool mipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

} // namespace

namespace {

// Rounds c * a / 255 to nearest, exactly, without a division.
inline std::uint8_t premultiply(unsigned c, unsigned a) {
    // For c = 200 and a = 128, t is 25728 and the result is (25728 + 100) >> 8 = 100, the nearest
    // to 100.39.
    unsigned t = c * a + 128;
    return std::uint8_t((t + (t >> 8)) >> 8);
}

} // namespace

namespace {

// Copies one row of straight-alpha pixels, premultiplying unless they already are.
void convertRow(std::uint8_t* dst, const std::uint8_t* src, std::size_t rowBytes, bool premultiplied) {
    if (premultiplied) {
        // dst may be the same row as src, as for the middle row in prepareForUpload, which memcpy
        // would not allow.
        std::memmove(dst, src, rowBytes);
        return;
    }
    for (std::size_t i = 0; i < rowBytes; i += 4) {
        const unsigned a = src[i + 3];
        if (a == 255) {
            std::memmove(dst + i, src + i, 4);
            continue;
        }
        dst[i] = premultiply(src[i], a);
        dst[i + 1] = premultiply(src[i + 1], a);
        dst[i + 2] = premultiply(src[i + 2], a);
        dst[i + 3] = std::uint8_t(a);
    }
}

bool sizeFits(int width, int height, std::size_t bytes) {
    // Widening before multiplying keeps large sizes from overflowing int; a buffer larger than
    // needed passes.
    if (width > 0 && height > 0 && bytes >= std::size_t(width) * std::size_t(height) * 4) return true;
    Log::error("Texture of {}x{} needs {} bytes, got {}", width, height,
               std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)) * 4, bytes);
    return false;
}

// Uploads RGBA8 rows that are already bottom-up and premultiplied; returns the texture's name.
GLuint upload(int width, int height, const std::uint8_t* data, bool mipmaps) {
    GLuint id = makeTexture(mipmaps);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    // Mips are built from level 0, so this has to come after the pixels.
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    gl::checkError("texture upload");
    return id;
}

} // namespace

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                             TextureOptions options) {
    if (!sizeFits(width, height, rgba.size())) return nullptr;
    // Flip to bottom-up rows (texture space is y-up) and premultiply in the same pass. The buffer is
    // written whole, so it is left uninitialised.
    const std::size_t rowBytes = std::size_t(width) * 4;
    std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[rowBytes * std::size_t(height)]);
    // With height 3, row 0 is read from source row 2, row 1 from 1 and row 2 from 0.
    for (int y = 0; y < height; ++y)
        convertRow(data.get() + std::size_t(y) * rowBytes,
                   rgba.data() + std::size_t(height - 1 - y) * rowBytes, rowBytes, options.premultiplied);
    const GLuint id = upload(width, height, data.get(), options.mipmaps);
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<Texture>(new Texture(id, width, height));
}

std::shared_ptr<Texture> Texture::fromImage(const Image& image, TextureOptions options) {
    return fromPixels(image.width, image.height, image.pixels, options);
}

// Not repeatable: a second call would turn the rows top-down again and multiply by alpha twice. An
// image prepared here therefore goes to replacePixels, not to fromImage, which prepares it itself.
void Texture::prepareForUpload(Image& image, bool premultiplied) {
    // The flip and premultiplication of fromPixels, in the image's own buffer: rows swap pairwise
    // from the outside in, through one row of scratch.
    const std::size_t rowBytes = std::size_t(std::max(image.width, 0)) * 4;
    std::vector<std::uint8_t> scratch(rowBytes);
    for (int top = 0, bottom = image.height - 1; top <= bottom; ++top, --bottom) {
        std::uint8_t* upper = image.pixels.data() + std::size_t(top) * rowBytes;
        std::uint8_t* lower = image.pixels.data() + std::size_t(bottom) * rowBytes;
        // An odd height ends on a middle row that has no partner; an even one ends when top passes
        // bottom.
        if (top == bottom) {
            convertRow(upper, upper, rowBytes, premultiplied);
            break;
        }
        // The upper row is saved, converted, before the lower one overwrites it.
        convertRow(scratch.data(), upper, rowBytes, premultiplied);
        convertRow(upper, lower, rowBytes, premultiplied);
        std::memcpy(lower, scratch.data(), rowBytes);
    }
}

std::shared_ptr<Texture> Texture::fromImage(Image&& image, TextureOptions options) {
    // Checked first because prepareForUpload takes the image's dimensions as given; on failure the
    // image is left as it was.
    if (!sizeFits(image.width, image.height, image.pixels.size())) return nullptr;
    prepareForUpload(image, options.premultiplied);
    const GLuint id = upload(image.width, image.height, image.pixels.data(), options.mipmaps);
    auto texture = std::shared_ptr<Texture>(new Texture(id, image.width, image.height));
    image = Image();
    return texture;
}

bool Texture::replacePixels(const Image& prepared) {
    if (prepared.width != width_ || prepared.height != height_ ||
        !sizeFits(width_, height_, prepared.pixels.size())) {
        Log::error("Texture of {}x{} cannot take a picture of {}x{}", width_, height_, prepared.width,
                   prepared.height);
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The whole image is given, so the storage is (re)specified with it rather than cleared first.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 prepared.pixels.data());
    return !gl::checkError("texture update");
}

std::shared_ptr<Texture> Texture::load(const std::string& path, TextureOptions options) {
    std::string error;
    Image image = loadImage(path, &error);
    if (image.empty()) {
        Log::error("Cannot load image {}: {}", path, error);
        return nullptr;
    }
    return fromImage(std::move(image), options);
}

std::shared_ptr<Texture> Texture::loadFromMemory(std::span<const std::uint8_t> bytes,
                                                 TextureOptions options) {
    std::string error;
    Image image = loadImageFromMemory(bytes, &error);
    if (image.empty()) {
        Log::error("Cannot decode image of {} bytes: {}", bytes.size(), error);
        return nullptr;
    }
    return fromImage(std::move(image), options);
}

std::shared_ptr<Texture> Texture::coverage(int width, int height) {
    GLuint id = makeTexture(false);
    std::vector<std::uint8_t> zero(std::size_t(width) * std::size_t(height), 0);
    // Rows of one-byte pixels are not padded: at width 5, an alignment of 4 would make GL read 8
    // bytes per row and run past the buffer.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl::checkError("coverage texture");
    return std::shared_ptr<Texture>(new Texture(id, width, height));
}

std::shared_ptr<Texture> Texture::blank(int width, int height) {
    GLuint id = makeTexture(false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl::checkError("blank texture");
    return std::shared_ptr<Texture>(new Texture(id, width, height));
}

std::shared_ptr<Texture> Texture::unfilled(int width, int height) {
    return std::shared_ptr<Texture>(new Texture(makeTexture(false), width, height));
}

void Texture::updateCoverage(int x, int y, int width, int height, const std::uint8_t* rows, int stride) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL counts row length in pixels, which equals stride in bytes here because a pixel is one
    // byte. It is global state, so it returns to 0 below, or later uploads would step through
    // their rows wrongly.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, stride);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE, rows);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
}

} // namespace engine::render
