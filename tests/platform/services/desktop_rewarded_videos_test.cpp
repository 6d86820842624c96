/*
 * Drives the desktop version of rewarded videos, in which a cover with buttons takes the place of
 * the video. The fixture turns both signals into text lines, so tests can compare which arrived
 * and in what order. Time passes only through advance(), which completes loading and delivers a
 * delayed close.
 */
#include "platform/sandbox/desktop_rewarded_videos.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class DesktopRewardedVideosTest : public ::testing::Test {
protected:
    ServiceJournal journal;
    Covers covers;
    // Takes the journal and the covers, so it is declared after them and destroyed before them.
    DesktopRewardedVideos videos{journal, covers};
    std::vector<std::string> heard;

    void SetUp() override {
        videos.didCompleteRewardedVideo.add([this](std::string where, int amount) {
            heard.push_back("completed " + where + " " + std::to_string(amount));
        });
        videos.didCloseRewardedVideo.add([this](std::string where) { heard.push_back("closed " + where); });
    }
};

TEST_F(DesktopRewardedVideosTest, StartsWithAVideoAndReportsCompletionThenClose) {
    EXPECT_TRUE(videos.hasRewardedVideo(RewardedVideoService::defaultLocation));
    videos.showRewardedVideo("Default");
    EXPECT_TRUE(heard.empty()) << "never inside the request";
    ASSERT_TRUE(covers.anyOpen());
    EXPECT_TRUE(covers.press("Finish"));
    EXPECT_EQ(heard, (std::vector<std::string>{"completed Default 1", "closed Default"}));
    EXPECT_FALSE(videos.hasRewardedVideo("Default")) << "spent by showing";

    videos.cacheRewardedVideo("Default");
    // After 0.9 the video is still loading; another 0.2 makes 1.1 and it is ready.
    videos.advance(0.9);
    EXPECT_FALSE(videos.hasRewardedVideo("Default"));
    videos.advance(0.2);
    EXPECT_TRUE(videos.hasRewardedVideo("Default"));
    heard.clear();
    videos.showRewardedVideo("Default");
    // Closing early reports the close alone, with no completion and so no reward.
    covers.press("Close early");
    EXPECT_EQ(heard, std::vector<std::string>{"closed Default"});
}

TEST_F(DesktopRewardedVideosTest, WithNoneAvailableAShowOnlyClosesOnTheNextStep) {
    videos.script.available = false;
    EXPECT_FALSE(videos.hasRewardedVideo("Default"));
    videos.cacheRewardedVideo("Default");
    videos.showRewardedVideo("Default");
    EXPECT_FALSE(covers.anyOpen());
    EXPECT_TRUE(heard.empty());
    // One frame's step is enough to deliver the close, which was held back so that the caller does
    // not hear it inside its own request.
    videos.advance(1.0 / 60);
    EXPECT_EQ(heard, std::vector<std::string>{"closed Default"});
}

TEST_F(DesktopRewardedVideosTest, TheSignatureNeverReachesTheJournal) {
    videos.start("app-7", "s3cr3t-signature");
    EXPECT_EQ(journal.lines(), std::vector<std::string>{R"(videos start "app-7")"});
    // Recorded by hand, to show that start() made the signature known to the journal as a secret:
    // even a line from elsewhere has it replaced.
    journal.record("videos", "echo", {ServiceJournal::quoted("s3cr3t-signature")});
    EXPECT_EQ(journal.lines().back(), R"(videos echo "<secret>")");
}

} // namespace
} // namespace platform
