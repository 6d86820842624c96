/*
 * Chooses the game's language from a name given by the caller or else from the system's locale.
 * Two small tables drive it: one links languages and their names in both directions, the other
 * maps two-letter codes. Chinese is decided by script or region instead of by the code table. A
 * locale that matches nothing ends as English.
 */
#include "platform/language.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace platform {
namespace {

constexpr std::array<std::pair<Language, std::string_view>, 11> names{{
    {Language::English, "English"},
    {Language::French, "French"},
    {Language::German, "German"},
    {Language::Italian, "Italian"},
    {Language::Japanese, "Japanese"},
    {Language::Korean, "Korean"},
    {Language::Portuguese, "Portuguese"},
    {Language::Russian, "Russian"},
    {Language::Spanish, "Spanish"},
    {Language::ChineseSimplified, "ChineseSimplified"},
    {Language::ChineseTraditional, "ChineseTraditional"},
}};

// Chinese is absent because "zh" alone does not say which of the two scripts is meant.
constexpr std::array<std::pair<std::string_view, Language>, 9> isoCodes{{
    {"en", Language::English},
    {"fr", Language::French},
    {"de", Language::German},
    {"it", Language::Italian},
    {"ja", Language::Japanese},
    {"ko", Language::Korean},
    {"pt", Language::Portuguese},
    {"ru", Language::Russian},
    {"es", Language::Spanish},
}};

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// The first locale of the system as "language[_REGION]", or empty.
std::string preferredLocale() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string tag;
        if (locales[0].language) {
            tag = locales[0].language;
            if (locales[0].country) tag += std::string("_") + locales[0].country;
        }
        // SDL hands over the list as one allocation that the caller frees; the strings were copied
        // into the tag before this.
        SDL_free(locales);
        if (!tag.empty()) return tag;
    }
    // Reached when SDL has no list or its first entry has no language. A value such as "C" matches
    // no code and so leads to English.
    const char* lang = std::getenv("LANG");
    return lang ? lang : "";
}

} // namespace

std::string_view languageName(Language language) {
    for (const auto& [value, name] : names)
        if (value == language) return name;
    // Reached only for a value outside the table, such as a number cast to the enum.
    return "English";
}

std::optional<Language> languageFromName(std::string_view name) {
    const std::string wanted = lowered(name);
    for (const auto& [value, known] : names)
        if (lowered(known) == wanted) return value;
    return std::nullopt;
}

std::optional<Language> languageFromLocale(std::string_view tag) {
    // Drop the encoding and modifier ("fr_FR.UTF-8@euro"), then split on '_' or '-'.
    tag = tag.substr(0, tag.find_first_of(".@"));
    // Kept in a named variable because the views below point into it.
    const std::string lower = lowered(tag);
    const std::string_view code = std::string_view(lower).substr(0, lower.find_first_of("_-"));
    if (code == "zh") {
        // A script, when given, decides; otherwise the region does. Chinese with neither names no
        // script, and the game then speaks English.
        bool traditionalRegion = false;
        bool simplifiedRegion = false;
        std::string_view rest = std::string_view(lower).substr(code.size());
        while (!rest.empty()) {
            // What remains starts with a separator, which is dropped before the next part is read:
            // "_tw" yields "tw" and leaves nothing.
            rest.remove_prefix(1);
            const std::string_view part = rest.substr(0, rest.find_first_of("_-"));
            rest.remove_prefix(part.size());
            // A script returns at once, while a region is only noted until all parts are read. So
            // "zh-HK-Hans" is Simplified although Hong Kong alone would mean Traditional.
            if (part == "hans") return Language::ChineseSimplified;
            if (part == "hant") return Language::ChineseTraditional;
            if (part == "tw" || part == "hk" || part == "mo") traditionalRegion = true;
            if (part == "cn" || part == "sg" || part == "my") simplifiedRegion = true;
        }
        if (traditionalRegion) return Language::ChineseTraditional;
        if (simplifiedRegion) return Language::ChineseSimplified;
        return std::nullopt;
    }
    for (const auto& [iso, language] : isoCodes)
        if (code == iso) return language;
    return std::nullopt;
}

Language deviceLanguage(std::optional<std::string_view> override) {
    if (override && !override->empty()) {
        // An unknown name is not fatal: it is logged, and the system's locale decides as if no
        // name had been given.
        if (auto chosen = languageFromName(*override)) return *chosen;
        engine::Log::warning("unknown language \"{}\"; using the system's", *override);
    }
    return languageFromLocale(preferredLocale()).value_or(Language::English);
}

} // namespace platform
