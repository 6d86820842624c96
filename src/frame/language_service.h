#pragma once

#include "engine/scene/node.h"
#include "frame/language_info.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace frame::Language {

// Texts for the player, looked up by key in the tables of the current language; every lookup names
// its fallback, so a missing key never leaves a label empty.
//
// The languages are listed by the built-in JSON "LocalizationConfig": each member's value names a
// language, and the member "Default" names the one to start with (English without it). A language
// is every file in the built-in folder "Localization/<name>/", each a JSON object of key to text.
// The files are merged: a key defined twice keeps the first file's text (in the folder's order),
// with a warning. One service per running game, made on first use.
class LanguageService {
public:
    static LanguageService& Instance();

    // Reads "LocalizationConfig" and loads the starting language.
    LanguageService();

    std::vector<LanguageInfo> Languages;
    std::vector<std::string> LanguageNames;

    const LanguageInfo& Language() const { return language_; }
    // Switches and reloads every table. A language the configuration does not list is still used.
    void Language(const LanguageInfo& language);

    // The text of the key in the current language, or the fallback (with a warning).
    std::string GetStringByKey(std::string_view key, std::string_view fallback) const;
    // The text of the key in one file of the current language, or the fallback (with a warning).
    std::string GetFromFile(std::string_view groupId, std::string_view key, std::string_view fallback) const;
    // Sets the text label on the node to the key's text (its current text as fallback), formatted
    // once per value, each time with that value as {0}.
    void UpdateText(engine::Node& textObj, std::string_view key, const std::vector<std::string>& value) const;
    bool HasLanguage(const LanguageInfo& language) const;

    // The names of the files read for the current language, in the order read (lower case, as the
    // resource paths are).
    const std::vector<std::string>& Files() const { return files_; }
    const std::map<std::string, std::map<std::string, std::string>, std::less<>>& StringsByFile() const {
        return stringsByFile_;
    }
    const std::map<std::string, std::string, std::less<>>& Strings() const { return strings_; }

    // The fallback font chain for a language: Korean and Chinese put their own cut of the CJK face
    // before the Japanese one, whose shapes the others keep (its cut also covers every CJK
    // character of the game's data, for names from outside). Any other language's cut is dropped.
    static std::vector<std::string> fallbackFontsFor(std::vector<std::string> chain,
                                                     std::string_view language);

    // Replaces every {0} of the text with the value; {{ and }} stand for braces.
    static std::string formatOne(std::string_view text, std::string_view value);
    // Replaces every {0}, {1}, ... {9} of the text with the value of that place (a place without a
    // value stays as written); {{ and }} stand for braces.
    static std::string formatAll(std::string_view text, const std::vector<std::string>& values);

private:
    void loadFile(const std::string& path);

    LanguageInfo language_ = LanguageInfo::English;
    std::map<std::string, std::string, std::less<>> strings_;
    std::map<std::string, std::map<std::string, std::string>, std::less<>> stringsByFile_;
    std::vector<std::string> files_;
};

} // namespace frame::Language
