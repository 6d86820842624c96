// The player model of the in-game simulation: one simulated player on the machine's own reels.
#include "classic/bets/bet_controller.h"
#include "classic/config/symbol_manager.h"
#include "classic/machine/slot_machine.h"
#include "classic/reels/line.h"
#include "classic/respin/after_spin_controller.h"
#include "classic/respin/respin_action_controller.h"
#include "classic/rules/slot_result_handler.h"
#include "classic/state/slot_state.h"
#include "classic_scenes/jackpot/all_jackpot_controller.h"
#include "classic_scenes/jackpot/jack_pot_manager.h"
#include "devtools/steering/slot_simulation_controller.h"
#include "devtools/steering/task_simulation.h"
#include "devtools/steering/test_bonus_pirate.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "frame/player_data.h"
#include "frame/ui_switch_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <sstream>

namespace devtools {

namespace {

using classic::BetController;
using classic::SlotResult;
using classic::SymbolGrid;

// The symbol manager must exist before any simulation call, as its instance is used without a
// check.
const classic::SymbolTables& tables() {
    return classic::SymbolManager::Instance()->tables;
}

// An id the tables do not know counts as not wild, and the check comes before the lookup.
bool isWild(int symbol) {
    return tables().hasSymbol(symbol) && tables().symbol(symbol).type == "wild";
}

SymbolGrid emptyTable() {
    return SymbolGrid(tables().windowHeight, tables().windowWidth);
}

// The state set here is what inFreeSpins reads, so it decides both how evaluate scores a grid and
// whether slotForNewWay carries wilds over.
void setState(classic::SlotState::gameState state) {
    if (auto holder = classic::SlotState::getInstance()) holder->state = state;
}

bool inFreeSpins() {
    auto holder = classic::SlotState::existing();
    return holder && holder->state == classic::SlotState::Bonus;
}

int sceneType() {
    auto switcher = frame::UISwitchManager::Instance();
    return switcher ? switcher->sceneType : 0;
}

// These counters are static and shared by all reels, so they are put back before each new set of
// reels is drawn.
void resetLineCounters() {
    classic::Line::BonusCnt = 0;
    classic::Line::BonusCnt2StartFrom = 5;
}

// Besides the grid, the score depends on the shared wildScatter table and the slot state; both
// must be set before the call.
SlotResult evaluate(const SymbolGrid& grid) {
    return classic::SlotResultHandler::Instance()->resultForTestArray(
        grid, BetController::StaticPlayedLines, BetController::StaticBetPerLine,
        SlotSimulationController::wildScatter, inFreeSpins());
}

// Fills one column of the grid. A reel flagged in wildIndicator shows symbol 0 in each row the
// window covers, but its window is still drawn. Rows past the end of the window keep their earlier
// value.
void drawReel(classic::slotMachine& machine, SymbolGrid& grid, int reel) {
    const auto window = machine.Lines[static_cast<std::size_t>(reel)]->UpdateResultForTest();
    for (int row = 0; row < grid.rows() && row < static_cast<int>(window.size()); ++row)
        grid.at(row, reel) = SlotSimulationController::wildIndicator[static_cast<std::size_t>(reel)] == 1
                                 ? 0
                                 : window[static_cast<std::size_t>(row)];
}

// The jackpot test of a spin: the payout when the machine's jackpot hits, else 0.
std::int64_t jackpotPayout(const engine::Ref<classic::JackPotManager>& jm) {
    // The order matters: wonIndex is read only after the hit check has answered true.
    if (!jm || !jm->MatchJoinCondition() || !jm->CheckShouldJackpotHitResult(true)) return 0;
    return jm->NumberOfJackPotMoneyToWinner(*jm->AllJackPots[static_cast<std::size_t>(jm->wonIndex)], true);
}

// Ends a respin sequence. Both parts outlive a spin, and a reel left flagged would stay forced in
// the next draw.
void clearRespin(classic::slotMachine& machine) {
    machine.reSpinOn = false;
    SlotSimulationController::wildIndicator = {};
}

// The wild-stack respins of scene type 8: while the decision holds, the stack's reel turns wild and
// the reels spin again. Returns the respins' wins; `freeSpins` collects the free spins they award.
std::int64_t wildStackRespins(classic::slotMachine& machine, int& freeSpins) {
    auto after = classic::AfterSpinController::Instance();
    std::int64_t win = 0;
    SlotResult respin;
    // The caller has already had a positive respin decision, so the body runs before asking again.
    // Flags add up: if the stack starts at reel 1 and then at reel 3, both are forced in the
    // second respin. An index outside 0 to 4 forces no further reel.
    do {
        if (after->wildStackStartIndex >= 0 && after->wildStackStartIndex < 5)
            SlotSimulationController::wildIndicator[static_cast<std::size_t>(after->wildStackStartIndex)] = 1;
        machine.reSpinOn = true;
        respin = SlotSimulationController::slotForNewWay(machine);
        win += respin.rewardMoney;
        freeSpins += respin.isHitFreeSpin ? respin.freeSpinNumbersOfTime : 0;
    } while (after->HaveReSpinForTest(respin));
    clearRespin(machine);
    return win;
}

// A line of 15 tab-separated symbol ids as a grid of 3 rows by 5 reels; none when it is not one.
std::optional<SymbolGrid> gridOfLine(const std::string& line) {
    SymbolGrid grid(3, 5);
    std::istringstream fields(line);
    int cell = 0;
    for (std::string field; std::getline(fields, field, '\t');) {
        // Empty fields are passed over, so a tab at the end of a line does no harm.
        if (field.empty()) continue;
        int value = 0;
        auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        // The whole field must be a number, so "12a" refuses the line, as does a sixteenth value
        // or an id missing from the tables.
        if (error != std::errc() || end != field.data() + field.size() || cell >= 15 ||
            !tables().hasSymbol(value))
            return std::nullopt;
        // Cells run row by row: cell 7 lands in row 1, reel 2.
        grid.at(cell / 5, cell % 5) = value;
        ++cell;
    }
    if (cell != 15) return std::nullopt;
    return grid;
}

} // namespace

std::optional<int> SlotSimulationController::simulateInFile(classic::slotMachine&) {
    const auto text = engine::resources(engine::World::current()).text("new_data_all");
    if (!text) {
        engine::Log::error("simulation: the grids \"new_data_all\" are missing");
        return std::nullopt;
    }
    auto file = openResultFile("test.txt");
    if (!file) return std::nullopt;
    std::vector<std::string> lines;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line, '\n');)
        lines.push_back(line);
    // The text ends with a line break, so its last line holds no grid.
    if (!text->empty() && text->back() != '\n' && !lines.empty()) lines.pop_back();
    int written = 0;
    for (const auto& line : lines) {
        const auto grid = gridOfLine(line);
        // A refused line leaves no row in the output and is not counted, so output rows can fall
        // behind the input lines.
        if (!grid) {
            engine::Log::warning("simulation: skipped a line of \"new_data_all\" that is no grid: {}", line);
            continue;
        }
        // Scored with an empty wild table, so marks left in wildScatter by earlier spins play no
        // part.
        const auto result = classic::SlotResultHandler::Instance()->resultForTestArray(
            *grid, BetController::StaticPlayedLines, 1, SymbolGrid(), inFreeSpins());
        // Paylines without an entry are written as 0, which keeps the number of columns equal in
        // every row.
        for (std::size_t k = 0; k < tables().paylines.size(); ++k)
            *file << (k < result.eachPaylineWinMoney.size() ? result.eachPaylineWinMoney[k] : 0) << '\t';
        *file << '\n';
        ++written;
    }
    if (!finishResultFile(*file, "test.txt")) return std::nullopt;
    return written;
}

bool SlotSimulationController::simulationLogResult(int times, classic::slotMachine& adhereMachine) {
    // VerboseSimulation counts on the same number, so the two never share a file name within a
    // process: run 3 on slot "pirate" writes "test_pirate3.txt". A run that fails to open its file
    // uses up a number too.
    ++testCnt;
    const auto fileName = fmt::format("test_{}{}.txt", adhereMachine.slotID, testCnt);
    auto file = openResultFile(fileName);
    if (!file) return false;
    const int reels = std::min<int>(5, static_cast<int>(adhereMachine.Lines.size()));
    for (int time = 0; time < times; ++time) {
        // All reels are drawn before anything is written, because the output goes row by row
        // across them. The array has five windows whatever the machine has, so a missing reel
        // gives zeros and a line keeps 15 values.
        std::array<std::vector<int>, 5> windows;
        for (int reel = 0; reel < reels; ++reel)
            windows[static_cast<std::size_t>(reel)] =
                adhereMachine.Lines[static_cast<std::size_t>(reel)]->UpdateResultForTest();
        for (std::size_t row = 0; row < 3; ++row)
            for (const auto& window : windows)
                *file << (row < window.size() ? window[row] : 0) << '\t';
        *file << '\n';
    }
    return finishResultFile(*file, fileName);
}

SlotResult SlotSimulationController::slotForNewWay(classic::slotMachine& adhereMachine) {
    resetLineCounters();
    const auto& policy = adhereMachine.respinPolicy;
    // Wilds carry over only in free spins, under a policy that asks for it, and with a previous
    // grid of the same size as the table, which the cell access below relies on. Otherwise the
    // table starts anew.
    if (inFreeSpins() && policy && policy->NeedCheckWildScatterTable() && lastResult &&
        wildScatter.rows() == lastResult->rows() && wildScatter.reels() == lastResult->reels()) {
        // Each wild of the previous grid raises its cell by one up to 3, so a cell that shows a
        // wild on every spin goes 1, 2, 3, 3.
        for (int row = 0; row < lastResult->rows(); ++row)
            for (int reel = 0; reel < lastResult->reels(); ++reel)
                if (isWild(lastResult->at(row, reel)))
                    wildScatter.at(row, reel) = std::min(wildScatter.at(row, reel) + 1, 3);
    } else {
        wildScatter = emptyTable();
    }
    SymbolGrid grid(tables().windowHeight, tables().windowWidth);
    for (int reel = 0; reel < 5 && reel < static_cast<int>(adhereMachine.Lines.size()); ++reel)
        drawReel(adhereMachine, grid, reel);
    // Stored after the table update above, which needs the grid of the spin before this one.
    lastResult = grid;
    return evaluate(grid);
}

// Reel 0 is drawn once and held, while the others are redrawn as long as a draw brings a wild to
// an unmarked cell. Only the final grid is scored, together with the marks gathered in
// wildScatter, which stay set on return.
SlotResult SlotSimulationController::slotForRespinLoop(classic::slotMachine& adhereMachine,
                                                       const SlotResult& last) {
    adhereMachine.reSpinOn = true;
    resetLineCounters();
    wildScatter = emptyTable();
    for (int reel = 1; reel < tables().windowWidth; ++reel)
        for (int row = 0; row < tables().windowHeight; ++row)
            if (isWild(last.IntResult.at(row, reel))) wildScatter.at(row, reel) = 1;
    SymbolGrid grid(tables().windowHeight, tables().windowWidth);
    const int reels = std::min<int>(5, static_cast<int>(adhereMachine.Lines.size()));
    for (int reel = 0; reel < reels; ++reel)
        drawReel(adhereMachine, grid, reel);
    // Each further round needs at least one newly marked cell, so the loop ends: with 3 rows and 5
    // reels, 12 cells can be marked, giving at most 12 redraws.
    while (respinRefresh(wildScatter, grid)) {
        resetLineCounters();
        for (int reel = 1; reel < reels; ++reel)
            drawReel(adhereMachine, grid, reel);
    }
    adhereMachine.reSpinOn = false;
    return evaluate(grid);
}

// Runs through the whole grid even after a first find, since all new wilds must be marked before
// the next draw replaces them.
bool SlotSimulationController::respinRefresh(SymbolGrid& wildTable, const SymbolGrid& result) {
    bool added = false;
    for (int reel = 1; reel < tables().windowWidth; ++reel)
        for (int row = 0; row < tables().windowHeight; ++row)
            if (isWild(result.at(row, reel)) && wildTable.at(row, reel) == 0) {
                wildTable.at(row, reel) = 1;
                added = true;
            }
    return added;
}

std::optional<std::int64_t> SlotSimulationController::VerboseSimulation(std::int64_t startMoney,
                                                                        int totalTimes,
                                                                        classic::slotMachine& adhereMachine) {
    // Base spins need the Normal state; in Bonus, slotForNewWay could carry wilds from one to the
    // next.
    setState(classic::SlotState::Normal);
    engine::Ref<classic::JackPotManager> jm;
    // Without a registry jm stays empty, and jackpotPayout then answers 0 for each spin.
    if (auto registry = classic::AllJackpotController::Instance())
        registry->haveJackpotInThisScene(adhereMachine.slotID, jm);
    ++testCnt;
    const auto fileName = fmt::format("test_{}{}.txt", adhereMachine.slotID, testCnt);
    auto file = openResultFile(fileName);
    if (!file) return std::nullopt;

    auto after = classic::AfterSpinController::Instance();
    TaskSimulation tasks;
    std::int64_t money = startMoney;
    float experience = 1.f;
    int level = 1;
    const std::int64_t totalBet = BetController::StaticBetPerLine * BetController::StaticPlayedLines;
    // Capped at the int maximum, as the conversion could otherwise change the value of a very
    // large bet.
    const int betForExperience =
        static_cast<int>(std::min<std::int64_t>(totalBet, std::numeric_limits<int>::max()));
    int freeSpinTriggers = 0;
    int respinSequences = 0;
    const int type = sceneType();

    // All totalTimes spins are played whatever the balance, which can fall below zero. Each writes
    // one row: the line wins, then scatter win, jackpot, respin win, free spin or pick win, and
    // bet per line. With 20 lines that makes 25 columns.
    for (int spin = 0; spin < totalTimes; ++spin) {
        std::string row;
        money -= totalBet;
        tasks.checkTask("spin", 1, money);
        experience += frame::PlayerData::EXForTotalBet(betForExperience);
        // At most one level is gained per spin, and the surplus is kept: 120 experience with 100
        // needed leaves 20. The coins follow the level being left, so leaving level 3 pays 1500.
        if (const float needed = frame::PlayerData::LevelupEXForLevel(level); experience >= needed) {
            tasks.checkTask("levelup", 1, money);
            money += std::int64_t{level} * 500;
            experience -= needed;
            ++level;
        }
        const SlotResult result = slotForNewWay(adhereMachine);
        for (int line = 0; line < BetController::StaticPlayedLines; ++line)
            row += fmt::format("{}\t", line < static_cast<int>(result.eachPaylineWinMoney.size())
                                           ? result.eachPaylineWinMoney[static_cast<std::size_t>(line)]
                                           : 0);
        row += fmt::format("{}\t", result.scatterWinMoney);
        const std::int64_t jackpot = jackpotPayout(jm);
        money += jackpot;
        row += fmt::format("{}\t", jackpot);
        money += result.rewardMoney;

        // The decision is asked once per base result, and the respin code then relies on what it
        // left in the controller. Scene types other than 8 and 9 count the sequence but write a
        // win of 0.
        if (after->HaveReSpinForTest(result)) {
            ++respinSequences;
            std::int64_t respinWin = 0;
            if (type == 9) {
                respinWin = slotForRespinLoop(adhereMachine, result).paylineWinMoney;
                // slotForRespinLoop leaves its marks in the shared table, so they are removed
                // here.
                wildScatter = emptyTable();
            } else if (type == 8) {
                // Free spins awarded during base game respins are collected but not played; only
                // the base result can start them below.
                int unused = 0;
                respinWin = wildStackRespins(adhereMachine, unused);
            }
            money += respinWin;
            row += fmt::format("{}\t", respinWin);
        } else {
            clearRespin(adhereMachine);
            row += "0\t";
        }
        if (result.isHitFiveOfKind) tasks.checkTask("kind", 1, money);
        if (result.isHitBigWin || result.isHitHuuugeWin) tasks.checkTask("bigwin", 1, money);

        if (result.isHitFreeSpin) {
            ++freeSpinTriggers;
            if (adhereMachine.slotID != "pirate") {
                int triggered = result.freeSpinNumbersOfTime;
                tasks.checkTask("freeSpin", triggered, money);
                setState(classic::SlotState::Bonus);
                // The table and the last grid are both cleared, so the first free spin does not
                // take over wilds from the base spin.
                wildScatter = emptyTable();
                lastResult.reset();
                int awarded = triggered;
                std::int64_t freeWin = 0;
                // The bound grows inside the loop, as retriggers and wild-stack respins add to
                // triggered.
                for (int freeSpin = 0; freeSpin < triggered; ++freeSpin) {
                    const SlotResult r = slotForNewWay(adhereMachine);
                    freeWin += r.rewardMoney;
                    // Jackpots go straight to the balance, so they are neither multiplied nor part
                    // of the free spin column.
                    money += jackpotPayout(jm);
                    if (!after->HaveReSpinForTest(r)) {
                        clearRespin(adhereMachine);
                    } else if (type == 8) {
                        // The new wild reels must be flagged before the first respin is drawn;
                        // wildStackRespins itself adds only the stack's start reel.
                        for (int reel : after->newWildIndexList)
                            if (reel >= 0 && reel < 5) wildIndicator[static_cast<std::size_t>(reel)] = 1;
                        freeWin += wildStackRespins(adhereMachine, triggered);
                    }
                    // The cap is tested before adding, so the last award counts in full: with a
                    // maximum of 20, an awarded count of 15 plus 10 gives 25, and later retriggers
                    // add nothing. Free spins from wild-stack respins bypass this count.
                    if (r.isHitFreeSpin && awarded < tables().MaxFreeSpinNumbersOfTime) {
                        awarded += r.freeSpinNumbersOfTime;
                        triggered += r.freeSpinNumbersOfTime;
                    }
                }
                // The multiplier of the triggering base spin applies to the whole sum: wins of 400
                // at a multiplier of 3 pay 1200.
                const std::int64_t bonusWin = freeWin * result.freeSpinMultiplier;
                money += bonusWin;
                row += fmt::format("{}\t", bonusWin);
                setState(classic::SlotState::Normal);
            } else {
                TestBonusPirate pick(result.scatterSymbolCount, totalBet);
                // TestForMoney adds the win to money itself, so the returned amount is only
                // written to the row.
                row += fmt::format("{}\t", pick.TestForMoney(money));
            }
        } else {
            row += "0\t";
        }
        row += fmt::format("{}\n", BetController::StaticBetPerLine);
        *file << row;
    }
    // The machine, the reel flags and the slot state outlive this run, so they are put back before
    // the file result is checked.
    clearRespin(adhereMachine);
    setState(classic::SlotState::Normal);
    if (!finishResultFile(*file, fileName)) return std::nullopt;
    engine::Log::info("{} totalFreeSpinCnt:{}", adhereMachine.slotID, freeSpinTriggers);
    engine::Log::info("{} totalReSpinCnt:{}", adhereMachine.slotID, respinSequences);
    engine::Log::info("{} leftMoney:{}", adhereMachine.slotID, money);
    return money;
}

} // namespace devtools
