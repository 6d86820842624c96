/*
 * Plays simulated spins in bulk through PreSpinController and sums up what was staked and won.
 * SimulationForTimes repeats simulateSlot, which adds each spin to running totals, and reports
 * them as text lines. SimulateWithMoneyAndTimes instead plays one bankroll after another until it
 * no longer covers a spin and writes a row per player to a file. Both score with the lines
 * PreSpinController holds, so those have to be loaded beforehand.
 */
#include "devtools/steering/slot_simulation_controller.h"

#include "classic/bets/bet_controller.h"
#include "classic/bonus/bonus_manager.h"
#include "classic/stats/rtp_controller.h"
#include "devtools/steering/pre_spin_controller.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "frame/gui_debug.h"
#include "platform/services_bundle.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

namespace devtools {

namespace {

// A share as a percentage with two decimals; "n/a" of nothing.
std::string percent(std::int64_t part, std::int64_t whole) {
    if (whole == 0) return "n/a";
    return fmt::format("{:.2f} %", 100.0 * static_cast<double>(part) / static_cast<double>(whole));
}

} // namespace

std::vector<std::string> SlotSimulationController::ToggleSimulation() {
    return SimulationForTimes(10'000'000, PreSpinController::totalBet());
}

// The totals are not cleared here, so the report covers all spins since the last reset, while Win
// is that of the latest spin alone.
std::vector<std::string> SlotSimulationController::SimulationForTimes(std::int64_t times,
                                                                      std::int64_t betMoney) {
    for (std::int64_t spin = 0; spin < times; ++spin)
        simulateSlot(betMoney);
    std::vector<std::string> lines{
        fmt::format("Bet:{},Win:{},TotalBet:{},TotalWin:{},RTP:{},SimulateTimes:{}", betMoney,
                    PreSpinController::PreviousMoneyCanGet, SimulateLostMoney, SimulateWonMoney,
                    percent(SimulateWonMoney, SimulateLostMoney), SimulateTime),
        fmt::format("Bonus:{},Bonus%:{},MaxWin:{},Zero:{}", SimulateBonusTime,
                    percent(SimulateBonusTime, SimulateTime), MaxWin, zeroCount),
        fmt::format("Bigwin:{},Bigwin%:{},HuuuugeWin:{},Huuugewin%{}", bigWinCount,
                    percent(bigWinCount, SimulateTime), huuugeWinCount,
                    percent(huuugeWinCount, SimulateTime)),
    };
    for (const auto& line : lines)
        frame::GUIDebug::Log(line);
    return lines;
}

// betMoney is only the recorded stake; the win follows BetController's own bet, so the two must
// agree for the reported return to hold.
void SlotSimulationController::simulateSlot(std::int64_t betMoney) {
    ranN = engine::World::current().random().range(0, 1000);
    const int threshold = classic::RTPController::TOTALPLAY < 121 ? 660 : 400;
    // About a third of the spins are steered while TOTALPLAY is below 121, and about three fifths
    // from then on.
    if (ranN > threshold)
        PreSpinController::SpinReelPreviously();
    else
        PreSpinController::SimulateForOne();
    SimulateLostMoney += betMoney;
    // SimulateForOne draws without scoring, so this call is needed; after SpinReelPreviously it
    // scores the same grid again.
    PreSpinController::checkWinPreviously();
    if (PreSpinController::priviousBonusFlag) ++SimulateBonusTime;
    const std::int64_t win = PreSpinController::PreviousMoneyCanGet;
    SimulateWonMoney += win;
    ++SimulateTime;
    MaxWin = std::max(MaxWin, win);
    zeroCount += win == 0;
    // Both limits are exclusive and a huge win counts as big too: at a bet of 300, 2100 is not
    // big, 2101 is, and 9001 adds to both counts.
    bigWinCount += win > 7 * betMoney;
    huuugeWinCount += win > 30 * betMoney;
}

bool SlotSimulationController::SimulateWithMoneyAndTimes(std::int64_t StartMoney, int totalTimes) {
    using classic::BetController;
    using classic::RTPController;
    // Opened before any shared setting changes, so a failure here leaves nothing to put back.
    auto file = openResultFile("test2.txt");
    if (!file) return false;
    // The band draws run on the live machine's running-return counters; they are put back below.
    const int playsBefore = RTPController::TOTALPLAY;
    const int indexBefore = RTPController::probabilityIndex;
    const int zeroSpinsBefore = RTPController::zeroSpinCount;
    // Saved as well because FakeResultCheck can draw a new limit during the run.
    const int zeroLimitBefore = RTPController::MaxZeroLimited;
    const float recentRatioBefore = RTPController::RecentRTP25Ratio;
    const int linesBefore = BetController::StaticPlayedLines;
    const std::int64_t betBefore = BetController::StaticBetPerLine;
    BetController::StaticPlayedLines = 20;
    BetController::StaticBetPerLine = 15;
    // Taken after the two settings above, as it is computed from them: 20 lines at 15 make 300 per
    // spin.
    const std::int64_t spinCost = PreSpinController::totalBet();
    for (int player = 0; player < totalTimes; ++player) {
        std::int64_t money = StartMoney;
        std::int64_t totalWin = 0;
        int bonusCount = 0;
        int freeSpins = 0;
        int retriggers = 0;
        RTPController::probabilityIndex = 0;
        RTPController::TOTALPLAY = 0;
        // Free spins are played out even when the money no longer covers a paid spin.
        while (freeSpins > 0 || money >= spinCost) {
            if (freeSpins == 0) {
                ++RTPController::TOTALPLAY;
                PreSpinController::SimulateRandomly(false, "OceanWorld");
                const std::int64_t win = PreSpinController::PreviousMoneyCanGet;
                money += win - spinCost;
                totalWin += win;
                if (PreSpinController::priviousBonusFlag) {
                    freeSpins = 10 + 5 * classic::BonusManager::BonusLevl();
                    ++bonusCount;
                    retriggers = 0;
                }
            } else {
                PreSpinController::SimulateRandomly(true, "OceanWorld");
                const std::int64_t win = PreSpinController::PreviousMoneyCanGet;
                money += win;
                totalWin += win;
                // A retrigger adds four spins and does not use up its own, at most twice per
                // round. A round of 15 with two retriggers therefore runs 15 + 8 + 2 = 25 spins.
                if (PreSpinController::priviousBonusFlag && retriggers < 2) {
                    ++retriggers;
                    ++bonusCount;
                    freeSpins += 4;
                } else {
                    --freeSpins;
                }
            }
        }
        *file << fmt::format("{}\t{}\t{}\n", RTPController::TOTALPLAY, totalWin, bonusCount);
    }
    // A return added between the overrides and this point would leave the machine on the simulated
    // bet and counters.
    RTPController::TOTALPLAY = playsBefore;
    RTPController::probabilityIndex = indexBefore;
    RTPController::zeroSpinCount = zeroSpinsBefore;
    RTPController::MaxZeroLimited = zeroLimitBefore;
    RTPController::RecentRTP25Ratio = recentRatioBefore;
    BetController::StaticPlayedLines = linesBefore;
    BetController::StaticBetPerLine = betBefore;
    return finishResultFile(*file, "test2.txt");
}

// Flushing pushes buffered rows out, so a failed write shows in the stream state before success is
// reported.
bool SlotSimulationController::finishResultFile(std::ofstream& file, const std::string& name) {
    file.flush();
    if (file) return true;
    engine::Log::error("simulation: could not write {}", (outputFolder() / name).string());
    return false;
}

std::filesystem::path SlotSimulationController::outputFolder() {
    return platform::services().dataFolder / "simulation";
}

std::optional<std::ofstream> SlotSimulationController::openResultFile(const std::string& name) {
    const auto folder = outputFolder();
    std::error_code error;
    // The error code keeps this call from throwing on a file system failure; a folder that already
    // exists is not an error.
    std::filesystem::create_directories(folder, error);
    std::ofstream file(folder / name, std::ios::out | std::ios::trunc);
    if (error || !file) {
        engine::Log::error("simulation: cannot write {}{}", (folder / name).string(),
                           error ? ": " + error.message() : std::string());
        return std::nullopt;
    }
    return file;
}

void SlotSimulationController::reset() {
    SimulateWonMoney = SimulateLostMoney = MaxWin = SimulateTime = 0;
    zeroCount = bigWinCount = huuugeWinCount = SimulateBonusTime = 0;
    ranN = 0;
}

} // namespace devtools
