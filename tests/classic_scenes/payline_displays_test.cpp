/*
 * Builds one payline display at a time on a bare panel and checks the geometry and timing of its
 * lines without a slot machine. A line is given as the row it crosses in each column; creating it
 * takes pieces from a pool, showing it starts a timed effect, and clearing it stops the effect and
 * returns the pieces. References into a line are therefore good only until the display is cleared.
 */
#include "classic_scenes/paylines/oval_line_animation.h"
#include "classic_scenes/paylines/particle_line_animation.h"
#include "classic_scenes/paylines/payline_layouts.h"
#include "classic_scenes/paylines/pipe_line_animation.h"
#include "engine/ui/canvas.h"
#include "frame/game_test.h"

#include <gtest/gtest.h>

namespace classic {
namespace {

// A payline panel of 1500 x 720 over a 5 x 3 window, with the display of a scene type on it.
class PaylineDisplay : public testsupport::GameTest {
protected:
    engine::Ref<engine::Node> panel;

    void SetUp() override {
        GameTest::SetUp();
        registerPaylineTemplates(world);
        auto canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>()->referenceSize = {1920, 1080};
        panel = canvas->addChild("paylinePanel");
        // Over 5 columns and 3 rows each cell is 300 x 240, so the columns are centred at -600,
        // -300, 0, 300 and 600, the positions used in the checks below.
        panel->setSizeDelta({1500, 720});
    }

    // The cast gives an empty reference when the style made another kind of display, which the
    // callers assert on. One frame is stepped before the display is used.
    template <class T>
    engine::Ref<T> display(PaylineControl::DisplayStyle style) {
        auto made = engine::Ref<T>(dynamic_cast<T*>(addPaylineDisplay(style, panel).get()));
        steps(1);
        return made;
    }
};

TEST_F(PaylineDisplay, OvalSegmentsTurnAlongTheLineAndGrowWithTheRowsItClimbs) {
    auto oval = display<OvalLineAnimation>(PaylineControl::DisplayStyle::Oval);
    ASSERT_TRUE(oval);
    oval->CreateLines({{0, 2, 0, 2, 0}, {1, 1, 1, 1, 1}}, 0.5f);
    ASSERT_EQ(oval->ovalLines.size(), 2u);
    const auto& zigzag = oval->ovalLines[0]->lineFrags;
    ASSERT_EQ(zigzag.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(zigzag[i].gameObject->localScale().x, 1.4f);
        // A segment sits midway between two columns: the first joins -600 and -300, so it lies at
        // -450. Its height is 0 because it runs between the top row at 240 and the bottom row at
        // -240.
        EXPECT_FLOAT_EQ(zigzag[i].gameObject->localPosition().x, -450 + 300.f * float(i));
        EXPECT_FLOAT_EQ(zigzag[i].gameObject->localPosition().y, 0);
        // Down from the top row, then up again: atan(-480 / 300) and back.
        EXPECT_NEAR(zigzag[i].gameObject->localEulerAngles().z, i % 2 == 0 ? -57.99f : 57.99f, 0.01f);
        EXPECT_FALSE(zigzag[i].image->enabled()) << "built lines stay hidden until flashed";
    }
    // A segment that stays in its row keeps its plain length; only the climb over two rows
    // stretches it to 1.4.
    EXPECT_FLOAT_EQ(oval->ovalLines[1]->lineFrags[0].gameObject->localScale().x, 1);

    // Flashed: shown at once, hidden at 0.5 s, shown at 1 s, hidden for good at 1.5 s.
    oval->ShowSinglePaylineAt(0);
    steps(1);
    EXPECT_TRUE(zigzag[0].image->enabled());
    // Each wait ends shortly after a switch, so a frame more or less does not change what is seen.
    seconds(0.55);
    EXPECT_FALSE(zigzag[0].image->enabled());
    seconds(0.5);
    EXPECT_TRUE(zigzag[0].image->enabled());
    seconds(0.6);
    EXPECT_FALSE(zigzag[0].image->enabled());

    // Holds the pool itself, so it can be inspected after Clear. The zigzag reference points into
    // the cleared line and must not be used any more.
    auto pool = oval->objectPool;
    oval->Clear();
    EXPECT_TRUE(oval->ovalLines.empty());
    EXPECT_EQ(oval->previous, nullptr);
    EXPECT_TRUE(pool->used.empty()) << "every segment is back in the pool";
}

TEST_F(PaylineDisplay, PipesFrameTheWonSymbolsAndBreakWhereTheyWouldCrossAFrame) {
    auto pipe = display<PipeLineAnimation>(PaylineControl::DisplayStyle::Pipe);
    ASSERT_TRUE(pipe);
    // Half of a 300 wide cell, reduced to nine tenths: 150 x 0.9 = 135.
    EXPECT_FLOAT_EQ(pipe->halfRectFrameSize.x, 1500.f / 5 * 0.5f * 0.9f);
    // The 3 is the number of won symbols from the left, so the first three columns get frames.
    pipe->CreateLines({{1, 1, 1, 1, 1}}, {3}, 1);
    ASSERT_EQ(pipe->kittyLines.size(), 1u);
    const auto& frags = pipe->kittyLines[0]->lineFrags;
    ASSERT_EQ(frags.size(), 4u + 3u) << "four pieces of line and three frames";
    // The pieces of line come before the frames in the list, so index 3 is the last piece and
    // index 4 the first frame. The third column is centred at 0, which puts its frame's right edge
    // at 135.
    const auto& last = frags[3]->lineRenderer->positions;
    EXPECT_FLOAT_EQ(last.front().x, 0 + 135) << "from the third frame's right edge";
    EXPECT_FLOAT_EQ(last.back().x, 750 + 16) << "out past the panel's right edge";
    EXPECT_FLOAT_EQ(frags[0]->lineRenderer->positions.front().x, -750 - 16);
    EXPECT_FLOAT_EQ(frags[0]->lineRenderer->positions.back().x, -600 - 135);
    EXPECT_EQ(frags[4]->lineRenderer->positions.size(), 42u) << "a frame with four rounded corners";
    for (const auto& frag : frags)
        EXPECT_FALSE(frag->lineRenderer->enabled());

    // A spin right after the cycle asked for a line cancels it: nothing is shown.
    pipe->ShowSinglePaylineAt(0);
    pipe->Clear();
    // Gives a delayed show time to fire if Clear had left it waiting.
    seconds(0.2);
    EXPECT_TRUE(pipe->kittyLines.empty());
    EXPECT_EQ(pipe->previous, nullptr);
    EXPECT_TRUE(pipe->objectPool->used.empty());
}

TEST_F(PaylineDisplay, AllPipesAppearOneAfterAnother) {
    auto pipe = display<PipeLineAnimation>(PaylineControl::DisplayStyle::Pipe);
    pipe->ShowAllPipelines({{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}});
    ASSERT_EQ(pipe->kittyLines.size(), 3u);
    // Counts a line as shown by its first piece alone.
    auto shown = [&] {
        int n = 0;
        for (const auto& line : pipe->kittyLines)
            n += line->lineFrags.front()->lineRenderer->enabled() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 1);
    // Each wait is long enough for one more line but too short for two.
    seconds(0.09);
    EXPECT_EQ(shown(), 2);
    seconds(0.09);
    EXPECT_EQ(shown(), 3);
}

TEST_F(PaylineDisplay, AParticleDrawsItsLineFromTheLeftEdgeAsItRuns) {
    auto particles = display<ParticleLineAnimation>(PaylineControl::DisplayStyle::Particle);
    ASSERT_TRUE(particles);
    particles->CreateLines({{1, 1, 1, 1, 1}});
    ASSERT_EQ(particles->drawLines.size(), 1u);
    auto& line = *particles->drawLines[0];
    EXPECT_TRUE(line.lineRenderer->positions.empty());
    particles->ShowSinglePaylineAt(0);
    // Half of a 1.5 s run across the 1500 wide panel, so the particle should be near the middle.
    seconds(0.75);
    EXPECT_TRUE(line.Drawing());
    const auto& drawn = line.lineRenderer->positions;
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_FLOAT_EQ(drawn.front().x, -750);
    // The particle covers 1,000 units a second, about 17 in a frame, so a tolerance of 20 allows
    // one frame of drift.
    EXPECT_NEAR(drawn.back().x, 0, 20) << "halfway through, the line ends at the particle";
    // Brings the run to 1.55 s, just past its end, where the line must finish exactly on the
    // panel's right edge.
    seconds(0.8);
    EXPECT_FALSE(line.Drawing());
    EXPECT_FLOAT_EQ(line.lineRenderer->positions.back().x, 750);

    particles->HideAllPaylines();
    EXPECT_TRUE(particles->drawLines.empty());
    EXPECT_TRUE(particles->simpleObjectPool->used.empty());
}

} // namespace
} // namespace classic
