/*
 * Taps the lobby's machine buttons and checks what follows: a download and then the lock message,
 * entry at once, or a coming-soon message. The state a test needs beforehand, such as the player's
 * level or a kept package, is set before build() makes the page. After that the test taps and
 * reads nodes under Canvas. Requests collect in http->urls and http->handles and stay open until a
 * test answers a handle, and the steps after an answer let the button react.
 */
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "frame/downloads/download_test.h"
#include "frame/downloads/scene_asset_downloader.h"
#include "frame/lobby/introduce_rules.h"
#include "frame/lobby/lobby_scene.h"
#include "frame/lobby/machine_entry.h"
#include "frame/lobby/slot_enter_controller.h"
#include "frame/player_data.h"
#include "frame/ui_switch_manager.h"
#include "platform/files.h"
#include "support/lobby_entry.h"

namespace frame {
namespace {

// The lobby's machine buttons over a scripted network, so each download ends when the test says.
class MachineButtons : public testsupport::DownloadTest {
protected:
    testsupport::ScriptedHttpClient* http = nullptr;
    const std::string luckyWild = "mainUI/Machines/Fit/Content/Machine6";
    const std::string locked = "mainUI/LevelNotEnoughView";

    void SetUp() override {
        DownloadTest::SetUp();
        http = &useScriptedClient();
        root->add<UISwitchManager>();
        root->add<SceneAssetDownloader>();
    }
    void build() {
        testsupport::skipLobbyEntryPages();
        buildHomePage(world);
        steps(240);
    }
    engine::Ref<engine::Node> node(const std::string& path) { return world.find("Canvas")->find(path); }
    engine::Ref<SlotEnterController> enter(const std::string& path) {
        return node(path)->get<SlotEnterController>();
    }
    std::string text(const std::string& path) { return node(path)->get<engine::Text>()->text(); }
    void tap(const std::string& path) { GameTest::tap(node(path)); }
    // The same bytes serve as the body of the 200 answer in one test and as the package already on
    // disk in another.
    std::string bakedPackage() {
        return platform::readFile(std::filesystem::path(SLOTS_SERVER_DIR) / "slots/conf/luckywild").value();
    }
};

TEST_F(MachineButtons, ALockedMachineDownloadsOnceAndThenSaysWhatLocksIt) {
    build();
    auto button = enter(luckyWild);
    ASSERT_TRUE(button->downloadIndicator);
    tap(luckyWild);
    tap(luckyWild);
    EXPECT_EQ(http->urls.size(), 1u) << "a tap while the download runs does nothing";
    EXPECT_TRUE(button->downloadIndicator->DidActivity);

    http->answer(http->handles.back(), 500, "");
    steps(10);
    EXPECT_EQ(button->downloadIndicator->progressText->text(), "network error");
    EXPECT_FALSE(node(locked)->activeSelf());
    tap(luckyWild);
    ASSERT_EQ(http->urls.size(), 2u) << "after a failure the next tap starts again";

    // handles.back() is now the second request, because the retry added a new handle after the
    // failed one.
    http->answer(http->handles.back(), 200, bakedPackage());
    steps(10);
    EXPECT_FALSE(button->downloadIndicator) << "the mark goes once the package is kept";
    ASSERT_TRUE(node(locked)->activeSelf()) << "locked machines still download, then say so";
    EXPECT_EQ(text(locked + "/Frame/Content/Detail"), "You can unlock this slot by reaching level 5.");
}

TEST_F(MachineButtons, AKeptPackageHidesTheMarkAndAPlayerAtTheLevelEntersAtOnce) {
    // The file is put where kept packages live before build(), so the buttons find it when the
    // page comes up. The folder has to exist first for the write to succeed.
    const auto file = folder.path() / SceneAssetDownloader::packageFolder / "luckywild";
    ASSERT_TRUE(platform::makeFolders(file.parent_path()));
    ASSERT_TRUE(platform::writeFileAtomically(file, bakedPackage()));
    // Level 5 is exactly the level the lock message names, so this also checks that the limit is
    // inclusive.
    PlayerData::Instance()->Level(5);
    build();
    EXPECT_FALSE(enter(luckyWild)->downloadIndicator);
    EXPECT_FALSE(node(luckyWild + "/downloadProgress")->activeSelf());
    EXPECT_FALSE(node(luckyWild + "/Lock")->activeSelf());
    tap(luckyWild);
    EXPECT_TRUE(http->urls.empty());
    EXPECT_TRUE(node("mainUI/IntroducePage")->activeSelf());
}

TEST_F(MachineButtons, AMachineNotYetAvailableIsComingSoonAtAnyLevel) {
    PlayerData::Instance()->Level(998);
    build();
    auto button = enter("mainUI/Machines/Fit/Content/Machine1");
    // The level is overwritten after the page is built and tryEnterSlot() is called directly, so
    // the decision must come from the field's current value. Even level 998 gets the coming-soon
    // text instead of a level to reach.
    button->aviliableLevel = introduce::comingSoonLevel;
    button->tryEnterSlot();
    ASSERT_TRUE(node(locked)->activeSelf());
    EXPECT_EQ(text(locked + "/Frame/Ribbon/Title"), "Coming Soon!");
    EXPECT_EQ(text(locked + "/Frame/Content/Detail"), " This slot is under construction! Come back later!");
}

} // namespace
} // namespace frame
