// Where the game's language comes from at start: the command line's name, else the "language"
// setting (settings.json or --set), else the system's.
#include "platform/services_bundle.h"
#include "platform/temp_folder.h"
#include "support/playtest.h"
#include "toolkit/widgets/gallery.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// Runs a table of start-ups, each giving the language through some mix of settings file, override
// and command line, and compares the language the running game reports with the expected one. Each
// case launches and quits its own driver on its own data folder.
struct LanguageCase {
    const char* settingsFile; // settings.json in the data folder, or none
    std::vector<std::string> overrides;
    std::optional<std::string> commandLine;
    platform::Language expected;
};

TEST(LanguageSetting, TheCommandLineWinsOverTheSettingWhichWinsOverTheSystem) {
    const LanguageCase cases[] = {
        {R"({"language": "German"})", {}, std::nullopt, platform::Language::German},
        {R"({"language": "german"})", {"language=French"}, std::nullopt, platform::Language::French},
        {R"({"language": "German"})", {"language=French"}, "Japanese", platform::Language::Japanese},
        {nullptr, {"language=ChineseTraditional"}, std::nullopt, platform::Language::ChineseTraditional},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settingsFile ? c.settingsFile : "(no settings file)");
        // A new folder per case keeps one case's settings.json from reaching the next; declared
        // before the driver, it is destroyed after it.
        platform::testing::TempFolder folder;
        // The temporary stream closes at the end of this statement, so the file is fully written
        // before the launch.
        if (c.settingsFile) std::ofstream(folder / "settings.json") << c.settingsFile;
        playtest::Options options;
        options.firstScene = toolkit::widgetGalleryScene;
        options.dataFolder = folder.path();
        options.settingOverrides = c.overrides;
        options.language = c.commandLine;
        playtest::Driver driver(options);
        driver.launch();
        EXPECT_EQ(platform::services().language, c.expected);
        driver.quit();
    }
}

} // namespace
