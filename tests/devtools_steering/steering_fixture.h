#pragma once

#include "classic/bets/bet_controller.h"
#include "classic/config/symbol_manager.h"
#include "classic/stats/rtp_controller.h"
#include "devtools/steering/fake_slot_controller.h"
#include "devtools/steering/pre_spin_controller.h"
#include "frame/game_test.h"

namespace devtools::testing {

// A game world with the first classic machine's lines loaded into the steering, 20 lines at a bet
// of 15 a line, and the steering, staged views and running-return counters as in a fresh process.
class SteeringTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        FakeSlotController::reset();
        PreSpinController::reset();
        ASSERT_TRUE(classic::SymbolManager::Instance()->fetchSymbolDataForScene("magic paradise"));
        ASSERT_TRUE(PreSpinController::takeCurrentMachine());
        classic::BetController::StaticPlayedLines = 20;
        classic::BetController::StaticBetPerLine = 15;
        classic::RTPController::TOTALPLAY = 0;
        classic::RTPController::zeroSpinCount = 0;
        classic::RTPController::MaxZeroLimited = 4;
        classic::RTPController::probabilityIndex = 0;
        classic::RTPController::RecentRTP25Ratio = 0;
    }

    // The win of a grid given as rows top to bottom, scored as the steering scores its own.
    static std::int64_t winOf(const std::array<std::array<int, 5>, 3>& rows) {
        SteeringView grid{};
        for (std::size_t row = 0; row < 3; ++row)
            for (std::size_t reel = 0; reel < 5; ++reel)
                grid[reel][row] = rows[row][reel];
        return winOf(grid);
    }
    static std::int64_t winOf(const SteeringView& grid) {
        PreSpinController::view = grid;
        PreSpinController::checkWinPreviously();
        return PreSpinController::PreviousMoneyCanGet;
    }
};

} // namespace devtools::testing
