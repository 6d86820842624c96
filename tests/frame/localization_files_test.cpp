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

} // namespace
} // namespace frame
