/*
 * Drives a complete machine by taps and long presses in stepped engine time, and checks the states
 * it passes through, the coins it takes and pays, and the bet bar beside it. Three test themes
 * registered under one scene name supply the symbols, let a test force reel stops, and record or
 * withhold the win celebration. The fixture listens to the event hub and sums bets and wins, so
 * that a test can compare them with the player's balance. Forced stops must be queued before the
 * tap that starts their spin, and settles() then steps the machine back to idle.
 */
#include "frame/game_test.h"
#include "frame/player_data.h"
#include "frame/ui_switch_manager.h"
#include "progression/tasks/mes_manager.h"
#include "reels3/game_event_handler.h"
#include "reels3/gui_bottom_bar_controller.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/gui_slot_result_handler.h"
#include "reels3/gui_state_button.h"
#include "reels3/rtp_strategy_controller.h"
#include "reels3/slot_bet_info.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace reels3 {
namespace {

// The themes are registered under this name and the machine is given the same one; if the two
// differed, the machine would not find the test's themes.
constexpr const char* scene = "MachineTest";
constexpr const char* tilePath = "test/machineTile";
constexpr int scatterId = 5;

// The shipped HotSeven file, with free spins added: three scatters anywhere win three free spins
// and pay twice the bet.
class MachineTestSymbols : public SceneRoleFactory<MachineTestSymbols, SymbolEntityManager> {
public:
    void fetchSymbolDataForScene(std::string_view) override {
        readConfiguration("HotSeven");
        // Set after the file is read, so that these values stand whatever the file holds. The
        // tables are indexed by scatter count: index 3 gives the pay of 2 and the three spins, and
        // fewer scatters give nothing.
        HaveFreeSpinFeature = true;
        scatter_payback = {0, 0, 0, 2};
        freespin_table = {0, 0, 0, 3};
        freespin_table_freespin = {0, 0, 0, 3};
    }
    // Counts every cell of the window, whatever the paylines, so three scatters on different rows
    // still start a series.
    int ScatterCntForResult(const std::vector<std::vector<int>>& window) override {
        int count = 0;
        for (const auto& reel : window)
            for (int symbol : reel)
                count += symbol == scatterId;
        return count;
    }
};

// The file's reels, with stops the test may force.
class MachineTestLines : public SceneRoleFactory<MachineTestLines, SlotLineManager> {
public:
    // One entry is used up per reel drawn, so a forced spin needs three, pushed in reel order.
    std::deque<int> forced;
    std::vector<int> selectdWheelAt(int reel) override {
        return stripFrom(*SymbolEntityManager::SymbolManagerForScene(scene), reel);
    }
    int randomLocationForIndex(int reel) override {
        // With the queue empty the draw falls back to the file's weights. Forcing one spin
        // therefore leaves the spins after it, free spins included, random.
        if (forced.empty()) return weightedStopFrom(*SymbolEntityManager::SymbolManagerForScene(scene), reel);
        const int stop = forced.front();
        forced.pop_front();
        return stop;
    }
};

// Records what the settle asks of a theme; it may keep the celebration's continuation.
class MachineTestSettle : public SceneRoleFactory<MachineTestSettle, SettleFSMManager> {
public:
    // One entry per celebration asked for; a test reads it to learn both whether a win was
    // celebrated and at which level.
    std::vector<int> levels;
    // While set, the continuation is stored instead of called, and the machine stays in its settle
    // state until the test calls it.
    bool hold = false;
    std::function<void()> held;
    void HandleResultAnimation(std::int64_t, int level, Continuation done) override {
        levels.push_back(level);
        if (hold)
            held = std::move(done);
        else
            done();
    }
};

// Each test gets a fresh machine with three reels, a player with coins and the counters below,
// which only the hub's events change unless a test resets them.
class GUISlotMachineTest : public testsupport::GameTest {
protected:
    engine::Ref<GUISlotMachine> machine;
    engine::Ref<frame::PlayerData> player;
    std::vector<std::string> events;
    // The sum of the bets in force at each prepare event. A free spin raises no such event, so
    // this counts paid spins only.
    std::int64_t debited = 0;
    std::int64_t credited = 0;

    void SetUp() override {
        GameTest::SetUp();
        // The themes have to be registered before the first SymbolManagerForScene(scene) call
        // below, which looks one up by that name.
        SymbolEntityManager::themes().add<MachineTestSymbols>(scene);
        SlotLineManager::themes().add<MachineTestLines>(scene);
        SettleFSMManager::themes().add<MachineTestSettle>(scene);
        // The reels build their tiles from this template, so the test needs no tile asset; each
        // tile node carries just a SlotTile.
        engine::resources(world).registerTemplate(tilePath, [](engine::Ref<engine::Node> parent) {
            auto node = parent->addChild("tile");
            node->add<SlotTile>();
            return node;
        });
        // The machine reports under the scene table's name of the row entered.
        root->add<frame::UISwitchManager>()->sceneType = 14;
        player = frame::PlayerData::Instance();
        player->Money(15'000);
        // Ten a line makes a total bet of 300, the figure the tests divide by. The 15,000 coins
        // cover 50 such spins.
        SlotBetInfo::betPerLine = 10;
        RTPStrategyController::Instance()->loadJSON();

        auto canvas = world.createRoot("Canvas");
        world.createRoot("SlotResult")->add<GUISlotResultHandler>();
        SymbolEntityManager::SymbolManagerForScene(scene)->fetchSymbolDataForScene(scene);
        machine = world.createRoot(GUISlotMachine::nodeName)->add<GUISlotMachine>();
        for (int i = 0; i < 3; ++i) {
            auto reel = canvas->addChild("line" + std::to_string(i));
            reel->setSizeDelta({160, 300});
            auto line = reel->add<SlotLine>();
            line->tileTemplate = tilePath;
            // Pushed from reel 0 to reel 2, the same order in which the tests queue their forced
            // stops.
            machine->AllLines.push_back(line);
        }
        machine->SlotScene(scene);

        auto hub = GameEventHandler::Instance();
        hub->onEnterState.add([this](std::string s) { events.push_back("enter " + s); });
        hub->onExitState.add([this](std::string s) { events.push_back("exit " + s); });
        hub->onCantContinueSpin.add([this] { events.push_back("cannot spin"); });
        // The bet is read at the moment of the event, so the sum stays right when a test changes
        // the bet between spins.
        hub->onGamePrepareSpin.add([this] {
            events.push_back("prepare");
            debited += SlotBetInfo::TotalBet();
        });
        hub->onGameWillSpin.add([this] { events.push_back("will spin"); });
        hub->onEnteringAutoSpin.add([this] { events.push_back("entering auto"); });
        hub->onSlotResultFixed.add([this](std::int64_t won) { credited += won; });
        steps(1);
        // Drops whatever the first step raised, so an expected event list starts with the test's
        // own tap.
        events.clear();
    }

    MachineTestSettle& settle() { return *MachineTestSettle::Instance(); }
    MachineTestLines& reels() { return *MachineTestLines::Instance(); }
    bool idle() const { return machine->CurrentState() == &machine->Normal(); }

    // Steps until the machine is idle again, at most `limit` seconds.
    bool settles(double limit = 12) {
        for (int i = 0; i < int(limit * engine::Time::stepsPerSecond); ++i) {
            // A pending auto spin makes the normal state a mere stop on the way to the next roll,
            // so it does not count as settled.
            if (idle() && !machine->Normal().prepareToAutoSpin) return true;
            steps(1);
        }
        return idle();
    }

    // A long press during the next auto-spin roll ends the series once that spin settles.
    void stopAutoSpin() {
        // An auto-spin series must be running, since this waits without a limit. The origin of the
        // roll matters: a long press during a roll started by a tap asks for auto spin instead of
        // ending it.
        while (!(machine->CurrentState() == &machine->Spin() &&
                 machine->Spin().cameFrom(ProcessState::AutoSpin)))
            steps(1);
        machine->CurrentState()->LongTap();
        ASSERT_TRUE(settles());
    }

    // The strip position whose centre is the symbol, on one reel.
    int stopShowing(int reel, int symbol) {
        // Reads the same strip the machine rolls, so the index found can be forced as a stop. The
        // first match is returned, or -1 when the reel lacks the symbol.
        const auto strip = reels().selectdWheelAt(reel);
        for (std::size_t i = 0; i < strip.size(); ++i)
            if (strip[i] == symbol) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(GUISlotMachineTest, APaidSpinIsDebitedRolledScoredCreditedAndEndsIdle) {
    machine->CurrentState()->Tap();
    // All four events are raised inside Tap(), before any step. Entering the spin state debits and
    // launches the spin, and only then does the normal state report its exit.
    EXPECT_EQ(events, (std::vector<std::string>{"enter Spin", "prepare", "will spin", "exit Normal"}));
    EXPECT_EQ(player->Money(), 15'000 - 300);
    EXPECT_EQ(machine->CurrentState(), &machine->Spin());
    EXPECT_FALSE(machine->CanChangeBet());
    // A second tap during the spin raises nothing more.
    machine->CurrentState()->Tap();
    machine->CurrentState()->Tap();

    ASSERT_TRUE(settles());
    const auto& result = machine->Settle().result;
    // The balance must account for both parts of the win, the paylines and the scatters, each
    // credited once.
    EXPECT_EQ(player->Money(), 15'000 - 300 + result.rewardMoney + result.scatterWinMoney);
    // What was scored must be what the reels show at rest.
    EXPECT_EQ(result.raw_outcome_matrix, machine->outcomeMatrix());
    EXPECT_EQ(machine->totalBetThisSlot, 300);
    EXPECT_TRUE(machine->CanChangeBet());
}

TEST_F(GUISlotMachineTest, ARefusedSpinTakesNothingAndLeavesTheMachineIdle) {
    // One coin short of the total bet of 300.
    player->Money(299);
    machine->CurrentState()->Tap();
    // The state left raises its exit last, while normal is current again.
    EXPECT_EQ(events, (std::vector<std::string>{"enter Spin", "cannot spin", "enter Normal", "exit Normal"}));
    EXPECT_TRUE(idle());
    EXPECT_TRUE(machine->CanChangeBet());
    EXPECT_EQ(player->Money(), 299);

    // So does a long press: auto spin ends at once, without a view.
    events.clear();
    machine->CurrentState()->LongTap();
    EXPECT_EQ(events,
              (std::vector<std::string>{"enter AutoSpin", "enter Normal", "exit Normal", "entering auto"}));
    EXPECT_TRUE(idle());
    EXPECT_EQ(player->Money(), 299);
    // Three seconds on, the balance is unchanged, so no delayed spin was left behind by the
    // refused series.
    seconds(3);
    EXPECT_EQ(player->Money(), 299);
}

TEST_F(GUISlotMachineTest, AQuickStopEndsTheSpinEarlyAndStillPaysWhatIsShown) {
    machine->CurrentState()->Tap();
    // One step lets the roll begin, so that the second tap acts as a quick stop on moving reels.
    steps(1);
    machine->CurrentState()->Tap();
    // The third reel would stop 1.6 s in; quick-stopped it rests well before.
    seconds(1.0);
    EXPECT_NE(machine->CurrentState(), &machine->Spin());
    ASSERT_TRUE(settles());
    EXPECT_EQ(machine->Settle().result.raw_outcome_matrix, machine->outcomeMatrix());
}

TEST_F(GUISlotMachineTest, AutoSpinRunsPaidSpinsUntilALongPressDuringARoll) {
    machine->CurrentState()->LongTap();
    EXPECT_EQ(machine->Spin().fromState, &machine->AutoSpin());
    seconds(8);
    // Each paid spin adds 300 to the sum, so the quotient is the number of spins started.
    const int spins = static_cast<int>(debited / 300);
    EXPECT_GE(spins, 3);
    stopAutoSpin();
    const std::int64_t stopped = debited / 300;
    // The roll under way at eight seconds is already counted. If it has passed into its settle,
    // the press has to wait for one more roll, hence the one extra spin allowed.
    EXPECT_LE(stopped, spins + 1);
    seconds(3);
    EXPECT_EQ(debited / 300, stopped);
    // The stop request was used up: the next series runs again.
    EXPECT_TRUE(machine->AutoSpin().ShouldContinue);
    machine->CurrentState()->LongTap();
    seconds(6);
    EXPECT_GE(debited / 300, stopped + 2);
    stopAutoSpin();
}

TEST_F(GUISlotMachineTest, ALongPressDuringANormalSpinGoesOnIntoAutoSpinAndATapCancelsIt) {
    machine->CurrentState()->Tap();
    machine->CurrentState()->LongTap();
    EXPECT_TRUE(machine->Normal().prepareToAutoSpin);
    seconds(4);
    // Two bets or more: the tapped spin and at least one from the auto series that followed it.
    EXPECT_GE(debited, 600);
    EXPECT_TRUE(machine->Spin().cameFrom(ProcessState::AutoSpin));
    stopAutoSpin();

    debited = 0;
    machine->CurrentState()->Tap();
    machine->CurrentState()->LongTap();
    machine->CurrentState()->Tap();
    EXPECT_FALSE(machine->Normal().prepareToAutoSpin);
    // The tap took back the pending request, so the machine comes to rest after this one spin and
    // only 300 is debited.
    ASSERT_TRUE(settles());
    EXPECT_EQ(debited, 300);
}

TEST_F(GUISlotMachineTest, ThreeScattersWinAFreeSpinSeriesThatTakesNoCoins) {
    std::vector<int> targets, processes;
    machine->Bonus().BonusTargetTimesSetAction.add([&](int v) { targets.push_back(v); });
    machine->Bonus().BonusProcessUpdateAction.add([&](int v) { processes.push_back(v); });
    for (int reel = 0; reel < 3; ++reel)
        reels().forced.push_back(stopShowing(reel, scatterId));
    ASSERT_GE(reels().forced.back(), 0);
    machine->CurrentState()->Tap();
    // The first spin and its whole free series must fit in the limit, so it is longer than the
    // default 12 seconds.
    ASSERT_TRUE(settles(30));
    EXPECT_EQ(debited, 300);
    EXPECT_EQ(targets.front(), 3);
    EXPECT_EQ(targets.back(), 0);
    // The count is reported from 0 and ends at 4, one past the target of 3.
    EXPECT_EQ(processes, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(player->Money(), 15'000 - 300 + credited);
}

TEST_F(GUISlotMachineTest, AWinBeyondTheTopLevelCelebratesAsTheTopLevel) {
    // With all three thresholds at 0 a win reaches every one, for a raw level of 3, which the
    // settle must cap at its top level.
    GUISlotResultHandler::Instance()->animationLevel = {0, 0, 0};
    // Stops are random here and a losing spin asks for no celebration, so the test spins until one
    // is recorded.
    for (int round = 0; round < 60 && settle().levels.empty(); ++round) {
        machine->CurrentState()->Tap();
        ASSERT_TRUE(settles());
    }
    ASSERT_FALSE(settle().levels.empty());
    for (int level : settle().levels)
        EXPECT_EQ(level, GUISettleFSM::topWinLevel);
}

TEST_F(GUISlotMachineTest, ASettleContinuationOutlivingTheMachineDoesNothing) {
    settle().hold = true;
    for (int round = 0; round < 60 && !settle().held; ++round) {
        machine->CurrentState()->Tap();
        // Ends either when a win hands over its continuation or when a losing spin brings the
        // machine back to idle.
        for (int i = 0; i < 600 && !settle().held && !idle(); ++i)
            steps(1);
    }
    ASSERT_TRUE(settle().held);
    EXPECT_EQ(machine->CurrentState(), &machine->Settle());
    // A copy, so that the test can call it again whatever happens to the theme's member in
    // between.
    auto held = settle().held;
    // Called twice, it steps the settle once.
    held();
    held();
    ASSERT_TRUE(settles());

    // Cleared so that the loop below waits for a new win; hold is still set, so that win is
    // withheld too.
    settle().held = nullptr;
    for (int round = 0; round < 60 && !settle().held; ++round) {
        machine->CurrentState()->Tap();
        for (int i = 0; i < 600 && !settle().held && !idle(); ++i)
            steps(1);
    }
    ASSERT_TRUE(settle().held);
    held = settle().held;
    // The machine goes while its settle still waits. The copied continuation outlives it and must
    // not touch it when called, nor leave anything that acts in the steps after.
    machine->owner().destroy();
    steps(2);
    held();
    steps(60);
}

TEST_F(GUISlotMachineTest, SeededSpinsWithQuickStopsAutoSpinAndBetChangesAllEndAndAddUp) {
    // This generator picks the player's actions and the world's picks the stops. Both are seeded,
    // so a failing round can be repeated.
    engine::Random random(77);
    world.random().seed(77);
    player->Money(2'000'000);
    const std::int64_t start = player->Money();
    const std::int64_t bets[] = {1, 5, 10, 50, 200};
    for (int round = 0; round < 300; ++round) {
        if (machine->CanChangeBet()) SlotBetInfo::betPerLine = bets[random.range(0, 5)];
        // The upper bound is left out, so kind runs from 0 to 9: 0 is an auto series, 1 to 4 a
        // spin with a second tap, 5 to 9 a plain spin.
        const int kind = random.range(0, 10);
        // Now and then the spin lands three scatters and a free-spin series follows.
        if (random.range(0, 12) == 0)
            for (int reel = 0; reel < 3; ++reel)
                reels().forced.push_back(stopShowing(reel, scatterId));
        if (kind == 0) {
            machine->CurrentState()->LongTap();
            seconds(random.rangeFloat(0.5f, 5.f));
            while (machine->CurrentState() != &machine->Spin() ||
                   !machine->Spin().cameFrom(ProcessState::AutoSpin)) {
                // A series can end by itself, for instance when the coins no longer cover the bet;
                // without this exit the wait for another auto roll would not end.
                if (idle()) break;
                steps(1);
            }
            // Skipped when idle, because a long press there would start a new series instead of
            // ending one.
            if (!idle()) machine->CurrentState()->LongTap();
        } else {
            machine->CurrentState()->Tap();
            if (kind < 5) {
                // Waits 0 to 39 steps, so the second tap lands at a different point of the spin
                // each time.
                steps(random.range(0, 40));
                machine->CurrentState()->Tap();
            }
        }
        // A bet change while the reels roll is refused.
        if (machine->CanChangeBet()) SlotBetInfo::betPerLine = bets[random.range(0, 5)];
        ASSERT_TRUE(settles(40)) << round;
        EXPECT_EQ(machine->Settle().result.raw_outcome_matrix, machine->outcomeMatrix()) << round;
    }
    EXPECT_GT(debited, 0);
    // Proves that at least one free-spin series was played, so the sums below cover spins that
    // take no bet.
    EXPECT_GT(machine->Bonus().Process(), 0);
    // Over all rounds the balance moves only by the bets taken and the wins paid; a spin paid
    // twice or a bet missed would show here.
    EXPECT_EQ(player->Money(), start - debited + credited);
    EXPECT_EQ(machine->totalBetThisSlot, debited);
}

TEST_F(GUISlotMachineTest, ARefusedSpinLeavesTheBarUsableAndTheBetChangesOnlyWhileIdle) {
    auto bar = world.find("Canvas")->addChild("Buttom")->add<GUIBottomBarController>();
    auto plus = bar->node()->addChild("BetPlus");
    auto image = plus->add<engine::Image>();
    auto button = plus->add<engine::Button>();
    plus->add<GUIStateButton>();
    steps(1);
    const int start = bar->curBetIdx();
    // The start bet must have a higher one above it, or the step up checked below could not
    // happen.
    ASSERT_LT(start + 1, int(bar->betList().size()));

    // Too few coins: the refused spin raises exit "Normal" last, while the machine is idle.
    player->Money(0);
    machine->CurrentState()->Tap();
    seconds(0.5);
    EXPECT_TRUE(idle());
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(image->color(), engine::colors::white);
    bar->changeBet(true);
    EXPECT_EQ(bar->curBetIdx(), start + 1);

    // A spin charged at one bet is paid at it: bet changes wait for the machine to be idle.
    player->Money(10'000'000);
    const std::int64_t charged = SlotBetInfo::TotalBet();
    machine->CurrentState()->Tap();
    bar->changeBet(true);
    bar->MaxBet();
    // Both ways of raising the bet are tried during the roll, and neither may change what the spin
    // is paid at.
    EXPECT_EQ(SlotBetInfo::TotalBet(), charged);
    seconds(0.5);
    EXPECT_FALSE(button->interactable());
    ASSERT_TRUE(settles());
    seconds(0.3);
    EXPECT_TRUE(button->interactable());
    bar->MaxBet();
    EXPECT_EQ(bar->curBetIdx(), int(bar->betList().size()) - 1);
}

// The daily slot tasks count the classic machines' play: neither a paid spin, a win nor a free-spin
// series here reports to them.
TEST_F(GUISlotMachineTest, SpinsWinsAndFreeSpinsAdvanceNoDailyTask) {
    std::vector<std::string> reported;
    progression::MesManager::Instance()->checkEvent.addFor(
        *machine, [&](progression::TaskEventArgs& e) { reported.push_back(e.id); });
    for (int reel = 0; reel < 3; ++reel)
        reels().forced.push_back(stopShowing(reel, scatterId));
    machine->CurrentState()->Tap();
    ASSERT_TRUE(settles(30));
    // The scatters alone pay twice the bet, so a win is certain. This and the bet check below show
    // that a win, a free series and paid auto spins really took place, which gives the empty list
    // its meaning.
    ASSERT_GT(credited, 0);
    machine->CurrentState()->LongTap();
    seconds(6);
    stopAutoSpin();
    EXPECT_GT(debited, 3 * SlotBetInfo::TotalBet());
    EXPECT_EQ(reported, std::vector<std::string>{});
}

// The roll sound plays once per spin, at half volume, and lasts until the last reel stops, where it
// is faded out.
TEST_F(GUISlotMachineTest, TheRollSoundPlaysOncePerSpin) {
    auto source = machine->spinAudio();
    EXPECT_FALSE(source->loop);
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_FLOAT_EQ(source->volume, GUISlotMachine::spinVolume);
    ASSERT_EQ(machine->spinClips.size(), 4u);
    for (const auto& clip : machine->spinClips) {
        ASSERT_TRUE(clip);
        // The source does not loop, so a clip shorter than the last reel's roll would fall silent
        // while that reel still turns.
        EXPECT_GE(clip->length(), GUISlotMachine::lineSpinDuration.back() + 0.1);
    }
}

// The settle's level-up lengthens the profile's ladder; the bar offers the new top bet on the next
// spin, not on the next visit.
TEST_F(GUISlotMachineTest, TheBarOffersTheBetsALevelUpAddsAtOnce) {
    player->Level(1);
    auto bar = world.find("Canvas")->addChild("Buttom")->add<GUIBottomBarController>();
    steps(1);
    bar->MaxBet();
    EXPECT_EQ(SlotBetInfo::betPerLine, 15);
    // One step below the top, so that the walk upwards after the level-up passes the old top of 15
    // before it reaches the new bet.
    bar->changeBet(false);

    // One point short of the next level, so the experience from a single spin is enough to reach
    // level 2.
    player->Experience(player->LevelupEX() - 1);
    machine->CurrentState()->Tap();
    ASSERT_TRUE(settles());
    ASSERT_EQ(player->Level(), 2);
    bar->changeBet(true);
    EXPECT_EQ(SlotBetInfo::betPerLine, 15);
    bar->changeBet(true);
    EXPECT_EQ(SlotBetInfo::betPerLine, 20);
    bar->changeBet(false);
    // From 15 again, the jump must go to the new top of 20, not to the top the bar knew when it
    // was built.
    bar->MaxBet();
    EXPECT_EQ(SlotBetInfo::betPerLine, 20);
}

} // namespace
} // namespace reels3
