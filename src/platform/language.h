#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The languages the game is translated into.
enum class Language {
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    ChineseSimplified,
    ChineseTraditional,
};

// The language's name as the game and the command line write it: "English", "ChineseSimplified"...
std::string_view languageName(Language language);
// The reverse, ignoring case; nothing for a name the game does not know.
std::optional<Language> languageFromName(std::string_view name);

// Maps a locale tag in any of the usual spellings ("fr", "pt_BR.UTF-8", "zh-Hant-TW", "zh_HK") to a
// language. Chinese is Traditional for the Hant script and for Taiwan, Hong Kong and Macau,
// Simplified for the Hans script and for mainland China, Singapore and Malaysia, and nothing when the
// tag names neither script nor region. Nothing for a language the game lacks.
std::optional<Language> languageFromLocale(std::string_view tag);

// The player's language. As on a phone, only the first preferred language of the system counts,
// taken from SDL's preferred locales or else from $LANG; when the game has no translation for it the
// answer is English. A name given on the command line wins over both.
Language deviceLanguage(std::optional<std::string_view> override = std::nullopt);

} // namespace platform
