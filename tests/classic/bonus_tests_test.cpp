// The bonus tests of the simulation and of the older observers: which windows win a bonus, by scene
// type, and the level they set.
#include "classic/bets/bet_controller.h"
#include "classic/bonus/bonus_manager.h"
#include "classic/bonus/bonus_observers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace classic {
namespace {

constexpr int bonus = 9;

// A window of 3 rows by 5 reels holding the bonus symbol at the given cells, 1 elsewhere.
SymbolGrid window(std::initializer_list<std::pair<int, int>> cells) {
    SymbolGrid grid(3, 5);
    for (int row = 0; row < 3; ++row)
        for (int reel = 0; reel < 5; ++reel)
            grid.at(row, reel) = 1;
    for (auto [row, reel] : cells)
        grid.at(row, reel) = bonus;
    return grid;
}

std::vector<std::vector<std::string>> names(const SymbolGrid& grid) {
    std::vector<std::vector<std::string>> out(3, std::vector<std::string>(5));
    for (int row = 0; row < 3; ++row)
        for (int reel = 0; reel < 5; ++reel)
            out[std::size_t(row)][std::size_t(reel)] = grid.at(row, reel) == bonus ? "bonus" : "other";
    return out;
}

TEST(ClassicBonusTests, EachSceneTypeHasItsOwnRule) {
    // Four on the top line (line 1); the last line of the scan with three or more has three.
    const auto lateThree = window({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {2, 4}});
    const auto fiveOnALine = window({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
    const auto threeApart = window({{0, 0}, {2, 2}, {1, 4}});
    struct Case {
        int sceneType;
        SymbolGrid grid;
        bool won;
        int level;
    };
    const std::vector<Case> cases{
        {1, threeApart, true, -1},
        {3, window({{0, 0}, {2, 2}}), false, -1},
        {2, fiveOnALine, true, -1},
        {2, lateThree, false, -1},
        {5, lateThree, true, 0},
        {4, fiveOnALine, true, 0},
        {6, window({{0, 0}, {1, 1}}), false, -1},
        {7, fiveOnALine, false, -1},
        {9, fiveOnALine, false, -1},
    };
    for (const auto& c : cases) {
        BonusManager::BonusLevl(1);
        EXPECT_EQ(BonusManager::CheckPreviousResultHaveBonus(c.grid, c.sceneType), c.won)
            << "scene " << c.sceneType;
        // -1: the level stays as it was.
        EXPECT_EQ(BonusManager::BonusLevl(), c.level < 0 ? 1 : c.level) << "scene " << c.sceneType;
    }
}

TEST(ClassicBonusTests, ThePictureTestReadsPlayedLinesAndItsTestSwitchLowersTheBar) {
    BonusManager manager;
    const auto fourOnTheMiddle = names(window({{1, 0}, {1, 1}, {1, 2}, {1, 3}}));
    BetController::PlayedLines = 20;
    // Without a bonus picture's name nothing matches.
    BonusManager::BonusImgName.clear();
    EXPECT_FALSE(manager.CheckIfResultHaveBonus(fourOnTheMiddle, 1));
    BonusManager::BonusImgName = "bonus";
    EXPECT_TRUE(manager.CheckIfResultHaveBonus(fourOnTheMiddle, 1));
    EXPECT_EQ(BonusManager::BonusLevl(), 1);
    // Only the middle line played: its four decide, not a later line's three.
    BetController::PlayedLines = 1;
    EXPECT_TRUE(manager.CheckIfResultHaveBonus(fourOnTheMiddle, 5));
    EXPECT_EQ(BonusManager::BonusLevl(), 1);
    // No line played: no picture counts.
    BetController::PlayedLines = 0;
    EXPECT_FALSE(manager.CheckIfResultHaveBonus(fourOnTheMiddle, 1));
    BetController::PlayedLines = 2;
    EXPECT_FALSE(manager.CheckIfResultHaveBonus(names(window({{1, 0}})), 4));
    manager.TESTBONUS = true;
    EXPECT_TRUE(manager.CheckIfResultHaveBonus(names(window({{1, 0}})), 4));
    EXPECT_EQ(BonusManager::BonusLevl(), 0);
    BonusManager::BonusImgName.clear();
    BetController::PlayedLines = 0;
}

TEST(ClassicBonusTests, ObserversWinOnThreeScattersAndTheFactoryKnowsSeven) {
    for (int type = 0; type < 7; ++type) {
        auto observer = SlotObserverFactory::CreateObserver(type);
        ASSERT_TRUE(observer) << type;
        SlotResult result;
        result.scatterSymbolCount = 2;
        EXPECT_FALSE(observer->CheckResultBonus(result, true));
        result.scatterSymbolCount = 5;
        EXPECT_TRUE(observer->CheckResultBonus(result, true));
        EXPECT_EQ(BonusManager::BonusLevl(), 2);
    }
    EXPECT_EQ(SlotObserverFactory::CreateObserver(0)->slotID, "OceanWorld");
    EXPECT_EQ(SlotObserverFactory::CreateObserver(4)->slotID, "DragonLegend");
    EXPECT_FALSE(SlotObserverFactory::CreateObserver(7));
}

} // namespace
} // namespace classic
