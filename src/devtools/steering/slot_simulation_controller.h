#pragma once

#include "classic/rules/slot_result.h"
#include "classic/rules/symbol_grid.h"
#include "engine/scene/component.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace classic {
class slotMachine;
class JackPotManager;
} // namespace classic

namespace devtools {

// Measures the classic machine from inside the running game, for developers: plays many grids of
// the outcome steering without animation and adds up bets and wins. It changes no player data; the
// counters are its own and add up over every run of the process.
class SlotSimulationController : public engine::Component {
public:
    static inline std::int64_t SimulateWonMoney = 0;
    static inline std::int64_t SimulateLostMoney = 0;
    static inline std::int64_t MaxWin = 0;
    static inline std::int64_t SimulateTime = 0;
    static inline std::int64_t zeroCount = 0;
    static inline std::int64_t bigWinCount = 0;
    static inline std::int64_t huuugeWinCount = 0;
    static inline int ranN = 0;
    static inline std::int64_t SimulateBonusTime = 0;

    // Ten million quick spins at the machine's current total bet; returns the summary lines.
    static std::vector<std::string> ToggleSimulation();
    // `times` quick spins at that total bet, then the three summary lines (also sent to the debug log).
    static std::vector<std::string> SimulationForTimes(std::int64_t times, std::int64_t betMoney);
    // One quick spin: a steered spin or a plain strip draw, scored and counted.
    static void simulateSlot(std::int64_t betMoney);

    // Plays `totalTimes` simulated players from `StartMoney` coins on band-targeted grids, 20 lines
    // at 15 a line, and writes a row per player (paid spins, total win, bonuses) to "test2.txt" in the
    // output folder. The live running-return counters and the bet are put back afterwards. False,
    // with an error in the log, when the file cannot be written.
    static bool SimulateWithMoneyAndTimes(std::int64_t StartMoney, int totalTimes);

    // Where the result files go: "simulation" in the data folder.
    static std::filesystem::path outputFolder();
    // Opens a result file afresh in the output folder, creating the folder; none, with an error in
    // the log, when that fails.
    static std::optional<std::ofstream> openResultFile(const std::string& name);

    // Player model: one simulated player from `startMoney` coins through `totalTimes` base spins on
    // the machine's own reels and evaluator, with experience and level-up coins, three simulated
    // daily tasks, the jackpot, respins, free spins and the pick bonus. Writes a row per base spin to
    // "test_<slot id><run>.txt" in the output folder (written afresh) and returns the coins left;
    // none, with an error in the log, when the file cannot be written.
    static std::optional<std::int64_t> VerboseSimulation(std::int64_t startMoney, int totalTimes,
                                                         classic::slotMachine& adhereMachine);
    // One spin of the machine's reels, scored as the machine scores.
    static classic::SlotResult slotForNewWay(classic::slotMachine& adhereMachine);
    // A sticky-wild respin sequence after `lastResult`.
    static classic::SlotResult slotForRespinLoop(classic::slotMachine& adhereMachine,
                                                 const classic::SlotResult& lastResult);
    // Marks the wilds of reels 2 to 5 of `result` that the table lacks; true when it marked any.
    static bool respinRefresh(classic::SymbolGrid& wildTable, const classic::SymbolGrid& result);

    // Scores every grid of the text resource "new_data_all" (a line of 15 tab-separated symbol ids a
    // grid, row by row; the last line is not a grid) at one coin a line and writes the win of each
    // of the machine's paylines, a line a grid, to "test.txt". The number of grids written, or none
    // when the resource is missing or the file cannot be written.
    static std::optional<int> simulateInFile(classic::slotMachine& adhereMachine);
    // Writes `times` fresh windows of the machine's reels, the 15 symbols row by row, to
    // "test_<slot id><run>.txt". False when the file cannot be written.
    static bool simulationLogResult(int times, classic::slotMachine& adhereMachine);

    static inline std::array<int, 5> wildIndicator{};
    static inline classic::SymbolGrid wildScatter;
    static inline std::optional<classic::SymbolGrid> lastResult;
    static inline int testCnt = 0;

    // Flushes a result file; false, with an error in the log, when not everything reached it.
    static bool finishResultFile(std::ofstream& file, const std::string& name);

    // Zeroes the counters, as at the start of a process.
    static void reset();
};

} // namespace devtools
