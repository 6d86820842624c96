/*
 * Checks the two tip bars of the classic scene by raising game events on the shared
 * Slot3x5FGameEventHandler and reading what the bars show. The top bar steps through a set of tip
 * nodes, one per spin, and hides them at the stop. The bottom bar switches between idle and
 * spinning messages and shows line wins in a separate text. The bars must be built and stepped
 * once before events are raised, and their wording depends on the static bet per line and the
 * global language service.
 */
#include "classic/bets/bet_controller.h"
#include "classic/state/slot3x5f_game_event_handler.h"
#include "classic_scenes/tips/tips_bars.h"
#include "engine/ui/canvas.h"
#include "frame/game_test.h"
#include "frame/language_service.h"

#include <gtest/gtest.h>

namespace classic {
namespace {

class TipsBarsTest : public testsupport::GameTest {
protected:
    engine::Ref<engine::Node> canvas;
    engine::Ref<Slot3x5FGameEventHandler> hub;

    void SetUp() override {
        GameTest::SetUp();
        // The hub is fetched before any bar is built, so it exists by the time the bars start.
        hub = Slot3x5FGameEventHandler::Instance();
        canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
    }

    // A top bar over a template of `count` tips.
    engine::Ref<SlotTopTips> topBar(int count) {
        auto bars = buildTipsBars(canvas);
        auto root = canvas->addChild("Tips");
        for (int k = 0; k < count; ++k)
            root->addChild("Tip" + std::to_string(k));
        // Setup takes its tips from the children of this node, so they are added first.
        bars.top->Setup(root);
        steps(1);
        return bars.top;
    }

    // Returns the index of the visible tip, or -1 when all are hidden, and fails the test if more
    // than one is visible.
    static int shown(const SlotTopTips& top) {
        int index = -1;
        for (std::size_t k = 0; k < top.tips.size(); ++k)
            if (top.tips[k]->activeSelf()) {
                EXPECT_EQ(index, -1) << "two tips at once";
                index = int(k);
            }
        return index;
    }
};

TEST_F(TipsBarsTest, EachSpinShowsTheNextTipAndTheStopHidesIt) {
    struct Case {
        int count;
        std::vector<int> shownOnSpins;
    };
    // The index moves on before the tip is shown, so three tips start with 1 and wrap: 1, 2, 0, 1.
    // A single tip wraps to itself, and with none there is nothing to wrap around, so the spin
    // shows nothing.
    for (const auto& [count, expected] : {Case{3, {1, 2, 0, 1}}, Case{1, {0, 0}}, Case{0, {-1, -1}}}) {
        auto top = topBar(count);
        for (int spin : expected) {
            hub->GameWillSpin();
            EXPECT_EQ(shown(*top), spin) << count;
            hub->GameFinishSpin();
            EXPECT_EQ(shown(*top), -1) << count;
        }
        // The next case builds another bar on the same canvas and hub, so the old one is removed
        // first and a step is run.
        top->node()->destroy();
        steps(1);
    }
}

TEST_F(TipsBarsTest, AnIndexOutsideTheTipsShowsNothing) {
    auto top = topBar(3);
    top->Show(1);
    // These are the nearest values on either side of the valid 0 to 2. Such a call leaves the tip
    // already on screen in place.
    for (int outside : {-1, 3}) {
        top->Show(outside);
        EXPECT_EQ(shown(*top), 1);
    }
}

TEST_F(TipsBarsTest, TheBottomBarAlternatesWhileIdleAndShowsTheBetWhileSpinning) {
    auto bottom = buildTipsBars(canvas).bottom;
    // The bet is a static member, so the bar can show it without a bet controller in the scene.
    BetController::StaticBetPerLine = 25;
    steps(1);
    auto mid = [&] { return bottom->bottomMidTipsText->text(); };
    hub->GameWillSpin();
    EXPECT_EQ(mid(), "Bet per line 25");
    hub->GameFinishSpin();
    EXPECT_EQ(mid(), "Game over - Play Now");
    // The message changes every two seconds. The extra 0.05 puts this check, and the one two
    // seconds later, just past a change.
    seconds(2.05);
    EXPECT_EQ(mid(), "Bet per line 25");
    seconds(2);
    EXPECT_EQ(mid(), "Game over - Play Now");
    // A spin cancels the idle cycle: its message holds however long the reels turn.
    hub->GameWillSpin();
    // If the idle cycle were still running, it would change twice in this time and end on the
    // game-over text, so the check below would notice.
    seconds(5);
    EXPECT_EQ(mid(), "Bet per line 25");
    // The next stop carries on the alternation where it stopped.
    hub->GameFinishSpin();
    // The idle messages so far were game over, bet, game over, which makes the bet the next in
    // turn.
    EXPECT_EQ(mid(), "Bet per line 25");
}

TEST_F(TipsBarsTest, TheLineWinIsShownInSixtyFourBitsAndClearedBySpin) {
    auto bottom = buildTipsBars(canvas).bottom;
    steps(1);
    EXPECT_FALSE(bottom->winText->enabled());
    // The hub counts lines from 1, as the won-payline cycle raises them.
    hub->ChangeWinLine(3, 43'000'000'000);
    EXPECT_TRUE(bottom->winText->enabled());
    // The amount is well past the 32-bit limit of about 4.29 billion, so a narrower type anywhere
    // on the way would change the digits.
    EXPECT_EQ(bottom->winText->text(), "Line 3 wins 43,000,000,000");
    hub->GameWillSpin();
    EXPECT_FALSE(bottom->winText->enabled());
    // The text is emptied as well as disabled, so an old win cannot reappear when the text is next
    // enabled.
    EXPECT_EQ(bottom->winText->text(), "");
}

// The bars speak the player's language, with the numbers in their places.
TEST_F(TipsBarsTest, TheBarsSpeakThePlayersLanguage) {
    auto& language = frame::Language::LanguageService::Instance();
    language.Language(frame::Language::LanguageInfo("German"));
    auto bottom = buildTipsBars(canvas).bottom;
    BetController::StaticBetPerLine = 25;
    steps(1);
    hub->ChangeWinLine(3, 1200);
    // The words are translated, but the thousands separator stays a comma.
    EXPECT_EQ(bottom->winText->text(), "Linie 3 gewinnt 1,200");
    hub->GameWillSpin();
    EXPECT_EQ(bottom->bottomMidTipsText->text(), "Einsatz pro Linie 25");
    hub->GameFinishSpin();
    EXPECT_EQ(bottom->bottomMidTipsText->text(), "Vorbei - Jetzt spielen");
    // The language service is shared by the whole process, so later tests would otherwise see
    // German texts.
    language.Language(frame::Language::LanguageInfo::English);
}

} // namespace
} // namespace classic
