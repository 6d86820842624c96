/*
 * Drives the ticker banner by handing it pool amounts through ShowScore and reading back the text
 * and position of its lines. Each amount rolls up on the line of its pool, and when the pool
 * changes, that line slides into view while the old one drops below the frame. Slides run on real
 * time and roll-ups on the wall clock, so tests must advance both to see a settled banner.
 */
#include "classic_scenes/jackpot/jackpot_layouts.h"
#include "classic_scenes/jackpot/jackpot_ui_view_controller.h"
#include "classic_scenes/jackpot/ui_notification_banner.h"
#include "engine/ui/canvas.h"
#include "frame/game_test.h"

#include <gtest/gtest.h>

namespace classic {
namespace {

class JackpotTicker : public testsupport::GameTest {
protected:
    engine::Ref<UINotificationBanner> banner;

    void SetUp() override {
        GameTest::SetUp();
        auto canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
        banner = buildJackpotTicker(canvas, "1")->get<UINotificationBanner>();
        steps(1);
    }

    // Play time with the wall clock moving along, as the roll-ups count by it.
    void play(double s) {
        seconds(s);
        // Stepping frames does not move the wall clock far enough for a roll-up to end, so it is
        // pushed by hand; the frames after it let the banner notice the new time and write the
        // final amount.
        clock->advanceSeconds(s);
        seconds(0.1);
    }

    // A line in view is at 0 and a waiting one at minus deltaY.
    float y(int line) const { return banner->messageRect[std::size_t(line)]->anchoredPosition().y; }
    std::string shown(int line) const { return banner->messageQueue[std::size_t(line)]->text(); }
};

TEST_F(JackpotTicker, EachPoolRollsItsOwnLineAndSlidesItIntoView) {
    ASSERT_EQ(banner->messageQueue.size(), 3u);
    EXPECT_EQ(shown(0), "loading");
    banner->ShowScore(1'000, 0, true, 0);
    EXPECT_EQ(banner->levelMessageQueue[1]->text(), "Major");
    EXPECT_FLOAT_EQ(banner->messageRect[0]->anchorMin().x, 1) << "several pools are right-aligned";
    play(2.1);
    EXPECT_EQ(shown(0), "1,000");
    EXPECT_FLOAT_EQ(y(0), 0) << "the line already in view only rolls";

    world.setTimeScale(0); // the slides run on real time
    banner->ShowScore(250'000, 1, true, 0);
    // Long enough for the slide but not for the roll-up, which is why the text is checked only
    // after more play.
    seconds(0.25);
    EXPECT_FLOAT_EQ(y(1), 0);
    EXPECT_FLOAT_EQ(y(0), -banner->deltaY) << "the line that left waits below the frame";
    EXPECT_EQ(banner->ActivityTextIndex, 1);
    world.setTimeScale(1);
    play(2);
    EXPECT_EQ(shown(1), "250,000");

    banner->ShowScore(9'000'000'000, 2, true, 0);
    play(2.3);
    EXPECT_EQ(banner->ActivityTextIndex, 2);
    EXPECT_EQ(shown(2), "9,000,000,000");
    banner->ShowScore(1'200, 0, true, 0);
    play(0.25);
    EXPECT_FLOAT_EQ(y(0), 0) << "back to the first pool";
    EXPECT_FLOAT_EQ(y(2), -banner->deltaY);
}

TEST_F(JackpotTicker, OnePoolIsCentredWithoutLabels) {
    banner->ShowScore(50'000, 0, false, 0);
    EXPECT_FLOAT_EQ(banner->messageRect[0]->anchorMin().x, 0.5f);
    for (auto& label : banner->levelMessageQueue)
        EXPECT_EQ(label->text(), "");
    // Follows the first amount with no frame between, so the line must end on the newer one; with
    // a single pool it never leaves its place.
    banner->ShowScore(50'200, 0, false, 0);
    play(2.1);
    EXPECT_EQ(shown(0), "50,200");
    EXPECT_FLOAT_EQ(y(0), 0);
}

} // namespace
} // namespace classic
