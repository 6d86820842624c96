#include "engine/core/utf8.h"
#include "engine/render/text/font.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace frame {
namespace {

namespace fs = std::filesystem;

// The keys of every text file of one language, by file name.
using LanguageKeys = std::map<std::string, std::set<std::string>>;

LanguageKeys keysOf(const fs::path& folder) {
    LanguageKeys keys;
    for (auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        auto table = nlohmann::json::parse(text.str(), nullptr, false);
        auto& file = keys[entry.path().filename().string()];
        if (!table.is_object()) {
            ADD_FAILURE() << entry.path() << " is not a table of texts";
            continue;
        }
        for (auto& [key, value] : table.items()) {
            EXPECT_TRUE(value.is_string()) << entry.path() << ": " << key;
            file.insert(key);
        }
    }
    return keys;
}

// A language with a missing text shows its key or an empty label, so every language must define
// what English defines, in the same files, and nothing English lacks.
TEST(LocalizationFiles, EveryLanguageDefinesExactlyTheKeysOfEnglish) {
    const fs::path folder = fs::path(SLOTS_RESOURCE_DIR) / "data" / "Localization";
    auto english = keysOf(folder / "English");
    ASSERT_FALSE(english.empty());
    int languages = 0;
    for (auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_directory() || entry.path().filename() == "English") continue;
        ++languages;
        auto language = entry.path().filename().string();
        auto keys = keysOf(entry.path());
        for (auto& [file, expected] : english) {
            auto found = keys.find(file);
            if (found == keys.end()) {
                ADD_FAILURE() << language << " has no " << file;
                continue;
            }
            for (auto& key : expected)
                EXPECT_TRUE(found->second.count(key)) << language << "/" << file << " lacks " << key;
            for (auto& key : found->second)
                EXPECT_TRUE(expected.count(key))
                    << language << "/" << file << " has " << key << ", which English lacks";
        }
        for (auto& [file, ignored] : keys)
            EXPECT_TRUE(english.count(file)) << language << " has " << file << ", which English lacks";
    }
    EXPECT_EQ(languages, 10) << "all eleven languages ship";
}

// Russian counts take the noun in one of three forms after the number: 1, 21, 31... "раз"; 2 to 4
// (22 to 24...) "раза"; 5 to 20, 25 to 30... "раз" again. Our own texts with a fixed count must agree.
TEST(LocalizationFiles, RussianCountsAgreeWithTheirNumbers) {
    const fs::path folder = fs::path(SLOTS_RESOURCE_DIR) / "data" / "Localization" / "Russian";
    // Matched on UTF-8 bytes: every Cyrillic letter starts with 0xD0 or 0xD1, so none may follow.
    const std::regex count("(\\d+) (раз(?:а)?)(?![\xD0\xD1])");
    int counts = 0;
    for (auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const auto table = nlohmann::json::parse(text.str());
        for (auto& [key, value] : table.items()) {
            const auto line = value.get<std::string>();
            for (std::sregex_iterator m(line.begin(), line.end(), count), end; m != end; ++m) {
                const long n = std::stol((*m)[1]);
                const bool few = n % 10 >= 2 && n % 10 <= 4 && !(n % 100 >= 12 && n % 100 <= 14);
                EXPECT_EQ((*m)[2].str(), few ? "раза" : "раз") << entry.path().filename() << ": " << key;
                ++counts;
            }
        }
    }
    EXPECT_GT(counts, 0);
}

// Every character of every language's texts is drawn in a display-weight face: the display font
// or a heavy fallback, never the light last fallback (which is there for names from outside), so a
// Russian or Japanese label has the same weight as an English one and no box in place of a letter.
TEST(LocalizationFiles, EveryCharacterOfOurTextsHasAHeavyGlyph) {
    const fs::path res(SLOTS_RESOURCE_DIR);
    std::ifstream in(res / "manifest.json");
    const auto manifest = nlohmann::json::parse(in);
    auto fileOf = [&](const std::string& font) {
        return (res / manifest["resources"][font]["file"].get<std::string>()).string();
    };
    std::vector<std::string> files{fileOf("fonts/LilitaOne")};
    for (const auto& fallback : manifest["fallbackFonts"])
        files.push_back(fileOf(fallback.get<std::string>()));
    ASSERT_EQ(files.back(), fileOf("fonts/WenQuanYiMicroHei"));
    const auto family = engine::render::FontFamily::load(files);
    ASSERT_TRUE(family);
    ASSERT_EQ(family->size(), files.size());
    const int light = int(files.size()) - 1;
    for (auto& language : fs::directory_iterator(res / "data" / "Localization")) {
        std::set<char32_t> missing;
        for (auto& entry : fs::directory_iterator(language.path())) {
            std::ifstream file(entry.path());
            const auto table = nlohmann::json::parse(file);
            for (auto& [key, value] : table.items())
                for (char32_t c : engine::decodeUtf8(value.get<std::string>())) {
                    if (c <= 0x20) continue;
                    const auto found = family->resolve(c);
                    if (found.font == light || !family->font(found.font).glyphIndex(c)) missing.insert(c);
                }
        }
        std::string shown;
        for (char32_t c : missing)
            shown += fmt::format("U+{:04X} ", unsigned(c));
        EXPECT_TRUE(missing.empty()) << language.path().filename() << " has no heavy glyph for " << shown;
    }
}

} // namespace
} // namespace frame
