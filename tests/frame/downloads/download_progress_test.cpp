/*
 * Checks the download progress view by starting, feeding and stopping it, then reading back its
 * scale, rotation and text. SetUp instantiates the view from its template below a Canvas. Each
 * test calls activity(), which unfolds the bars and starts the spin, and compares after that.
 * updateViewForProgress() and DeActivity() write the same text, so the later call decides what
 * shows.
 */
#include "engine/ui/canvas.h"
#include "frame/downloads/download_progress.h"
#include "frame/game_test.h"
#include "frame/startup/loading_scene.h"

namespace frame {
namespace {

class DownloadProgressTest : public testsupport::GameTest {
protected:
    engine::Ref<DownloadProgress> view;

    void SetUp() override {
        GameTest::SetUp();
        registerStartup(world);
        auto canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>();
        auto node = engine::resources(world).instantiate(downloadProgressTemplate, canvas);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test reaches through
        // an empty view.
        ASSERT_TRUE(node);
        view = node->get<DownloadProgress>();
        ASSERT_TRUE(view);
        steps(1);
    }
};

TEST_F(DownloadProgressTest, TheBarIsFoldedUntilTheViewStarts) {
    for (const auto& bar : {view->loadingbgRT, view->loadingprogressRT}) {
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->localScale().x, 0);
        EXPECT_EQ(bar->localScale().y, 1);
    }
    seconds(1);
    EXPECT_EQ(view->loadingbgRT->localScale().x, 0) << "nothing grows before it starts";

    view->activity();
    EXPECT_TRUE(view->DidActivity);
    // At 0.25 s the bar must be past half but not full, and at 0.55 s full, so a bar that jumps
    // open fails.
    seconds(0.25);
    EXPECT_GT(view->loadingbgRT->localScale().x, 0.5f);
    EXPECT_LT(view->loadingbgRT->localScale().x, 1);
    seconds(0.3);
    EXPECT_FLOAT_EQ(view->loadingbgRT->localScale().x, 1);
    EXPECT_FLOAT_EQ(view->loadingprogressRT->localScale().x, 1);
}

TEST_F(DownloadProgressTest, ItSpinsOneTurnASecondClockwise) {
    view->activity();
    seconds(0.5);
    EXPECT_NEAR(view->rotateImage->localEulerAngles().z, -180, 1);
    seconds(2);
    EXPECT_NEAR(view->rotateImage->localEulerAngles().z, -900, 1) << "turns add up, never wrap back";
    view->activity();
    // Three seconds at -360 degrees each make -1080; a second spin beside the first would reach
    // about -1260.
    seconds(0.5);
    EXPECT_NEAR(view->rotateImage->localEulerAngles().z, -1080, 1) << "a second start adds no second spin";
}

TEST_F(DownloadProgressTest, ProgressShowsAsAPercentageAndAFailureAsText) {
    view->activity();
    struct Case {
        float progress;
        const char* text;
    };
    // 37.4 rounds down to 37 and 37.5 up to 38; 1.7 is held at 1 in both text and bar.
    for (const Case c :
         {Case{0, "0%"}, Case{0.374f, "37%"}, Case{0.375f, "38%"}, Case{1, "100%"}, Case{1.7f, "100%"}}) {
        view->updateViewForProgress(c.progress);
        EXPECT_EQ(view->progressText->text(), c.text);
        EXPECT_FLOAT_EQ(view->bar->progress(), std::min(c.progress, 1.f));
    }
    view->DeActivity();
    EXPECT_EQ(view->progressText->text(), "network error");
    EXPECT_FALSE(view->DidActivity);
    view->DeActivity();
    view->activity();
    EXPECT_TRUE(view->DidActivity) << "a failed view can be started again";
}

} // namespace
} // namespace frame
