/*
 * Opens font faces through FreeType and answers questions about their glyphs, advances, kerning
 * and line metrics, while a family picks which face supplies a character. A face has one current
 * pixel size, so advances and kerning go through `faceAt`, which changes it on the same `FT_Face`
 * that other callers of `faceAt` receive. A family remembers its lookups, misses included.
 */
#include "engine/render/text/font.h"

#include "engine/core/log.h"

#include <freetype/freetype.h>
#include <ft2build.h>

#include <cmath>

namespace engine::render {

// One FreeType library shared by every face; each face keeps it alive.
struct Font::Library {
    FT_Library handle = nullptr;
    Library() {
        if (FT_Init_FreeType(&handle)) {
            Log::error("FreeType does not start");
            handle = nullptr;
        }
    }
    ~Library() {
        if (handle) FT_Done_FreeType(handle);
    }
    // Holds only a weak reference, so FreeType shuts down with the last font and starts again on
    // the next load. After a failed start no font keeps the library, and the next load retries.
    static std::shared_ptr<Library> shared() {
        static std::weak_ptr<Library> current;
        auto lib = current.lock();
        if (!lib) {
            lib = std::make_shared<Library>();
            current = lib;
        }
        return lib;
    }
};

namespace {
FT_Face face(void* f) {
    return static_cast<FT_Face>(f);
}
} // namespace

std::shared_ptr<Font> Font::load(const std::string& path, int faceIndex) {
    auto library = Library::shared();
    if (!library->handle) return nullptr;
    FT_Face f = nullptr;
    if (FT_Error e = FT_New_Face(library->handle, path.c_str(), faceIndex, &f)) {
        Log::error("Cannot load font {} (FreeType error {})", path, int(e));
        return nullptr;
    }
    FT_Select_Charmap(f, FT_ENCODING_UNICODE);
    std::shared_ptr<Font> font(new Font());
    font->library_ = std::move(library);
    font->face_ = f;
    font->path_ = path;
    return font;
}

// The body runs before `library_` is released, which keeps the library alive until the face is
// closed.
Font::~Font() {
    if (face_) FT_Done_Face(face(face_));
}

unsigned Font::glyphIndex(char32_t codepoint) const {
    return FT_Get_Char_Index(face(face_), FT_ULong(codepoint));
}

void* Font::faceAt(int pixelSize) {
    if (pixelSize != currentSize_) {
        FT_Set_Pixel_Sizes(face(face_), 0, FT_UInt(pixelSize));
        currentSize_ = pixelSize;
    }
    return face_;
}

float Font::advance(unsigned glyph, int pixelSize) {
    // Glyph in the high bits, size in the low 16: glyph 5 at 32 px is 5 * 65536 + 32 = 327712. A
    // glyph that fails to load is cached with advance 0.
    const std::uint64_t key = std::uint64_t(glyph) << 16 | std::uint64_t(pixelSize & 0xFFFF);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    FT_Face f = face(faceAt(pixelSize));
    float value = 0;
    if (!FT_Load_Glyph(f, glyph, FT_LOAD_TARGET_LIGHT)) value = float(f->glyph->advance.x) / 64.f;
    advances_.emplace(key, value);
    return value;
}

float Font::kerning(unsigned left, unsigned right, int pixelSize) {
    FT_Face f = face(faceAt(pixelSize));
    if (!FT_HAS_KERNING(f)) return 0;
    // FreeType answers in 1/64 px, so a delta of -64 is -1 px.
    FT_Vector delta{};
    FT_Get_Kerning(f, left, right, FT_KERNING_DEFAULT, &delta);
    return float(delta.x) / 64.f;
}

// Scales design units directly and leaves the face's current size alone: an ascender of 800 in a
// 1000-unit em at 20 px is 16.
FontMetrics Font::metrics(float pixelSize) const {
    FT_Face f = face(face_);
    const float scale = pixelSize / float(f->units_per_EM ? f->units_per_EM : 1000);
    return {float(f->ascender) * scale, float(f->descender) * scale};
}

std::shared_ptr<FontFamily> FontFamily::load(const std::vector<std::string>& paths) {
    std::vector<std::shared_ptr<Font>> fonts;
    for (const std::string& path : paths)
        if (auto font = Font::load(path)) fonts.push_back(std::move(font));
    if (fonts.empty()) return nullptr;
    return std::make_shared<FontFamily>(std::move(fonts));
}

FontFamily::Resolved FontFamily::resolve(char32_t codepoint) const {
    if (auto it = resolved_.find(codepoint); it != resolved_.end()) return it->second;
    Resolved r{0, 0};
    bool found = false;
    for (std::size_t i = 0; i < fonts_.size() && !found; ++i) {
        if (unsigned g = fonts_[i]->glyphIndex(codepoint)) {
            r = {int(i), g};
            found = true;
        }
    }
    // This second search takes U+FFFD from the first font that has it; failing that, font 0 with
    // glyph 0 stands.
    if (!found) {
        for (std::size_t i = 0; i < fonts_.size() && !found; ++i) {
            if (unsigned g = fonts_[i]->glyphIndex(0xFFFD)) {
                r = {int(i), g};
                found = true;
            }
        }
    }
    resolved_.emplace(codepoint, r);
    return r;
}

} // namespace engine::render
