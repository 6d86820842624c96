/*
 * Moves pictures between encoded files and RGBA bytes in memory, with SDL_image as the codec. The
 * loaders all end in fromSurface, which brings any decoded format to tightly packed RGBA. In the
 * other direction encodeImage writes through an SDL stream that grows a string, and savePng puts
 * that string in a file. The pixel loops in between convert alpha in place or copy it out into a
 * mask for hit tests.
 */
#include "engine/render/image.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace engine::render {
namespace {

// Takes ownership of `loaded` and frees it on every path. A null surface means the decoder failed,
// and its message is passed on.
Image fromSurface(SDL_Surface* loaded, std::string* error) {
    Image image;
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return image;
    }
    // Most pictures decode as RGBA already and are copied as they are.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // The source is freed before the result is checked, so a failed conversion leaks nothing.
        SDL_FreeSurface(loaded);
        if (!rgba) {
            if (error) *error = SDL_GetError();
            return image;
        }
    }
    image = Image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than width * 4, while Image has no
    // padding between rows.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.at(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace

void Image::fill(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = a;
    }
}

void Image::premultiply() {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Adding 127 before dividing by 255 rounds to nearest: 200 at alpha 128 gives 25727 / 255
        // = 100. Alpha itself stays as it is.
        const unsigned a = pixels[i + 3];
        for (int c = 0; c < 3; ++c)
            pixels[i + c] = std::uint8_t((pixels[i + c] * a + 127) / 255);
    }
}

void Image::unpremultiply() {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        // At alpha 0 there is nothing to divide by, and at 255 the colour is already straight.
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            // Adding a / 2 rounds to nearest. The round trip can lose a step: 200 at alpha 128 was
            // stored as 100 and returns as 25564 / 128 = 199. A colour byte above its alpha would
            // pass 255, hence the cap.
            const unsigned v = (pixels[i + c] * 255u + a / 2) / a;
            pixels[i + c] = std::uint8_t(v > 255 ? 255 : v);
        }
    }
}

AlphaMask AlphaMask::of(const Image& image) {
    AlphaMask mask;
    mask.width = image.width;
    mask.height = image.height;
    // A negative size counts as zero, which leaves an empty mask; `at` answers 0 for it.
    mask.alpha.resize(std::size_t(std::max(0, image.width)) * std::size_t(std::max(0, image.height)));
    for (std::size_t i = 0; i < mask.alpha.size(); ++i)
        mask.alpha[i] = image.pixels[i * 4 + 3];
    return mask;
}

float AlphaMask::at(float u, float v) const {
    if (width <= 0 || height <= 0 || u < 0 || v < 0 || u > 1 || v > 1) return 0;
    // u = 1 would land one past the last column, so it is pulled back onto it.
    const int x = std::min(width - 1, int(u * float(width)));
    // v runs up but rows run down. With height 4, v = 0.9 gives row 0, and v = 0 gives 4, which is
    // held to row 3.
    const int y = std::min(height - 1, int((1 - v) * float(height)));
    return float(alpha[std::size_t(y) * std::size_t(width) + std::size_t(x)]) / 255.f;
}

Image loadImage(const std::string& path, std::string* error) {
    return fromSurface(IMG_Load(path.c_str()), error);
}

Image loadImageFromMemory(std::span<const std::uint8_t> bytes, std::string* error) {
    // The stream reads the caller's bytes in place, so they must stay alive until the decode
    // returns. The 1 passed to IMG_Load_RW makes it close the stream, also when decoding fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    return fromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, error);
}

Image loadImageFromMemory(std::string_view bytes, std::string* error) {
    return loadImageFromMemory(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                               error);
}

namespace {

// An SDL stream that appends whatever is written to a string.
SDL_RWops* appendingStream(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // Only a pointer is kept, so the string must outlive the stream.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // The encoders only ask where they are; the stream is always at its end.
        if (whence != RW_SEEK_CUR && whence != RW_SEEK_END) return SDL_SetError("stream cannot seek");
        return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not bytes.
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

} // namespace

std::string encodeImage(const Image& image, ImageFormat format, int jpegQuality, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::string();
    };
    if (image.empty()) return fail("the image is empty");
    // The surface borrows the image's pixels without copying; freeing it leaves them alone. The
    // const_cast is there because SDL takes a plain pointer, and the savers only read.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return fail(SDL_GetError());
    std::string bytes;
    SDL_RWops* out = appendingStream(bytes);
    // Starts as a failure so that a stream that could not be created takes the error path below.
    int failed = -1;
    if (out) {
        failed = format == ImageFormat::Png
                     ? IMG_SavePNG_RW(surface, out, 1)
                     : IMG_SaveJPG_RW(surface, out, 1, std::clamp(jpegQuality, 1, 100));
    }
    SDL_FreeSurface(surface);
    // The saver has already closed `out` (its argument 1), so here the pointer is only tested for
    // null, to choose the message.
    if (failed != 0 || bytes.empty()) return fail(out ? IMG_GetError() : SDL_GetError());
    return bytes;
}

bool savePng(const Image& image, const std::string& path) {
    std::string why;
    const std::string bytes = encodeImage(image, ImageFormat::Png, 0, &why);
    if (bytes.empty()) {
        Log::error("Cannot save {}: {}", path, why);
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // A stream that failed to open or write stays failed, so this one test after the flush covers
    // opening, writing and flushing.
    if (!out.flush()) {
        Log::error("Cannot save {}: the file cannot be written", path);
        return false;
    }
    return true;
}

} // namespace engine::render
