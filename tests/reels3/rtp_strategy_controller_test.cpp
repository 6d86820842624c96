/*
 * Checks how a player gets a wheel set: a strategy is chosen once and stored, its day list fixes
 * the set for the first launch days, and later days draw by weight and keep the draw in the
 * preferences. The fixture supplies the first launch time and a clock that tests move by whole
 * days. Strategies come from JSON passed to setupStrategie, or through loadJSON from a saved
 * download with a built-in file behind it.
 */
#include "frame/downloads/file_download_controller.h"
#include "frame/game_test.h"
#include "platform/files.h"
#include "reels3/rtp_strategy_controller.h"

#include <gtest/gtest.h>

namespace reels3 {
namespace {

class RTPStrategyTest : public testsupport::GameTest {
protected:
    // The base set-up comes first because the clock read here belongs to it. The first launch is
    // set to now, so each test begins on launch day zero.
    void SetUp() override {
        GameTest::SetUp();
        // The profile counts launch days from the first launch, which the loading scene records.
        prefs().setString("FirstLaunchForAdmob", std::to_string(clock->now().ticks()));
    }

    RTPStrategyController& controller() { return *RTPStrategyController::Instance(); }

    void nextDay() { clock->advanceSeconds(86'400.0); }
    // Counts in the whole journal of the test, so a second report would raise the number even if
    // other lines stand between.
    int dimensionReports() const {
        int count = 0;
        for (const auto& line : journal())
            if (line.starts_with("analytics dimension")) ++count;
        return count;
    }
};

// Weights 0.25, 0.25 and 0.5 take up 250, 250 and 500 draws, so 249 still gives index 0 and 250
// gives index 1. A lone 0.3333 covers draws 0 to 332, and 333 finds no index. A weight of zero
// covers no draw.
TEST(RTPStrategyDraw, EachWeightCountsItsTruncatedThousandths) {
    const std::vector<float> quarters{0.25f, 0.25f, 0.5f};
    struct Case {
        std::vector<float> weights;
        int r;
        std::optional<int> index;
    };
    const Case cases[] = {
        {quarters, 0, 0},   {quarters, 249, 0},    {quarters, 250, 1},  {quarters, 499, 1},
        {quarters, 500, 2}, {quarters, 999, 2},    {{0.3333f}, 332, 0}, {{0.3333f}, 333, std::nullopt},
        {{0.f, 1.f}, 0, 1}, {{}, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RTPStrategyController::indexForDraw(c.weights, c.r), c.index) << c.r;
}

TEST(RTPStrategyParse, AFileWithoutStrategiesIsUnusable) {
    for (const char* text : {"", "{}", "not json", R"({"strategies": []})", R"({"strategies": 3})"})
        EXPECT_FALSE(RTPStrategyController::parseStrategies(text)) << text;
    auto parsed = RTPStrategyController::parseStrategies(
        R"({"strategies": [{"days": [], "probability": [1], "report": {"dimension": 2, "value": "x"}}]})");
    ASSERT_TRUE(parsed);
    // A strategy may have no fixed days; the empty list is kept and the strategy stays usable.
    EXPECT_TRUE(parsed->front().days.empty());
    EXPECT_EQ(parsed->front().report.dimension, 2);
}

TEST_F(RTPStrategyTest, TheFirstAssignmentIsStoredAndReportedOnce) {
    controller().setupStrategie(
        R"({"strategies": [{"probability": [1], "report": {"dimension": 3, "value": "only"}}]})");
    EXPECT_EQ(prefs().getInt("selectedStrategieIndex", -1), 0);
    EXPECT_EQ(journal(), std::vector<std::string>{R"(analytics dimension 3 "only")"});
    // By now the index is stored, so the second set-up takes it over and sends no new report.
    controller().setupStrategie(
        R"({"strategies": [{"probability": [1], "report": {"dimension": 3, "value": "only"}}]})");
    EXPECT_EQ(dimensionReports(), 1);
}

TEST_F(RTPStrategyTest, AStoredIndexOutsideTheListIsClampedIntoIt) {
    // Each strategy's only day names its own position, so on the first launch day wheelIndex shows
    // which strategy was picked.
    const char* two = R"({"strategies": [{"days": [0]}, {"days": [1]}]})";
    for (auto [stored, selected] : {std::pair{5, 1}, {-3, 0}, {1, 1}}) {
        prefs().setInt("selectedStrategieIndex", stored);
        controller().setupStrategie(two);
        EXPECT_EQ(controller().selectedStrategieIndex, selected) << stored;
        EXPECT_EQ(controller().wheelIndex(), selected);
    }
    EXPECT_EQ(dimensionReports(), 0);
}

TEST_F(RTPStrategyTest, LaunchDaysUseTheirFixedSetThenTheDailyDraw) {
    // Day zero plays set 2 and day one plays set 1. From the third day the weights decide, and 0
    // against 1 makes set 1 certain.
    controller().setupStrategie(R"({"strategies": [{"days": [2, 1], "probability": [0, 1]}]})");
    EXPECT_EQ(controller().wheelIndex(), 2);
    EXPECT_FALSE(prefs().hasKey("todaysWheelIndex"));
    nextDay();
    EXPECT_EQ(controller().wheelIndex(), 1);
    EXPECT_FALSE(prefs().hasKey("todaysWheelIndex"));
    nextDay();
    EXPECT_EQ(controller().wheelIndex(), 1);
    EXPECT_EQ(prefs().getInt("todaysWheelIndex", -1), 1);
    // The day's draw holds until the new-day check deletes it.
    prefs().setInt("todaysWheelIndex", 0);
    // Set 0 has no weight, so this answer can only come from the stored key.
    EXPECT_EQ(controller().wheelIndex(), 0);
}

TEST_F(RTPStrategyTest, ADrawPastShortWeightsGivesSetZeroAndDrawsAgainLater) {
    controller().setupStrategie(R"({"strategies": [{"probability": [0.0]}]})");
    EXPECT_EQ(controller().wheelIndex(), 0);
    // Nothing is stored for the fallback, so a later call is free to draw again.
    EXPECT_FALSE(prefs().hasKey("todaysWheelIndex"));
}

TEST_F(RTPStrategyTest, AnUnusableDownloadFallsBackToTheBuiltInFile) {
    const auto saved = frame::FileDownloadController::savedLocation("rtp_strategy_online");
    for (const char* text : {"{}", "[]", R"({"strategies": []})"}) {
        ASSERT_TRUE(platform::writeFileAtomically(saved, text));
        controller().loadJSON();
        EXPECT_EQ(controller().allStrategies.size(), 3u) << text;
    }
    // One usable strategy is enough for the download to win: the list then has 1 entry instead of
    // the built-in 3.
    ASSERT_TRUE(platform::writeFileAtomically(saved, R"({"strategies": [{"days": [1]}]})"));
    controller().loadJSON();
    EXPECT_EQ(controller().allStrategies.size(), 1u);
}

TEST_F(RTPStrategyTest, TheBuiltInStrategiesOnlyNameTheThreeShippedSets) {
    controller().loadJSON();
    ASSERT_FALSE(controller().allStrategies.empty());
    for (const auto& one : controller().allStrategies) {
        EXPECT_LE(one.probability.size(), 3u);
        for (int day : one.days)
            EXPECT_TRUE(day >= 0 && day <= 2);
        float sum = 0;
        for (float w : one.probability)
            sum += w;
        // Weights that add up to less than 1 would leave some draws without an index.
        EXPECT_NEAR(sum, 1.f, 1e-4f);
    }
}

} // namespace
} // namespace reels3
