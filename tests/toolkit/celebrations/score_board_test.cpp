/*
 * Drives the score board from setScore through its count to its hiding, and checks what it shows
 * on the way. RewardTimeController holds the pace as static state: a test sets the reward level
 * first, then calls setScore, then steps frames and reads the label, springs, coins, fireworks and
 * sound. ScoreBoardTest wires a bare board by hand with empty nodes as templates, while the later
 * fixtures use the real layout builders. Since the pace outlives a world, each fixture resets it
 * in SetUp.
 */
#include "toolkit/celebrations/animate_score_text_script.h"
#include "toolkit/celebrations/celebration_layouts.h"
#include "toolkit/celebrations/slot_big_win_huge_win_animation_controller.h"
#include "toolkit/support/text_recorder.h"
#include "toolkit/timers/reward_time_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "frame/mono_singletion.h"
#include "toolkit/timers/services_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;
using toolkit::AnimateScoreTextScript;
using toolkit::NodeTemplate;
using toolkit::RewardTimeController;

namespace {

using toolkittest::TextRecorder;

// Makes a template whose instances are empty named children, so that fireworks and coins can be
// counted without their own behaviour. The lambda keeps the bare pointer, so the name must outlive
// the template, as a string literal does.
NodeTemplate plain(const char* name) {
    return NodeTemplate(name, [name](Ref<Node> parent) { return parent->addChild(name); });
}

// A hand-wired board with five springs, one for each index from 0 to 4. The canvas and board nodes
// are made by member initialisers, so they exist before SetUp runs.
class ScoreBoardTest : public testsupport::EngineTest {
protected:
    Ref<Node> canvas = world.createRoot("Canvas");
    Ref<Node> boardNode = canvas->addChild("Board");
    Ref<AnimateScoreTextScript> board;
    Ref<TextRecorder> texts;
    int shownEvents = 0;

    void SetUp() override {
        EngineTest::SetUp();
        RewardTimeController::reset();
        // The scope lasts to the end of SetUp, so the board gets its nodes, templates and recorder
        // within one build.
        World::BuildScope scope(world);
        boardNode->setTag("scoreText");
        auto label = boardNode->add<Text>();
        label->setEnabled(false);
        board = boardNode->add<AnimateScoreTextScript>();
        board->shadow = canvas->addChild("Shadow");
        board->stopButton = canvas->addChild("Stop");
        for (int i = 0; i < 5; ++i)
            board->springs.push_back(canvas->addChild("Spring" + std::to_string(i)));
        board->lightRect = boardNode->addChild("Light");
        board->fireWorkPanel = canvas->addChild("Fireworks");
        board->coinPanel = canvas->addChild("Coins");
        board->fireworkTemplate = plain("Firework");
        board->filpCoinTemplate = plain("Coin");
        // These start inactive, so that a test which finds one active knows that setScore switched
        // it on.
        for (auto& n : {board->shadow, board->stopButton})
            n->setActive(false);
        for (auto& n : board->springs)
            n->setActive(false);
        texts = boardNode->add<TextRecorder>();
        texts->label = label;
        // This seed takes index 0. After n written numbers the list holds n + 1 entries and
        // texts[1] is the first number: a count of 50 leaves 51 entries.
        texts->texts.push_back("");
        board->AfterTextShowEvent.add([this] { ++shownEvents; });
    }

    std::size_t fireworks() const { return board->fireWorkPanel->childCount(); }
    // A destroyed coin can still be listed among the children for a while, so coins marked as
    // going are left out of the number.
    std::size_t coins() const {
        std::size_t n = 0;
        for (auto& c : board->coinPanel->children())
            n += c->destroying() ? 0 : 1;
        return n;
    }
};

} // namespace

TEST_F(ScoreBoardTest, FoundByItsTag) {
    EXPECT_EQ(AnimateScoreTextScript::Instance().get(), board.get());
}

// SetUp has just reset the pace and no level follows, so setScore starts no count. It does not
// even look up its label: scoreText stays null and the recorder keeps only its seed.
TEST_F(ScoreBoardTest, DoesNothingBeforeAnyPaceIsSet) {
    board->setScore(1'000);
    steps(10);
    EXPECT_FALSE(board->scoreText);
    EXPECT_EQ(texts->texts.size(), 1u);
    EXPECT_EQ(shownEvents, 0);
}

TEST_F(ScoreBoardTest, LevelZeroShowsNothingAndReportsAtOnce) {
    RewardTimeController::setRewardLevel(0);
    board->setScore(500);
    // The event has fired inside setScore, before any frame is stepped. A caller must therefore
    // add its listener before it sets the score.
    EXPECT_EQ(shownEvents, 1);
    EXPECT_FALSE(board->scoreText->enabled());
    EXPECT_FALSE(board->shadow->activeSelf());
    steps(30);
    EXPECT_EQ(texts->texts.size(), 1u);
    // The listeners are gone after the event, so whoever wants to hear of the next score has to
    // add itself again.
    EXPECT_TRUE(board->AfterTextShowEvent.empty());
}

TEST_F(ScoreBoardTest, JackpotCountsOneStepAFrameThenShrinksAwayWithoutItsListeners) {
    RewardTimeController::setRewardLevel(5); // 120 steps before the first frame
    // 50 is less than the 120 steps of level 5, so the count takes 50 steps of one point, one a
    // frame. The 60 frames below outlast it.
    board->setScore(50);
    EXPECT_TRUE(board->shadow->activeSelf());
    EXPECT_TRUE(board->scoreText->enabled());
    EXPECT_FALSE(board->stopButton->activeSelf());
    EXPECT_NEAR(boardNode->localScale().x, 0.8f, 1e-6f);
    steps(60);
    ASSERT_EQ(texts->texts.size(), 51u);
    EXPECT_EQ(texts->texts[1], "1");
    EXPECT_EQ(texts->texts.back(), "50");
    // Long enough for the whole hiding, the wait and the shrink to zero. Level 5 goes through it
    // without coins or fireworks, and without calling the listener added in SetUp.
    seconds(1.2);
    EXPECT_NEAR(boardNode->localScale().x, 0, 1e-6f);
    EXPECT_FALSE(board->scoreText->enabled());
    EXPECT_FALSE(board->shadow->activeSelf());
    EXPECT_EQ(shownEvents, 0) << "a jackpot drops the listeners it had";
    EXPECT_EQ(fireworks(), 0u);
    EXPECT_EQ(coins(), 0u);
}

TEST_F(ScoreBoardTest, JackpotBeyondThirtyTwoBitsCountsToItsExactAmount) {
    RewardTimeController::setRewardLevel(5);
    const std::int64_t jackpot = 5'000'000'000'123;
    board->setScore(jackpot);
    EXPECT_EQ(board->Score(), jackpot);
    // The count needs 121 writes, 120 equal steps and one for the remainder, so 130 frames leave
    // some to spare. With the seed at index 0, texts[120] is the last equal step and the entry
    // after it is the exact amount.
    steps(130);
    // 120 steps of 41,666,666,667 and then the 83 they leave over.
    EXPECT_EQ(texts->texts[1], "41666666667");
    EXPECT_EQ(texts->texts[120], "5000000000040");
    EXPECT_EQ(texts->texts.back(), "5000000000123");
}

TEST_F(ScoreBoardTest, TitleGrowsEveryThirdStep) {
    auto title = toolkit::buildJackpotTitle(canvas);
    board->BigWinController = title;
    seconds(1); // the intro settles the middle word at its resting scale
    EXPECT_NEAR(title->middleRect->localScale().x, 1, 1e-6f);
    RewardTimeController::setRewardLevel(5);
    // A score of 30 makes 30 steps of one point, numbered from 0 to 29, and 40 frames run past the
    // last of them.
    board->setScore(30);
    steps(40);
    // Steps 3, 6, ... 27 (i above 2 and a multiple of 3): nine bumps.
    EXPECT_NEAR(title->middleRect->localScale().x, 1 + 9 * board->scaleStep, 1e-5f);
}

TEST_F(ScoreBoardTest, SmallLevelsHaveFireworksThenCoinsAndTheNineteenthCoinHides) {
    RewardTimeController::setRewardLevel(1); // 48 steps
    // 240 over 48 steps is 5 a step, and 48 frames last 0.8 s. The waits below add up to 1.0 s, so
    // the count is over and the coins are out, but none has been destroyed yet.
    board->setScore(240);
    seconds(0.05);
    EXPECT_EQ(fireworks(), 0u);
    seconds(0.1);
    EXPECT_EQ(fireworks(), 1u);
    seconds(0.5);
    EXPECT_EQ(fireworks(), 2u) << "one every 0.5 s, beside the count";
    seconds(0.35);
    EXPECT_EQ(texts->texts.size(), 49u);
    EXPECT_EQ(texts->texts.back(), "240");
    EXPECT_EQ(coins(), 20u);
    for (auto& fw : board->fireWorkPanel->children())
        EXPECT_EQ(fw->localScale().z, -1000);
    // The coins fly on unscaled time, so they land behind a paused scene, while the hiding waits.
    world.setTimeScale(0);
    seconds(2);
    EXPECT_EQ(board->CoinCount(), 20);
    EXPECT_EQ(coins(), 0u);
    // The board rests one scaleStep above the 0.8 it starts from. Still finding it there after two
    // paused seconds shows that the hiding runs on scaled time.
    EXPECT_NEAR(boardNode->localScale().x, 0.8f + board->scaleStep, 1e-4f);
    EXPECT_EQ(shownEvents, 0);
    world.setTimeScale(1);
    seconds(1.1);
    EXPECT_EQ(shownEvents, 1);
    EXPECT_FALSE(board->shadow->activeSelf());
    seconds(4);
    // One firework every half second would have passed ten by now, so the number stops at ten.
    // They go on after the board has hidden, and the event does not fire a second time.
    EXPECT_EQ(fireworks(), 10u);
    EXPECT_EQ(shownEvents, 1);
}

TEST_F(ScoreBoardTest, HidingStartsWithTheNineteenthCoin) {
    RewardTimeController::setRewardLevel(2);
    board->setScore(48);
    // Bounds the wait at 600 frames, ten seconds, so that coins which never land fail the
    // assertion below instead of hanging the run.
    int guard = 0;
    while (board->CoinCount() < 19 && ++guard < 600)
        steps(1);
    ASSERT_EQ(board->CoinCount(), 19);
    // The hiding waits half a second after the nineteenth coin before it shrinks the board. At
    // 0.45 s the scale is still at rest, and at 1.05 s it is zero and the event has fired.
    seconds(0.45);
    EXPECT_NEAR(boardNode->localScale().x, 0.8f + board->scaleStep, 1e-4f);
    seconds(0.6);
    EXPECT_EQ(boardNode->localScale().x, 0);
    EXPECT_EQ(shownEvents, 1);
}

TEST_F(ScoreBoardTest, StopDuringALevelFourCountWritesTheScoreAndHidesHalfASecondLater) {
    RewardTimeController::setRewardLevel(4); // 168 steps
    board->setScore(100'000);
    EXPECT_TRUE(board->stopButton->activeSelf());
    // The level picks the spring by index, so level 4 lights the last of the five.
    EXPECT_TRUE(board->springs[4]->activeSelf());
    EXPECT_EQ(board->selectedSpring, board->springs[4]);
    // 100,000 over 168 steps is 595 a step, so the label is only near 11,900 here. The full score
    // read after the stop can't have come from the count.
    steps(20);
    board->StopImmediately();
    EXPECT_EQ(board->scoreText->text(), "100000");
    EXPECT_FALSE(board->stopButton->activeSelf());
    steps(5);
    EXPECT_EQ(board->scoreText->text(), "100000") << "the count is over";
    // With the five frames above this is about 0.48 s after the stop, just inside the half-second
    // wait. The next 0.7 s covers the rest of it and the shrink.
    seconds(0.4);
    EXPECT_NEAR(boardNode->localScale().x, 0.8f + board->scaleStep, 1e-4f);
    seconds(0.7);
    EXPECT_EQ(boardNode->localScale().x, 0);
    EXPECT_FALSE(board->springs[4]->activeSelf());
    EXPECT_EQ(shownEvents, 1);
    EXPECT_EQ(coins(), 0u);
}

namespace {

// Tests the boards and titles as the layout builders make them, so that a node or listener the
// builder fails to connect shows up here. The service root is made before anything is built.
class BuiltBoardTest : public toolkittest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        RewardTimeController::reset();
        world.createRoot(frame::serviceRootName);
    }
};

} // namespace

TEST_F(BuiltBoardTest, LayoutIsWiredAndItsStopTapEndsTheCount) {
    auto canvas = world.createRoot("Canvas");
    auto board = toolkit::buildJackpotScoreBoard(canvas);
    EXPECT_EQ(AnimateScoreTextScript::Instance().get(), board.get());
    ASSERT_EQ(board->springs.size(), 5u);
    EXPECT_FALSE(board->scoreText->enabled());
    EXPECT_FALSE(board->shadow->activeSelf());
    int gone = 0;
    board->AfterTextShowEvent.add([&] { ++gone; });

    RewardTimeController::setRewardLevel(3);
    board->setScore(987'654'321);
    EXPECT_TRUE(board->stopButton->activeSelf());
    EXPECT_TRUE(board->springs[3]->activeSelf());
    steps(10);
    // Presses the button itself instead of calling StopImmediately, so the test also covers the
    // builder's link between the two.
    board->stopButton->get<Button>()->press();
    EXPECT_EQ(board->scoreText->text(), "987654321");
    seconds(1.2);
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(board->springs[3]->activeSelf());
    // No resource that the layout asked for was missing.
    EXPECT_TRUE(engine::resources(world).misses().empty());
}

TEST_F(BuiltBoardTest, TitleIntroPopsTheWordsAndFlashesTheSides) {
    auto canvas = world.createRoot("Canvas");
    auto title = toolkit::buildJackpotTitle(canvas);
    // The scale is changed after the build, so the intro is started again to run with 1.2 as its
    // resting size.
    title->middleScale = 1.2f;
    title->AnimateAppear();
    EXPECT_EQ(title->leftImage->alpha(), 0);
    EXPECT_EQ(title->middleImage->alpha(), 1);
    ASSERT_TRUE(title->particle);
    // The middle word overshoots its resting scale by 0.2 and is at its peak of 1.4 here. By 0.6 s
    // it is back at 1.2 and both side images have faded out again.
    seconds(0.4);
    EXPECT_NEAR(title->middleRect->localScale().x, 1.4f, 1e-3f);
    EXPECT_NEAR(title->leftImage->alpha(), 1, 3e-3f) << "full after a sixth and a quarter";
    EXPECT_FALSE(title->particle->isPlaying());
    seconds(0.2);
    EXPECT_NEAR(title->middleRect->localScale().x, 1.2f, 1e-5f);
    EXPECT_TRUE(title->particle->isPlaying()) << "the sparks burst as the middle word settles";
    EXPECT_GT(title->particle->particleCount(), 0);
    EXPECT_NEAR(title->rightRect->localScale().x, 1.5f, 1e-5f);
    EXPECT_EQ(title->leftImage->alpha(), 0);
    EXPECT_EQ(title->rightImage->alpha(), 0);
}

namespace {

// A board with its sound, in a game whose player has the sound switched on or off.
class BoardSoundTest : public toolkittest::ServicesTest {
protected:
    Ref<Node> canvas = world.createRoot("Canvas");
    Ref<AnimateScoreTextScript> board;
    Ref<AudioSource> sound;

    void SetUp() override {
        ServicesTest::SetUp();
        RewardTimeController::reset();
        world.createRoot(frame::serviceRootName);
        board = toolkit::buildJackpotScoreBoard(canvas);
        sound = board->sound();
    }
};

} // namespace

TEST_F(BoardSoundTest, SoundsOnlyWhileTheCountRunsAndOnlyForAPlayerWithSound) {
    ASSERT_TRUE(sound);
    EXPECT_FALSE(sound->enabled()) << "silent until a count";
    EXPECT_EQ(board->rect().get(), &board->owner());
    // One board runs through all the cases in turn, so each must leave it hidden and silent for
    // the next.
    struct Case {
        const char* name;
        int level;
        bool soundOn;
    };
    for (const Case& c :
         {Case{"jackpot", 5, true}, Case{"fireworks", 1, true}, Case{"player muted", 5, false}}) {
        SCOPED_TRACE(c.name);
        // The preference is written before setScore, because the sound is expected to be on or off
        // as soon as that call returns.
        preferences().setInt("sound", c.soundOn ? 1 : 0);
        RewardTimeController::setRewardLevel(c.level);
        // heartbeatRate is the number of steps for the level just set, so it must be read after
        // setRewardLevel. A score of 40 is below both 120 and 48, so each case takes 40 frames.
        const int count = std::min(RewardTimeController::heartbeatRate, 40);
        board->setScore(40);
        EXPECT_EQ(sound->enabled(), c.soundOn);
        // Stops one step short of the end, where the sound must still be on. The two frames after
        // it write the last number and switch the sound off.
        steps(count - 1);
        EXPECT_EQ(sound->enabled(), c.soundOn) << "on through the count";
        steps(2);
        EXPECT_FALSE(sound->enabled()) << "off once the last step is written";
        seconds(3);
    }
}

TEST_F(BoardSoundTest, HidingAndStoppingSwitchTheSoundOff) {
    RewardTimeController::setRewardLevel(4);
    board->setScore(100'000);
    ASSERT_TRUE(sound->enabled());
    steps(10);
    board->StopImmediately();
    EXPECT_FALSE(sound->enabled());

    sound->setEnabled(true); // a sound started by hand still ends with the board
    board->hideText();
    // The sound goes off when the half-second wait ends, not when hideText is called: it is still
    // on at 0.45 s and off at 0.55 s.
    seconds(0.45);
    EXPECT_TRUE(sound->enabled());
    seconds(0.1);
    EXPECT_FALSE(sound->enabled());
}
