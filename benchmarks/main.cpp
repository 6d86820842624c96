// Runs every benchmark, then compares the pairs that carry a budget: the draw-list renderer against
// the bare GLES loop drawing the same quads, and the slot simulator's table-driven brute force against
// scoring every line with the rules.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include <unistd.h>

namespace {

constexpr double rendererBudget = 1.3;
constexpr double slotBruteForceSpeedUp = 6.0;

// Prints as usual and keeps each benchmark's real time per iteration.
class BudgetReporter : public benchmark::ConsoleReporter {
public:
    BudgetReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None) {}

    std::map<std::string, double> realTime;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                realTime[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto bare = reporter.realTime.find("BM_BareGles");
    const auto ours = reporter.realTime.find("BM_Renderer");
    int code = 0;
    if (bare != reporter.realTime.end() && ours != reporter.realTime.end() && bare->second > 0) {
        const double ratio = ours->second / bare->second;
        std::printf("\nRenderer / bare GLES for the same 545 quads: %.2fx (budget %.1fx): %s\n", ratio,
                    rendererBudget, ratio <= rendererBudget ? "within budget" : "OVER BUDGET");
        if (ratio > rendererBudget) code = 2;
    }
    const auto lineByLine = reporter.realTime.find("BM_SlotBruteForceLineByLine");
    const auto table = reporter.realTime.find("BM_SlotBruteForceFromTable");
    if (lineByLine != reporter.realTime.end() && table != reporter.realTime.end() && table->second > 0) {
        const double speedUp = lineByLine->second / table->second;
        std::printf("\nSlot brute force, line by line / table: %.1fx (needs %.0fx): %s\n", speedUp,
                    slotBruteForceSpeedUp,
                    speedUp >= slotBruteForceSpeedUp ? "within budget" : "OVER BUDGET");
        if (speedUp < slotBruteForceSpeedUp) code = 2;
    }
    return code;
}
