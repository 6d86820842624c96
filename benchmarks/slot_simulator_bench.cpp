// The console slot simulator: scoring every line with the rules against the lookup tables, for the
// full brute force over the base reels and for random play. Both produce the full report, per-symbol
// tallies included, and the brute-force runs check the published totals.

#include "devtools/slot_simulator/simulator.h"

#include <benchmark/benchmark.h>

#include <optional>

using namespace SlotSimulation;

namespace {

// The report of the last line-by-line run whose totals were right, kept for the table run to
// compare with. It stays empty if that run was filtered out or failed.
std::optional<Statistics> lineByLineBruteForce;

// Plays the whole brute force once per iteration, building the simulator included, then checks the
// last report outside the timed loop.
void bruteForce(benchmark::State& state, Scoring scoring) {
    PlayOptions options;
    options.bruteForce = true;
    Statistics statistics;
    for (auto _ : state) {
        Simulator simulator(options, 1, scoring);
        simulator.run();
        statistics = simulator.statistics();
        benchmark::DoNotOptimize(statistics);
    }
    // The totals hang together: 86,206,208 games at 20 each make the 1,724,124,160 lost, of which
    // about 61% is won back.
    if (statistics.totalNumberOfGames != 86'206'208 || statistics.lostMoney != 1'724'124'160 ||
        statistics.wonMoney != 1'051'963'800 || statistics.baseMaxWin != 22'310) {
        // A run marked as an error is left out of main.cpp's speed-up check, so wrong results
        // cannot earn a ratio.
        state.SkipWithError("the brute-force totals are wrong");
        return;
    }
    if (scoring == Scoring::lineByLine) lineByLineBruteForce = statistics;
    // Compares the reports as a whole, beyond the four totals above; without a line-by-line report
    // the check is passed over.
    if (scoring == Scoring::table && lineByLineBruteForce && !(*lineByLineBruteForce == statistics))
        state.SkipWithError("the table's report differs from line-by-line scoring");
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(statistics.totalNumberOfGames) *
                                                       static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

void randomPlay(benchmark::State& state, Scoring scoring) {
    PlayOptions options;
    options.games = state.range(0);
    // Seeds restart at 1 on each call and rise by one per iteration, so both scorings play the
    // same sequence of seeds.
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Simulator simulator(options, seed++, scoring);
        simulator.run();
        benchmark::DoNotOptimize(simulator.statistics());
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(options.games) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

void BM_SlotBruteForceLineByLine(benchmark::State& state) {
    bruteForce(state, Scoring::lineByLine);
}
void BM_SlotBruteForceFromTable(benchmark::State& state) {
    bruteForce(state, Scoring::table);
}
void BM_SlotRandomPlayLineByLine(benchmark::State& state) {
    randomPlay(state, Scoring::lineByLine);
}
void BM_SlotRandomPlayFromTable(benchmark::State& state) {
    randomPlay(state, Scoring::table);
}

} // namespace

// Registered ahead of the table run because benchmarks run in registration order by default, and
// that run needs this one's report. One iteration is already a full pass.
BENCHMARK(BM_SlotBruteForceLineByLine)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SlotBruteForceFromTable)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SlotRandomPlayLineByLine)->Unit(benchmark::kMillisecond)->Arg(1'000'000);
BENCHMARK(BM_SlotRandomPlayFromTable)->Unit(benchmark::kMillisecond)->Arg(1'000'000);
