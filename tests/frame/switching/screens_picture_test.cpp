/*
 * Builds the loading page, the settings page and a popup over a lobby backdrop and saves pictures
 * of them through savePicture. The tests let the world run for a moment so that the opening motion
 * can play, then call shoot, which sets the screen size, steps and saves. A test fails when a
 * picture cannot be saved or when, at tear-down, the resources report anything missing.
 */
#include "engine/ui/canvas.h"
#include "frame/game_test.h"
#include "frame/language_service.h"
#include "frame/popups/gui_view.h"
#include "frame/popups/popup_view.h"
#include "frame/settings/settings_page.h"
#include "frame/switching/loading_page.h"
#include "frame/switching/screen_picture.h"
#include "frame/ui_switch_manager.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/pictures.h"

namespace frame {
namespace {

// Pictures of the frame's screens for a person to look at (written beside the test binary). They
// also check what can be checked without eyes: no missing art and a screen that is not blank.
class ScreensPicture : public testsupport::GameTest {
protected:
    engine::Ref<UISwitchManager> switcher;
    engine::Ref<engine::Node> canvas;

    void SetUp() override {
        testsupport::pictureRenderer();
        GameTest::SetUp();
        registerMachineCards(world);
        registerPopupTemplates(world);
        switcher = root->add<UISwitchManager>();
        canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
        // Wider than the 1280 reference, to match the widest screen pictured here, 1600 x 720.
        auto lobby = widgets::image(canvas, "Lobby", "backgrounds/lobby", {1600, 720});
        lobby->raycastTarget = false;
    }
    void TearDown() override {
        EXPECT_TRUE(engine::resources(world).misses().empty()) << engine::resources(world).misses().front();
        // The language service is one shared instance, so a language set by a test would carry
        // over into the next one.
        Language::LanguageService::Instance().Language(Language::LanguageInfo::English);
        GameTest::TearDown();
    }
    // The size is set for every shot, so a call without one returns to 1280 x 720 even after a 4:3
    // picture. The two steps let the layout follow before painting.
    void shoot(const std::string& name, engine::Vec2 screen = {1280, 720}) {
        engine::ui(world).setScreenSize(screen);
        steps(2);
        EXPECT_FALSE(testing::savePicture(world, name).empty());
    }
};

TEST_F(ScreensPicture, TheLoadingPageForAMachineAndForATable) {
    auto page = buildLoadingPage(canvas, loadingHandler::loadType::Slot);
    world.registerScene("Slot33_2", [](engine::World&) {});
    switcher->sceneType = 13;
    page.node->setActive(true);
    // No load is started here, so the label and the bar are set by hand to the same 62 %.
    page.handler->processText->setText("62%");
    page.handler->progressBar->setProgress(0.62f);
    seconds(0.7);
    shoot("frame_loading_machine.png");
    shoot("frame_loading_machine_20x9.png", {1600, 720});
    shoot("frame_loading_machine_4x3.png", {1024, 768});

    page.node->setActive(false);
    // Destination and language both change while the page is hidden, ready for the next showing.
    // The casino destination is the one that turns the tips on.
    page.handler->destination = loadingHandler::loadType::casino;
    Language::LanguageService::Instance().Language(Language::LanguageInfo("Japanese"));
    page.node->setActive(true);
    seconds(0.3);
    shoot("frame_loading_table_ja.png");
}

TEST_F(ScreensPicture, TheSettingsPageInThreeLanguages) {
    for (const char* language : {"English", "German", "Japanese"}) {
        // Set before the page is built, so each turn gets a new page made in its own language.
        Language::LanguageService::Instance().Language(Language::LanguageInfo(language));
        auto page = buildSettingsPage(canvas);
        switcher->ShowUI(page.node);
        seconds(0.5);
        shoot(std::string("frame_settings_") + language + ".png");
        // Needed before the page is destroyed: ShowUI paused the world, and if it stayed paused
        // the next ShowUI would toggle the pause off.
        switcher->HideUI(page.node);
        engine::destroy(page.node);
        steps(1);
    }
}

TEST_F(ScreensPicture, APopupOnItsBackdrop) {
    engine::resources(world).registerTemplate("test/bigWin", [](engine::Ref<engine::Node> parent) {
        auto view = popupView(parent, "bigWin", "BIG WIN", {560, 380}, {.ribbon = widgets::Tone::Purple});
        widgets::coinStack(view.content, "Coins", 170);
        auto amount =
            widgets::displayText(view.content, "Amount", "1,250,000", {420, 70}, widgets::goldText(60));
        amount->owner().setAnchoredPosition({0, -120});
        return view.node;
    });
    GUIView::Display("Canvas", "test/bigWin", 0.3f, true, engine::Ease::OutBack, false, false);
    seconds(0.5);
    shoot("frame_popup.png");
}

} // namespace
} // namespace frame
