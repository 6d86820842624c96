#include "devtools/par_sheet/par_sheet.h"

#include "reels3_themes_bonus/hot_seven/hot_seven_rules.h"

#include <fmt/format.h>

namespace devtools {

namespace {

std::string percent(double share) {
    return fmt::format("{:.2f} %", share * 100.0);
}

std::string every(double rate) {
    return rate > 0 ? fmt::format("1 in {:.0f}", 1.0 / rate) : std::string("never");
}

} // namespace

std::vector<SheetMachine> sheetMachines(const nlohmann::json* HotSevenFile) {
    std::vector<SheetMachine> machines;
    for (const char* name : {"AmericaFlag", "MerryChirsmas", "TopCash", "HotSeven", "TripleDoubleHeart",
                             "wildCannonFire", "SlidingDiamond", "SuperComboRespin", "BurningRewind",
                             "LuckyWild", "Sliding777Respin", "TripleDoublePaySliding"})
        machines.push_back(SheetMachine{name, std::string_view(name) == "AmericaFlag", {}, {}, {}});
    for (auto& machine : machines) {
        if (machine.sceneName != "HotSeven" || !HotSevenFile) continue;
        // The lucky wheel starts on three or more scatters anywhere in the window and pays its drawn
        // segment's multiple of the total bet: the mean over the set's weights.
        auto config = reels3::readMachineConfig(*HotSevenFile);
        if (!config) continue;
        auto wheel = reels3::hot_seven::readLuckyWheel(*HotSevenFile, config->setCount());
        if (!wheel) continue;
        machine.featureName = "lucky wheel";
        machine.featureOfSet = [symbols = config->symbols, tables = *wheel](int set) {
            reels3::FeatureOdds odds;
            odds.triggers = [symbols](const std::vector<std::vector<int>>& window) {
                return reels3::hot_seven::scatterCount(symbols, window) >=
                       reels3::hot_seven::luckyWheelTrigger;
            };
            const double mean = reels3::hot_seven::meanMultiplier(tables.multipliers[std::size_t(set)],
                                                                  tables.probabilities[std::size_t(set)]);
            odds.meanWin = [mean](const std::vector<std::vector<int>>&) { return mean; };
            return odds;
        };
    }
    return machines;
}

bool writeMachineSheet(std::ostream& out, const SheetMachine& machine, const nlohmann::json& file,
                       std::int64_t totalBet) {
    out << "## " << machine.sceneName << "\n\n";
    auto config = reels3::readMachineConfig(file, machine.orderedPayways);
    if (!config) {
        out << "Not readable: " << config.error() << "\n\n";
        return false;
    }
    if (auto checked = reels3::checkMachineConfig(*config); !checked) {
        out << "Not playable: " << checked.error() << "\n\n";
        return false;
    }
    if (!machine.featureName.empty()) out << "Feature: " << machine.featureName << ".\n\n";
    out << "| Set | Return | Base | Feature | Hit rate | Feature rate | Std. dev. | Top win |\n"
           "|---|---|---|---|---|---|---|---|\n";
    for (int set = 0; set < config->setCount(); ++set) {
        const auto odds = reels3::enumerateSet(
            *config, set, totalBet, machine.featureOfSet ? machine.featureOfSet(set) : machine.feature);
        out << fmt::format("| {} | {} | {} | {} | {} | {} | {:.2f} | {:.1f} x |\n", set,
                           percent(odds.baseReturn + odds.featureReturn), percent(odds.baseReturn),
                           percent(odds.featureReturn), percent(odds.hitRate), every(odds.featureRate),
                           odds.standardDeviation, odds.topWin);
    }
    out << "\n";
    return true;
}

} // namespace devtools
