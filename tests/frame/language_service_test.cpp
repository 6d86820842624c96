/*
 * Exercises the language service in two settings: over the shipped resources, where the listed
 * languages must have their texts and a font that draws them, and over small tables in a temporary
 * folder, where duplicates, missing files and a missing default can be staged. Choosing a language
 * changes both the strings in use and the font fallback chain, so the tests select it first and
 * look things up after. Labels take part through a component that asks the service when it starts.
 */
#include "engine/assets/resources.h"
#include "engine/core/utf8.h"
#include "engine/render/text/font.h"
#include "engine/ui/text.h"
#include "frame/game_test.h"
#include "frame/language_service.h"
#include "frame/language_text.h"

#include <algorithm>
#include <fstream>

namespace frame::Language {
namespace {

namespace fs = std::filesystem;

class LanguageServiceTest : public testsupport::GameTest {
protected:
    LanguageService& service() { return LanguageService::Instance(); }
};

TEST_F(LanguageServiceTest, TheElevenLanguagesAreListedAndEnglishComesFirst) {
    const std::vector<std::string> names{
        "English",    "French",  "German",  "Italian",           "Japanese",          "Korean",
        "Portuguese", "Russian", "Spanish", "ChineseSimplified", "ChineseTraditional"};
    auto listed = service().LanguageNames;
    ASSERT_EQ(listed.size(), 12u) << "eleven and the default";
    EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + 11), names);
    EXPECT_EQ(service().Languages.front(), LanguageInfo::English);
    EXPECT_EQ(service().Language(), LanguageInfo::English);
    for (auto& name : names)
        EXPECT_TRUE(service().HasLanguage(LanguageInfo(name))) << name;
    EXPECT_FALSE(service().HasLanguage(LanguageInfo("Dutch")));
}

TEST_F(LanguageServiceTest, EveryLanguageTranslatesEveryKeyTheFrameAsksFor) {
    std::vector<std::string> warnings;
    // The sink captures the local vector by reference, so it is taken out below before the vector
    // goes out of scope.
    engine::Log::setSink([&](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Warning) warnings.push_back(e.text);
    });
    std::set<std::string> messages;
    for (auto& name : service().LanguageNames) {
        service().Language(LanguageInfo(name));
        for (const char* key : {"exit_app_comfirm_message", "OK", "Cancel"})
            EXPECT_FALSE(service().GetStringByKey(key, "").empty()) << name << " " << key;
        messages.insert(service().GetStringByKey("exit_app_comfirm_message", ""));
    }
    engine::Log::setSink(nullptr);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    // Twelve names are walked, but the default entry repeats one of the eleven languages, so the
    // set holds eleven messages.
    EXPECT_EQ(messages.size(), 11u) << "no language borrows another's text";
    service().Language(LanguageInfo("French"));
    EXPECT_EQ(service().GetStringByKey("exit_app_comfirm_message", ""),
              "Voulez-vous vraiment quitter le jeu ?");
    EXPECT_EQ(service().GetFromFile("common", "Cancel", ""), "NON");
    EXPECT_TRUE(std::ranges::count(service().Files(), "common")) << "files are read by their own names";
}

// Korean and the two Chinese draw every character of their texts in their own regional cut of the
// CJK face, which comes before the Japanese cut; the other languages fall back to the Japanese cut.
TEST_F(LanguageServiceTest, EachCjkLanguageDrawsItsTextsInItsOwnCutOfTheCjkFace) {
    auto& res = engine::resources(world);
    const std::string japanese = "fonts/NotoSansCJKBold";
    struct Case {
        const char* language;
        std::string cut;
    };
    for (const Case& c : {Case{"Korean", japanese + "KR"}, Case{"ChineseSimplified", japanese + "SC"},
                          Case{"ChineseTraditional", japanese + "TC"}, Case{"Japanese", japanese},
                          Case{"Russian", japanese}, Case{"English", japanese}}) {
        service().Language(LanguageInfo(c.language));
        const auto& chain = res.fallbackFonts();
        const auto cut = std::ranges::find(chain, c.cut);
        ASSERT_NE(cut, chain.end()) << c.language;
        // The earlier place in the chain wins. For Japanese, Russian and English both searches
        // find the same entry, so the two distances are equal.
        EXPECT_LE(cut - chain.begin(), std::ranges::find(chain, japanese) - chain.begin()) << c.language;
        // The regional names begin with the Japanese one, so the prefix counts them too: Korean
        // gives KR plus the Japanese cut, 2, while Russian gives the Japanese cut alone, 1. A cut
        // left over from the language before would raise the count.
        EXPECT_EQ(std::ranges::count_if(chain, [&](const std::string& f) { return f.starts_with(japanese); }),
                  c.cut == japanese ? 1 : 2)
            << c.language << ": one regional cut at most";

        std::vector<std::string> files{res.fontFile("fonts/LilitaOne").string()};
        for (const auto& font : chain)
            files.push_back(res.fontFile(font).string());
        const auto family = engine::render::FontFamily::load(files);
        const std::string expected = res.fontFile(c.cut).string();
        for (const auto& [key, text] : service().Strings())
            for (char32_t ch : engine::decodeUtf8(text)) {
                // Letters below U+1100, the punctuation and symbols from U+2000 to U+303F and the
                // forms from U+FF00 up are left out, so the check bears on Hangul, kana and Han. A
                // text purely in Latin or Cyrillic letters checks nothing here.
                if (ch < 0x1100 || (ch >= 0x2000 && ch < 0x3040) || ch >= 0xFF00) continue;
                EXPECT_EQ(family->font(family->resolve(ch).font).path(), expected)
                    << c.language << " draws U+" << std::hex << unsigned(ch) << " of \"" << text << "\"";
            }
    }
}

TEST_F(LanguageServiceTest, AnUnknownLanguageIsUsedAndEveryLookupFallsBack) {
    service().Language(LanguageInfo("Dutch"));
    EXPECT_EQ(service().Language().Name, "Dutch");
    // An unlisted language is not refused: it becomes current with an empty table, and the lookups
    // then return the caller's text.
    EXPECT_TRUE(service().Strings().empty());
    EXPECT_EQ(service().GetStringByKey("OK", "YES"), "YES");
    EXPECT_EQ(service().GetFromFile("common", "OK", "YES"), "YES");
}

TEST_F(LanguageServiceTest, LabelsAreLocalisedWhenTheyStart) {
    service().Language(LanguageInfo("German"));
    auto node = world.createRoot("label");
    auto label = node->add<engine::Text>();
    label->setText("authored");
    auto localised = node->add<LanguageText>();
    localised->File = "Common";
    localised->Key = "OK";
    auto other = world.createRoot("other");
    other->add<engine::Text>()->setText("kept");
    auto missing = other->add<LanguageText>();
    missing->File = "common";
    missing->Key = "no such key";
    // The fields are set before the first frame because the component reads them when it starts. A
    // key with no text leaves the label as authored.
    steps(1);
    EXPECT_EQ(label->text(), "JA");
    EXPECT_EQ(other->get<engine::Text>()->text(), "kept");
}

TEST_F(LanguageServiceTest, UpdateTextFormatsOncePerValue) {
    auto node = world.createRoot("label");
    auto label = node->add<engine::Text>();
    label->setText("Level {0} of {{0}}");
    // The key has no text, so the label's own text is the format. The value 7 fills {0} and turns
    // {{0}} into {0}, which the value 9 then fills, giving Level 7 of 9.
    service().UpdateText(*node, "no such key", {"7", "9"});
    EXPECT_EQ(label->text(), "Level 7 of 9");
    EXPECT_EQ(LanguageService::formatOne("{0}+{0} {{x}}", "a"), "a+a {x}");
}

// A resource folder of its own, for the rules that the shipped tables do not exercise.
class LanguageTablesTest : public testsupport::EngineTest {
protected:
    platform::testing::TempFolder folder;

    // Writes the tables and a manifest that names them, then mounts the folder. The tests call it
    // before they first ask for the service, so that it finds these tables. Paths must begin with
    // data/, because five characters are cut off the front.
    void mount(const std::string& config, const std::vector<std::pair<std::string, std::string>>& files) {
        std::string resources;
        // For data/Localization/Pirate/1first.json the name becomes Localization/Pirate/1first.
        // The comma goes before every entry but the first, which keeps the JSON valid.
        auto add = [&](const std::string& path, const std::string& text) {
            fs::create_directories((folder / path).parent_path());
            std::ofstream(folder / path) << text;
            if (!resources.empty()) resources += ",";
            // The bake names data files by their path below data/, without the extension.
            auto name = path.substr(5, path.rfind('.') - 5);
            resources += "\"" + name + "\": {\"type\": \"data\", \"file\": \"" + path + "\"}";
        };
        add("data/LocalizationConfig.json", config);
        for (auto& [path, text] : files)
            add(path, text);
        std::ofstream(folder / "manifest.json")
            << R"({"version": 1, "fallbackFonts": [], "resources": {)" << resources << "}}";
        ASSERT_TRUE(engine::resources(world).mount(folder.path()));
    }
};

TEST_F(LanguageTablesTest, TheFirstFileKeepsADuplicateAndEachFileKeepsItsOwn) {
    mount(R"({"a": "Pirate", "Default": "Pirate"})",
          {{"data/Localization/Pirate/1first.json", R"({"hello": "Ahoy", "bye": "Farewell"})"},
           {"data/Localization/Pirate/2second.json", R"({"hello": "Yo ho", "gold": "Doubloons"})"}});
    std::vector<std::string> warnings;
    // The sink is in place before the first Instance() call, so that the duplicate reported while
    // the tables are read is caught.
    engine::Log::setSink([&](const engine::LogEntry& e) { warnings.push_back(e.text); });
    auto& service = LanguageService::Instance();
    EXPECT_EQ(service.Language().Name, "Pirate");
    EXPECT_EQ(service.Files(), (std::vector<std::string>{"1first", "2second"}));
    EXPECT_EQ(service.GetStringByKey("hello", ""), "Ahoy");
    EXPECT_EQ(service.GetStringByKey("gold", ""), "Doubloons");
    EXPECT_EQ(service.GetFromFile("2second", "gold", "-"), "Doubloons");
    EXPECT_EQ(service.GetFromFile("2second", "hello", "-"), "Yo ho");
    EXPECT_EQ(service.GetFromFile("1first", "gold", "-"), "-");
    EXPECT_EQ(service.GetFromFile("third", "gold", "-"), "-");
    engine::Log::setSink(nullptr);
    // One duplicate at loading and two failed lookups make three lines, in that order; the lookups
    // that succeed add none.
    EXPECT_EQ(warnings, (std::vector<std::string>{"Duplicate string : 2second : hello",
                                                  "Localization Key Not Found : gold",
                                                  "Localization File Not Found : third"}));
}

TEST_F(LanguageTablesTest, WithoutADefaultTheGameStartsInEnglish) {
    mount(R"({"0": "English", "1": "Klingon"})", {{"data/Localization/English/ui.json", R"({"OK": "OK"})"}});
    auto& service = LanguageService::Instance();
    EXPECT_EQ(service.Language(), LanguageInfo::English);
    // Klingon is listed though no table was written for it, and without a Default entry the list
    // has no extra name.
    EXPECT_EQ(service.LanguageNames, (std::vector<std::string>{"English", "Klingon"}));
    EXPECT_EQ(service.GetStringByKey("OK", "YES"), "OK");
}

} // namespace
} // namespace frame::Language
