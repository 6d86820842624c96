/*
 * Runs three reels frame by frame in a small scene and checks that the tiles at rest show the
 * OutCome each reel scores. Stops come from a queue, not from chance. A spin has the scene's
 * controller set the durations, then the results, then start the reels; the event hub reports
 * stops and bounces back to the fixture, which records them in order. Quick stops, anticipation
 * and muted sound are then laid over this same path.
 */
#include "frame/game_test.h"
#include "frame/player_data.h"
#include "reels3/game_event_handler.h"
#include "reels3/slot_line.h"
#include "reels3/slot_machine_line_spin_result_controller.h"
#include "reels3/symbol_entity_manager.h"

#include <gtest/gtest.h>

#include <deque>

namespace reels3 {
namespace {

// The symbol manager, the line manager, the reels and the result controller are all looked up by
// this name, so it must be the same in each place.
constexpr const char* scene = "ReelTestMachine";
constexpr const char* tilePath = "test/reelTile";

// Ghost 0; symbols 1 to 3 alternate with ghosts on every reel.
const std::vector<int> strip{1, 0, 2, 0, 3, 0, 2, 0};

class ReelTestSymbols : public SceneRoleFactory<ReelTestSymbols, SymbolEntityManager> {
public:
    ReelTestSymbols() {
        windowHeight = windowWidth = 3;
        ghostIdx = 0;
    }
};

// Stops come from a queue the test fills, so each reel's window is known.
class ReelTestLines : public SceneRoleFactory<ReelTestLines, SlotLineManager> {
public:
    // One queue serves all reels, and each request takes the front entry, so entries go to the
    // reels in the order they ask. An empty queue gives stop 0.
    std::deque<int> stops;
    std::vector<int> selectdWheelAt(int) override { return strip; }
    int randomLocationForIndex(int) override {
        const int stop = stops.empty() ? 0 : stops.front();
        if (!stops.empty()) stops.pop_front();
        return stop;
    }
};

// A machine that anticipates on the third reel when asked to.
class ReelTestMachine : public engine::Component, public SlotLineHost {
public:
    bool anticipate = false;
    std::vector<int> turnedOn;
    bool ThisLineExpectBonus(int reel) override { return anticipate && reel == 2; }
    // Reel 1 answers for its neighbour: it is the reel whose stop turns on the anticipation of
    // reel 2.
    bool NextLineExpectBonus(int reel) override { return anticipate && reel == 1; }
    // Keeps a record for the tests and passes the event on to the hub, so that the reel concerned
    // hears of it.
    void TurnOnExpectBonusOnLine(int reel) override {
        turnedOn.push_back(reel);
        GameEventHandler::Instance()->LineTurnOnAnticipation(reel);
    }
};

class SlotLineTest : public testsupport::GameTest {
protected:
    std::vector<engine::Ref<SlotLine>> lines;
    engine::Ref<ReelTestMachine> machine;
    // Stop and spring events in the order they came. This is not the queue of stops in
    // ReelTestLines.
    std::vector<std::string> stops;

    void SetUp() override {
        GameTest::SetUp();
        SymbolEntityManager::themes().add<ReelTestSymbols>(scene);
        SlotLineManager::themes().add<ReelTestLines>(scene);
        engine::resources(world).registerTemplate(tilePath, [](engine::Ref<engine::Node> parent) {
            auto node = parent->addChild("tile");
            node->add<SlotTile>();
            return node;
        });
        auto canvas = world.createRoot("Canvas");
        machine = canvas->add<ReelTestMachine>();
        // Filled before the reels are built, because they show a first result before any spin.
        lines_().stops = {2, 3, 4};
        for (int i = 0; i < 3; ++i) {
            auto reel = canvas->addChild("line" + std::to_string(i));
            reel->setSizeDelta({160, 300});
            auto line = reel->add<SlotLine>();
            line->machine = machine;
            line->tileTemplate = tilePath;
            line->SlotScene(scene);
            line->indexAtSlot = i;
            // The reels roll 8, 16 and 24 symbols, which is why they stop from left to right.
            line->defaultSpinSymbolCnt = 8 * (i + 1);
            line->SetLineView();
            lines.push_back(line);
        }
        auto hub = GameEventHandler::Instance();
        // The fixture stands in for the machine here: it notes the stop first, then tells the same
        // reel to finish it.
        hub->onSingleLineFinishSpin.add([this](int reel) {
            stops.push_back("stop " + std::to_string(reel));
            lines[static_cast<std::size_t>(reel)]->ThisLineFinishStop();
        });
        hub->onSingleLineStopSpring.add(
            [this](int reel) { stops.push_back("spring " + std::to_string(reel)); });
        steps(1);
    }

    ReelTestLines& lines_() { return *ReelTestLines::Instance(); }

    void spin() {
        auto controller = SlotMachineLineSpinResultController::LineResultControllerForScene(scene);
        controller->DecideNextSpinDuration(lines);
        controller->DecideNextSpinResult(lines);
        controller->TriggerSlotLineToSpin(lines);
    }

    // The symbols the reel's tiles show in its window, top to bottom (ghost rows as 0).
    std::vector<int> shown(const SlotLine& line) const {
        // Two tiles are enough for three rows because ghosts alternate with symbols. With a ghost
        // in the centre the tiles are the top and bottom rows; otherwise the second tile is the
        // centre, and the first lies outside the rows compared.
        const bool ghost = line.centreIsGhost();
        if (ghost) return {line.tiles[0]->currentSymbolID, 0, line.tiles[1]->currentSymbolID};
        return {0, line.tiles[1]->currentSymbolID, 0};
    }
};

TEST_F(SlotLineTest, ReelsShowAFirstResultBeforeAnySpin) {
    for (const auto& line : lines) {
        ASSERT_EQ(line->tiles.size(), 2u);
        EXPECT_EQ(line->OutCome.size(), 3u);
    }
    // Stop 2 shows strip positions 1 to 3, which hold 0, 2, 0.
    EXPECT_EQ(lines[0]->OutCome, (std::vector<int>{0, 2, 0}));
}

TEST_F(SlotLineTest, ReelsStopLeftToRightShowingWhatTheyScore) {
    // Stop 3 puts a ghost in the centre, giving 2, 0, 3. Stop 0 wraps to the last position for its
    // top row, giving 0, 1, 0.
    lines_().stops = {2, 3, 0};
    spin();
    seconds(0.55);
    EXPECT_TRUE(stops.empty());
    // Reel 0 reaches its stop 0.6 s in; its bounce ends 0.17 s later.
    seconds(0.1);
    EXPECT_EQ(stops, (std::vector<std::string>{"stop 0"}));
    seconds(0.15);
    EXPECT_EQ(stops, (std::vector<std::string>{"stop 0", "spring 0"}));
    // This makes 1.8 s in all, just past the third reel's 1.6 s roll and 0.17 s bounce.
    seconds(1.0);
    EXPECT_EQ(stops,
              (std::vector<std::string>{"stop 0", "spring 0", "stop 1", "spring 1", "stop 2", "spring 2"}));
    EXPECT_EQ(lines[0]->OutCome, (std::vector<int>{0, 2, 0}));
    EXPECT_EQ(lines[1]->OutCome, (std::vector<int>{2, 0, 3}));
    EXPECT_EQ(lines[2]->OutCome, (std::vector<int>{0, 1, 0}));
    for (const auto& line : lines) {
        EXPECT_EQ(shown(*line), line->OutCome) << line->indexAtSlot;
        // Resting tiles are sharp.
        for (const auto& tile : line->tiles)
            EXPECT_FALSE(tile->isBlur);
    }
    // The roll rests at 0 with a ghost in the centre and at rollingStartY with a symbol there, so
    // the next spin starts from two different heights.
    EXPECT_FLOAT_EQ(lines[1]->tileRollRect->anchoredPosition().y, 0.f);
    EXPECT_FLOAT_EQ(lines[0]->tileRollRect->anchoredPosition().y, lines[0]->rollingStartY);

    // The next spin starts from a ghost rest too and still lands where it scores.
    lines_().stops = {5, 6, 7};
    stops.clear();
    spin();
    seconds(2.0);
    ASSERT_EQ(stops.size(), 6u);
    for (const auto& line : lines)
        EXPECT_EQ(shown(*line), line->OutCome) << line->indexAtSlot;
}

TEST_F(SlotLineTest, AQuickStopBeforeTheNewListsAppliesToThem) {
    lines_().stops = {2, 3, 4};
    spin();
    // At once, before any reel built its new lists.
    for (const auto& line : lines)
        line->QuickStop();
    seconds(0.1);
    for (const auto& line : lines) {
        // The request made before the lists existed must be used up once they do, or it could cut
        // a later spin short.
        EXPECT_FALSE(line->quickStopPending);
        // Only the last three symbols are left to roll: in a list of 12 that means index 9.
        EXPECT_EQ(line->currentMoveIndex, static_cast<int>(line->physicLineResult.size()) - 3);
    }
    // The third reel comes to rest long before its usual 1.6 s.
    seconds(0.8);
    EXPECT_EQ(stops.size(), 6u);
    for (const auto& line : lines)
        EXPECT_EQ(shown(*line), line->OutCome) << line->indexAtSlot;
}

TEST_F(SlotLineTest, AnAnticipatingReelRollsLongerAndIsNotCutShort) {
    machine->anticipate = true;
    spin();
    seconds(0.1);
    EXPECT_TRUE(lines[2]->expectingBonus);
    EXPECT_FLOAT_EQ(lines[2]->spinDuration, 7.5f);
    // The reel keeps its usual 24 symbols and gets 96 more to fill the longer roll.
    EXPECT_EQ(lines[2]->LineResultList.size(), 24u + 96u);
    for (const auto& line : lines)
        line->QuickStop();
    // The quick stop leaves this reel at its first symbol, while the other two are cut short.
    EXPECT_EQ(lines[2]->currentMoveIndex, 0);
    seconds(1.3);
    // The second reel's stop turned anticipation on for the third, which speeds up.
    EXPECT_EQ(machine->turnedOn, std::vector<int>{2});
    // Two reels have stopped and sprung back; the third is still rolling.
    EXPECT_EQ(stops.size(), 4u);
    // Only 7.4 s have passed by the end, less than the 7.5 s first planned, so the reel must have
    // sped up.
    seconds(6.0);
    EXPECT_EQ(stops.size(), 6u);
    EXPECT_EQ(shown(*lines[2]), lines[2]->OutCome);
}

TEST_F(SlotLineTest, SpinsMixedWithQuickStopsAlwaysEndShowingTheirResult) {
    // The fixed seed repeats the same rounds on each run, so a failing round number can be found
    // again.
    engine::Random random(2024);
    // Seconds after the start of the spin; -1 means no quick stop. At 60 frames a second, 0.02
    // becomes 1 frame and 0.08 becomes 4, so the early values fall around the building of the new
    // lists.
    const float quickStopAt[] = {-1.f, 0.f, 0.02f, 0.05f, 0.08f, 0.3f, 0.9f};
    for (int round = 0; round < 300; ++round) {
        machine->anticipate = random.range(0, 10) == 0;
        for (int reel = 0; reel < 3; ++reel)
            lines_().stops.push_back(random.range(0, static_cast<int>(strip.size())));
        stops.clear();
        spin();
        const float at = quickStopAt[random.range(0, 7)];
        int waited = 0;
        if (at >= 0) {
            waited = static_cast<int>(at * 60);
            steps(waited);
            for (const auto& line : lines)
                line->QuickStop();
        }
        // The limit of 600 frames, or 10 s, leaves room for an anticipating reel and ends the wait
        // if a stop never comes.
        while (stops.size() < 6 && waited < 60 * 10) {
            steps(1);
            ++waited;
        }
        ASSERT_EQ(stops.size(), 6u) << "round " << round;
        for (const auto& line : lines)
            ASSERT_EQ(shown(*line), line->OutCome) << "round " << round << " reel " << line->indexAtSlot;
    }
}

TEST_F(SlotLineTest, WithSoundOffTheReelsStillStopAndAnticipate) {
    frame::PlayerData::Instance()->SoundOn(false);
    machine->anticipate = true;
    spin();
    // Longer than the 7.5 s of an anticipating reel, so all three have come to rest. Neither stops
    // nor anticipation may depend on a sound being played.
    seconds(8.0);
    EXPECT_EQ(stops.size(), 6u);
    EXPECT_EQ(machine->turnedOn, std::vector<int>{2});
    for (const auto& line : lines)
        EXPECT_FALSE(line->audio()->isPlaying());
}

} // namespace
} // namespace reels3
