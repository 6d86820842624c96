/*
 * Drives the settings page through taps on a real canvas and checks what the player sees, what is
 * stored and what is written to the journal. The fixture builds the page once per test, and each
 * test brings it up through the switcher before tapping. The sound switch lives in the PlayerData
 * singleton, so tests set it there and read the page's sprites back. The language test leaves the
 * page alone and asks the language service directly.
 */
#include "engine/assets/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "frame/game_test.h"
#include "frame/language_service.h"
#include "frame/player_data.h"
#include "frame/settings/settings_page.h"
#include "frame/ui_switch_manager.h"

#include <algorithm>
#include <set>

namespace frame {
namespace {

class SettingsPageTest : public testsupport::GameTest {
protected:
    engine::Ref<UISwitchManager> switcher;
    SettingsPageParts page;
    engine::Ref<engine::Node> canvas;

    // The base set-up runs first because the lines after it already use root and world. The
    // closing step gives the new components one frame before a test touches them.
    void SetUp() override {
        GameTest::SetUp();
        switcher = root->add<UISwitchManager>();
        canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
        page = buildSettingsPage(canvas);
        steps(1);
    }
    engine::SpritePtr sprite(const char* path) { return engine::resources(world).sprite(path); }
};

TEST_F(SettingsPageTest, TheSoundButtonShowsTheSwitchAndTogglesIt) {
    // Set before the page is shown, because showing is when the page reads the switch and picks
    // its sprite.
    PlayerData::Instance()->SoundOn(false);
    switcher->ShowUI(page.node);
    steps(1);
    auto& manager = *page.manager;
    EXPECT_EQ(manager.sound->sprite, sprite(SettingPageManager::soundOffSprite));

    int changes = 0;
    // Counts announcements: one tap on and one tap off must give exactly 2, so a toggle that
    // announced twice would be caught.
    PlayerData::Instance()->SoundSettingChange.add([&] { ++changes; });
    tap(manager.soundButton->node());
    EXPECT_TRUE(PlayerData::Instance()->SoundOn());
    // The default of -1 tells a missing key apart from a stored 0 or 1.
    EXPECT_EQ(prefs().getInt("sound", -1), 1);
    EXPECT_EQ(manager.sound->sprite, sprite(SettingPageManager::soundOnSprite));
    tap(manager.soundButton->node());
    EXPECT_FALSE(PlayerData::Instance()->SoundOn());
    EXPECT_EQ(manager.sound->sprite, sprite(SettingPageManager::soundOffSprite));
    EXPECT_EQ(changes, 2);

    // A change made elsewhere is not followed while the page is up, but is when it shows again.
    PlayerData::Instance()->SoundOn(true);
    EXPECT_EQ(manager.sound->sprite, sprite(SettingPageManager::soundOffSprite));
    switcher->HideUI(page.node);
    switcher->ShowUI(page.node);
    EXPECT_EQ(manager.sound->sprite, sprite(SettingPageManager::soundOnSprite));
}

TEST_F(SettingsPageTest, ThePagePausesTheGameAndItsCloseButtonResumesIt) {
    switcher->ShowUI(page.node);
    seconds(0.4); // grown in, on real time
    EXPECT_EQ(world.timeScale(), 0);
    // Every control on the page can be tapped; nothing beneath it can.
    auto tappable = engine::ui(world).tappableNodes();
    // An exact count, so a control that stops taking taps fails here even though the parent check
    // below would still pass.
    EXPECT_EQ(tappable.size(), 5u);
    for (auto& node : tappable)
        EXPECT_TRUE(node->isChildOf(*page.node)) << node->path();

    tap(page.node->find("Frame/Close"));
    EXPECT_FALSE(page.node->activeSelf());
    EXPECT_EQ(world.timeScale(), 1);
}

TEST_F(SettingsPageTest, AShareCountsOnceAndOnlyWhenOneWasStarted) {
    auto& manager = *page.manager;
    // Counts the journal lines holding the share task's mark. The journal is read afresh at each
    // call, so results are running totals: 0, then 1, then 2.
    auto shareCounts = [this] {
        auto lines = journal();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("FinishTask:share") != std::string::npos;
        });
    };
    // With no share started, the check must neither set the flag nor write to the journal.
    manager.checkDidShare();
    EXPECT_FALSE(manager.didShare);
    EXPECT_EQ(shareCounts(), 0);
    switcher->ShowUI(page.node);
    steps(1);
    tap(page.node->find("Frame/Content/Share/Button"));
    EXPECT_TRUE(manager.didShare);
    // Coming back to the front after the share dialog counts the share for the daily task, once.
    ASSERT_TRUE(outside->covers.press("OK"));
    // Pausing and resuming stands for the player leaving for the share dialog and returning. The
    // return clears didShare, which is why the extra checkDidShare() further down adds nothing.
    world.applicationPause(true);
    world.applicationPause(false);
    EXPECT_FALSE(manager.didShare);
    EXPECT_EQ(shareCounts(), 1);
    manager.checkDidShare();
    EXPECT_EQ(shareCounts(), 1);

    // Where the share dialog shows over the game, the game never leaves the front: the share counts
    // once the dialog has closed, and not while it is up.
    tap(page.node->find("Frame/Content/Share/Button"));
    ASSERT_TRUE(outside->covers.anyOpen());
    // Two frames pass with the dialog still open, and the total must stay at the 1 left by the
    // first share.
    steps(2);
    EXPECT_EQ(shareCounts(), 1);
    ASSERT_TRUE(outside->covers.press("OK"));
    steps(2);
    EXPECT_FALSE(manager.didShare);
    EXPECT_EQ(shareCounts(), 2);
    // More frames after the count reached 2 show that the per-frame path also counts a share once.
    steps(2);
    EXPECT_EQ(shareCounts(), 2);
}

TEST_F(SettingsPageTest, EveryLanguageWordsThePagesOfTheFrame) {
    struct File {
        const char* name;
        std::vector<const char*> keys;
    };
    const std::vector<File> files{
        {"settings",
         {"settings_title", "settings_sound", "settings_share_label", "settings_share",
          "settings_login_label", "settings_login", "settings_support_label", "settings_support"}},
        {"loading", {"loading_title", "loading_tips"}},
    };
    auto& language = Language::LanguageService::Instance();
    std::set<std::string> titles;
    for (const auto& name : language.LanguageNames) {
        language.Language(Language::LanguageInfo(name));
        // The fallback passed is an empty string, so a key missing from a language's file shows up
        // as an empty result.
        for (const File& file : files)
            for (const char* key : file.keys)
                EXPECT_FALSE(language.GetFromFile(file.name, key, "").empty()) << name << " " << key;
        // A set drops duplicates, so its size is the number of different titles. Two languages
        // sharing one title add 1, not 2, which is why the bound below is a minimum and not the
        // number of languages.
        titles.insert(language.GetFromFile("settings", "settings_title", ""));
    }
    EXPECT_GE(titles.size(), 10u) << "the languages do not borrow each other's words";
    language.Language(Language::LanguageInfo("German"));
    EXPECT_EQ(language.GetFromFile("settings", "settings_sound", ""), "TON");
    language.Language(Language::LanguageInfo::English);
}

} // namespace
} // namespace frame
