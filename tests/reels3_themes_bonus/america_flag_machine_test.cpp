#include "reels3_themes_bonus/america_flag/america_flag_payline_display.h"
#include "reels3_themes_bonus/america_flag/america_flag_payline_rules.h"
#include "reels3_themes_bonus/america_flag/america_flag_stacks.h"
#include "reels3_themes_bonus/america_flag/america_flag_symbol_entity_manager.h"
#include "reels3_themes_bonus/america_flag/america_flag_theme.h"
#include "reels3_themes_bonus/theme_machine_test.h"

#include <gtest/gtest.h>

#include <cmath>

namespace reels3::america_flag {
namespace {

class AmericaFlagMachineTest : public testsupport::ThemeMachineTest {
protected:
    void SetUp() override {
        ThemeMachineTest::SetUp();
        scene = sceneName;
        sceneType = 17;
        addAmericaFlagRoles();
        world.createRoot(SlotWinSymbolAnimation::rootName);
    }

    // The first won payline is shown as the win settles. A reel whose window is one stack pulses
    // only the copy on that payline's row; other paying tiles pulse whole. Counts the stacked reels
    // checked.
    int checkFirstPaylinePulse(const std::vector<std::vector<int>>& paylines) {
        auto animation = AmericaFlagWinSymbolAnimation::Instance();
        if (!animation || animation->resultHitLineIdx.empty()) return 0;
        const int line = animation->resultHitLineIdx.front();
        int stacked = 0;
        for (std::size_t reel = 0; reel < 3; ++reel) {
            const int row = paylines[std::size_t(line)][reel];
            const auto& tile = animation->resultTiles[reel][std::size_t(row)];
            if (!animation->symbolHitMatrixs[std::size_t(line)][reel] || !tile) continue;
            const auto& cells = animation->resultTiles[reel];
            const bool oneStack = cells[0] && cells[0] == cells[1] && cells[1] == cells[2];
            EXPECT_EQ(animation->allLineSeven[reel], oneStack);
            if (!oneStack) continue;
            ++stacked;
            for (int copy = 0; copy < 3; ++copy)
                EXPECT_EQ(bool(tile->otherImages[std::size_t(copy)]->material), copy == row)
                    << "reel " << reel << " row " << row << " copy " << copy;
        }
        return stacked;
    }

    // What a reel at rest shows, row by row, read from its tiles and where its container stands: a
    // centred rest shows tile 1 in the centre (a window-filling stack in every row), a ghost rest
    // tile 1 on top and tile 2 at the bottom.
    std::vector<int> shown(const SlotLine& line, int ghost) {
        const float y = line.tileRollRect->anchoredPosition().y;
        const int middle = line.tiles[1]->currentSymbolID;
        if (std::fabs(y) < 0.5f) {
            if (isStackEntry(middle) && stackForm(middle) == fillsWindow)
                return {stackSymbol(middle), stackSymbol(middle), stackSymbol(middle)};
            return {ghost, shownSymbol(middle), ghost};
        }
        EXPECT_NEAR(y, line.rollingStartY, 0.5f);
        return {shownSymbol(middle), ghost, shownSymbol(line.tiles[2]->currentSymbolID)};
    }
};

// Seeded spins mixed with quick stops, bet changes and auto spin: every round ends, the reels show
// what was scored, every scored cell is a plain symbol, and the coins add up.
TEST_F(AmericaFlagMachineTest, TheReelsShowWhatIsScoredOverManySpins) {
    startMachine();
    auto table = AmericaFlagSymbolEntityManager::Instance();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->payway_ordered.size(), table->payways.size());
    const int ghost = table->ghostIdx;
    std::int64_t paid = 0;
    int wins = 0, stacksShown = 0, linesShown = 0, stackPulses = 0;
    for (int spin = 0; spin < 2000; ++spin) {
        if (spin % 7 == 3) SlotBetInfo::betPerLine = spin % 2 ? 20 : 10;
        paid += SlotBetInfo::TotalBet();
        const std::int64_t before = player->Money();
        const std::int64_t creditedBefore = credited;
        machine->CurrentState()->Tap();
        if (spin % 3 == 1) {
            steps(spin % 5);
            machine->CurrentState()->Tap();
        }
        ASSERT_TRUE(settles()) << spin;
        const auto& result = machine->Settle().result;
        EXPECT_EQ(player->Money(), before - SlotBetInfo::TotalBet() + (credited - creditedBefore)) << spin;
        EXPECT_EQ(credited - creditedBefore, result.rewardMoney) << spin;
        wins += result.rewardMoney > 0;
        for (int r = 0; r < 3; ++r) {
            const auto& line = *machine->AllLines[static_cast<std::size_t>(r)];
            ASSERT_EQ(result.raw_outcome_matrix[static_cast<std::size_t>(r)], line.OutCome) << spin;
            for (int id : line.OutCome)
                ASSERT_FALSE(isStackEntry(id)) << spin;
            EXPECT_EQ(shown(line, ghost), line.OutCome) << "spin " << spin << " reel " << r;
            stacksShown += line.OutCome[0] == line.OutCome[2] && line.OutCome[0] != ghost;
        }
        // The won-payline display finds a tile under every paying cell.
        ResultCells cells{};
        for (std::size_t r = 0; r < 3; ++r) {
            const auto& line = *machine->AllLines[r];
            cells[r] = reelCells(line.LineResultList, result.raw_outcome_matrix[r][1], ghost);
            for (int row = 0; row < 3; ++row) {
                if (result.raw_outcome_matrix[r][static_cast<std::size_t>(row)] == ghost) continue;
                EXPECT_GE(cells[r][static_cast<std::size_t>(row)], 0) << "spin " << spin << " reel " << r;
            }
        }
        if (result.rewardMoney > 0) stackPulses += checkFirstPaylinePulse(table->paylines);
        const auto lines = hitLinesWithTiles(table->paylines, result.symbolHitMatrix, cells);
        int won = 0;
        for (const auto& hits : result.symbolHitMatrix)
            won += hits[0] || hits[1] || hits[2];
        EXPECT_EQ(static_cast<int>(lines.size()), won) << spin;
        linesShown += static_cast<int>(lines.size());
    }
    EXPECT_GT(wins, 200);
    EXPECT_GT(stacksShown, 100);
    EXPECT_GE(linesShown, wins);
    EXPECT_GT(stackPulses, 20);
    EXPECT_EQ(machine->totalBetThisSlot, paid);

    // Auto spin keeps playing until a long press during a roll ends it.
    machine->CurrentState()->LongTap();
    seconds(20);
    EXPECT_FALSE(idle());
    while (!(machine->CurrentState() == &machine->Spin() && machine->Spin().cameFrom(ProcessState::AutoSpin)))
        steps(1);
    machine->CurrentState()->LongTap();
    EXPECT_TRUE(settles());
}

} // namespace
} // namespace reels3::america_flag
