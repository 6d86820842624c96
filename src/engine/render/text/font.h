#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::render {

// Vertical metrics of a font at one size, in pixels: ascender above the baseline (positive),
// descender below it (negative).
struct FontMetrics {
    float ascender = 0;
    float descender = 0;
    float height() const { return ascender - descender; }
};

// One TrueType or OpenType face (a .ttf, or one face of a .ttc), read through FreeType. Advances
// and kerning are cached per pixel size; rasterising is the glyph cache's job.
class Font {
public:
    // Returns null (and logs) when the file is missing or not a font.
    static std::shared_ptr<Font> load(const std::string& path, int faceIndex = 0);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    // The glyph for a character, or 0 when this face has none.
    unsigned glyphIndex(char32_t codepoint) const;
    // Hinted advance in whole pixels at a pixel size.
    float advance(unsigned glyph, int pixelSize);
    float kerning(unsigned left, unsigned right, int pixelSize);
    FontMetrics metrics(float pixelSize) const;

    // The FreeType face (FT_Face), set to `pixelSize`: for the glyph cache.
    void* faceAt(int pixelSize);

private:
    Font() = default;
    struct Library;
    std::shared_ptr<Library> library_;
    void* face_ = nullptr;
    int currentSize_ = 0;
    std::string path_;
    std::unordered_map<std::uint64_t, float> advances_;
};

// Fonts tried in order for each character: the display font first, then fallbacks (CJK, Cyrillic).
class FontFamily {
public:
    FontFamily() = default;
    explicit FontFamily(std::vector<std::shared_ptr<Font>> fonts) : fonts_(std::move(fonts)) {}

    // Loads each path that exists; logs the ones that do not. Empty when none loads.
    static std::shared_ptr<FontFamily> load(const std::vector<std::string>& paths);

    struct Resolved {
        int font = 0;
        unsigned glyph = 0;
    };
    // The first font that has the character. Characters that no font has show the primary font's
    // replacement glyph (or its missing-glyph box).
    Resolved resolve(char32_t codepoint) const;

    bool empty() const { return fonts_.empty(); }
    Font& font(int index) const { return *fonts_[std::size_t(index)]; }
    Font& primary() const { return *fonts_.front(); }
    std::size_t size() const { return fonts_.size(); }

private:
    std::vector<std::shared_ptr<Font>> fonts_;
    mutable std::unordered_map<char32_t, Resolved> resolved_;
};

} // namespace engine::render
