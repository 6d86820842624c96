/*
 * Checks labels that count up to an amount. A shared controller rolls in a limited number of even
 * steps and writes what is left at the end, a timed roll follows the clock, and a score label
 * counts in a few frames and then hides. A recorder on the label's node keeps the texts written,
 * so tests can check the number of writes and the values in between as well as the final text.
 */
#include "toolkit/numbers/jump_money_controller.h"
#include "toolkit/numbers/jump_text.h"
#include "toolkit/numbers/score_text_controller.h"
#include "toolkit/support/text_recorder.h"

#include "toolkit/timers/services_fixture.h"

#include <string>
#include <vector>

using namespace engine;
using toolkit::JumpMoneyController;
using toolkit::JumpText;
using toolkit::ScoreTextController;

namespace {

using toolkittest::TextRecorder;

class CountUpTest : public toolkittest::ServicesTest {
protected:
    Ref<Node> canvas = world.createRoot("Canvas");

    Ref<Text> label(const std::string& name, const std::string& initial = "") {
        auto text = canvas->addChild(name)->add<Text>();
        text->setText(initial);
        return text;
    }
    Ref<TextRecorder> record(const Ref<Text>& text) {
        auto r = text->owner().add<TextRecorder>();
        r->label = text;
        // The starting text is stored first, so the number of writes is texts.size() - 1 and
        // texts[n] is the n-th write.
        r->texts.push_back(text->text());
        return r;
    }
    Ref<JumpMoneyController> roller() {
        world.createRoot("JumpMoneyController")->add<JumpMoneyController>();
        // Returns what the static lookup finds rather than the component just added, so the tests
        // using it depend on that lookup too.
        return JumpMoneyController::Instance();
    }
};

} // namespace

TEST_F(CountUpTest, SteppedRollWritesAtOnceThenAfterEachWaitAndEndsOnTheTarget) {
    struct Case {
        std::int64_t target;
        int fps;
        std::size_t writes;
        const char* second;
        const char* last;
    };
    // 95 in 40 steps: steps of 2, then 15 left over after one more wait. 30 in 40: steps of one.
    auto jump = roller();
    for (const Case& c : {Case{95, 40, 41, "2", "95"}, Case{30, 40, 30, "1", "30"}}) {
        auto text = label("Win" + std::to_string(c.target));
        auto rec = record(text);
        jump->JumperLongMoneyForText(0, c.target, text, c.fps, 0);
        EXPECT_EQ(text->text(), c.second); // the first step is written at once
        // The first step is already written, so 39 more frames make 40 steps of 2 and the label
        // reads 80, with 15 still to come.
        steps(c.fps - 1);
        EXPECT_EQ(text->text(), std::to_string(c.fps >= c.target ? c.target : c.fps * 2))
            << "one step a frame";
        // Leaves time for the leftover write and would also catch writes made after the target.
        steps(10);
        EXPECT_EQ(rec->texts.size() - 1, c.writes) << c.target;
        EXPECT_EQ(rec->texts.back(), c.last);
    }
}

TEST_F(CountUpTest, GroupedRollOfALargeWin) {
    auto jump = roller();
    auto text = label("Win");
    auto rec = record(text);
    jump->JumpLongMoneyForFormatText(0, 1'234'567, text, 30, 0.02f);
    // 1,234,567 / 30 is 41,152 in whole numbers. Thirty such steps reach 1,234,560, and a last
    // write adds the remaining 7.
    EXPECT_EQ(text->text(), "41,152");
    seconds(2);
    // One starting text, thirty steps and the final write make 32 entries.
    ASSERT_EQ(rec->texts.size(), 32u);
    EXPECT_EQ(rec->texts[30], "1,234,560");
    EXPECT_EQ(rec->texts.back(), "1,234,567");
}

TEST_F(CountUpTest, StepCapOfZeroWritesTheTargetAfterOneWait) {
    // The cap is a clip's length times a factor, which is 0 for a missing clip.
    auto jump = roller();
    auto text = label("Win", "old");
    jump->JumpLongMoneyForFormatText(0, 5'000, text, 0, 0.05f);
    // With no steps allowed, the old text must stay until the single 0.05 s wait has passed.
    EXPECT_EQ(text->text(), "old");
    seconds(0.1);
    EXPECT_EQ(text->text(), "5,000");
}

TEST_F(CountUpTest, DownwardRollWritesNothingUntilAStop) {
    auto jump = roller();
    auto text = label("Win", "900");
    jump->JumperMoneyForFormatText(900, 400, text, 30, 0);
    seconds(1);
    EXPECT_EQ(text->text(), "900");
    // The stop writes the end value even though the roll itself never wrote anything.
    jump->StopJumperMoneyForFormatText();
    EXPECT_EQ(text->text(), "400");
}

TEST_F(CountUpTest, ANewRollStopsTheLastWhereItStoodAndStopWritesTheNewEnd) {
    auto jump = roller();
    auto first = label("First");
    auto second = label("Second");
    jump->JumperMoneyForText(0, 1'000, first, 100, 0);
    steps(4);
    const std::string stoodAt = first->text();
    // Steps of 1,000 / 100 = 10: one at once and four more in the four frames.
    EXPECT_EQ(stoodAt, "50");
    // The controller keeps one roll of this kind. Starting another ends the first without writing
    // its target, so that label stays at 50.
    jump->JumperMoneyForText(0, 300, second, 30, 0);
    steps(10);
    EXPECT_EQ(first->text(), stoodAt);
    jump->StopJumperMoneyForText();
    // Eleven steps of 10 had brought this label to 110; the stop skips the rest.
    EXPECT_EQ(second->text(), "300");
    // Long enough for the remaining steps, had the roll survived the stop.
    steps(40);
    EXPECT_EQ(second->text(), "300");
    EXPECT_EQ(first->text(), stoodAt);
}

TEST_F(CountUpTest, RollWritesNothingOnceItsLabelIsGone) {
    auto jump = roller();
    auto text = label("Win");
    jump->JumperLongMoneyForText(0, 1'000, text, 30, 0);
    // The label goes away in the middle of the roll. Both the frames that follow and the stop,
    // which would normally write the target, must cope with that.
    destroy(text->node());
    steps(40);
    jump->StopJumperMoneyForText();
}

TEST_F(CountUpTest, InstanceIsTheNamedNodesComponentAndIsFoundAgainAfterALoad) {
    EXPECT_FALSE(JumpMoneyController::Instance());
    auto first = roller();
    EXPECT_TRUE(first);
    destroy(first->node());
    steps(1);
    // The lookup must not hand out the destroyed component, and must find the new one once it
    // exists.
    EXPECT_FALSE(JumpMoneyController::Instance());
    auto second = roller();
    EXPECT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
}

TEST_F(CountUpTest, TimedRollFollowsTheWallClockAndEndsExactly) {
    auto text = label("Win");
    auto jump = text->owner().add<JumpText>();
    std::vector<std::int64_t> values;
    jump->onValueUpdate = [&](std::int64_t v, const std::string& shownText) {
        values.push_back(v);
        // The callback runs after the label is written, so both already hold the same text.
        EXPECT_EQ(shownText, text->text());
    };
    // A duration of zero writes the value immediately and reports it once, without waiting for a
    // frame.
    jump->Jump(500, 0.f);
    EXPECT_EQ(text->text(), "500");
    ASSERT_EQ(values.size(), 1u);

    values.clear();
    jump->Jump(0, 1'000'000, 1.f);
    seconds(0.5);
    ASSERT_FALSE(values.empty());
    // The tolerance equals 0.08 s of the roll, a little more than one pause between writes.
    EXPECT_NEAR(double(values.back()), 500'000, 80'000);
    seconds(0.6);
    EXPECT_EQ(values.back(), 1'000'000);
    EXPECT_EQ(text->text(), "1,000,000");
    // A pause every 0.05 s: about twenty writes in a second.
    EXPECT_GE(values.size(), 14u);
    EXPECT_LE(values.size(), 22u);
}

TEST_F(CountUpTest, TimedRollStandsStillWhilePausedThenJumpsToTheClock) {
    auto text = label("Win");
    auto jump = text->owner().add<JumpText>();
    jump->Jump(0, 1'000, 2.f);
    seconds(0.5);
    world.setTimeScale(0);
    const std::string paused = text->text();
    seconds(3);
    EXPECT_EQ(text->text(), paused);
    world.setTimeScale(1);
    seconds(0.1);
    // Only 0.6 s of scaled time has passed, which would put a 2 s roll near 300. The target shows
    // that the paused seconds counted as well.
    EXPECT_EQ(text->text(), "1,000");
}

TEST_F(CountUpTest, TimedRollAskedForWhileInactiveStartsWhenEnabled) {
    auto text = label("Win");
    auto jump = text->owner().add<JumpText>();
    jump->setEnabled(false);
    jump->Jump(0, 300, 0.5f);
    seconds(1);
    EXPECT_EQ(text->text(), "");
    // The request is kept as a flag while the component is disabled. Enabling clears the flag and
    // starts the roll with its full 0.5 s ahead.
    EXPECT_TRUE(jump->jumpOnEnable);
    jump->setEnabled(true);
    EXPECT_FALSE(jump->jumpOnEnable);
    seconds(0.7);
    EXPECT_EQ(text->text(), "300");
}

TEST_F(CountUpTest, ScoreLabelCountsInAFewFramesThenHides) {
    struct Case {
        std::int32_t score;
        std::size_t writes;
        const char* first;
    };
    // 7: seven steps of 1; 24: ten of 2 and 4 left over; 1000: 25 of 40.
    for (const Case& c : {Case{7, 7, "1"}, Case{24, 11, "2"}, Case{1'000, 25, "40"}}) {
        auto node = canvas->addChild("Score" + std::to_string(c.score));
        auto text = node->add<Text>();
        auto score = node->add<ScoreTextController>();
        auto rec = record(text);
        // Gives the score component a step to start before it receives a score.
        steps(1);
        score->setScore(c.score);
        EXPECT_TRUE(text->enabled());
        // Covers the longest count, 25 writes, and the half second before the label hides.
        steps(70);
        EXPECT_EQ(rec->texts.size() - 1, c.writes) << c.score;
        EXPECT_EQ(rec->texts[1], c.first);
        EXPECT_EQ(rec->texts.back(), std::to_string(c.score));
        EXPECT_FALSE(text->enabled()) << "hidden 0.5 s after the count";
    }
}

TEST_F(CountUpTest, ScoreLabelIsFoundByItsTag) {
    auto node = canvas->addChild("Score");
    // The lookup goes by this tag; the node's name plays no part in it.
    node->setTag("scoreText");
    node->add<Text>();
    auto score = node->add<ScoreTextController>();
    EXPECT_EQ(ScoreTextController::Instance().get(), score.get());
}
