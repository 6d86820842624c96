#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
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

} // namespace
} // namespace frame
