#include "devtools/par_sheet/par_sheet.h"

#include "reels3_themes_bonus/america_flag/america_flag_stacks.h"
#include "reels3_themes_bonus/hot_seven/hot_seven_rules.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_rules.h"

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
                             "LuckyWild", "Sliding777Respin", "TripleDoublePaySliding"}) {
        SheetMachine machine;
        machine.sceneName = name;
        machine.orderedPayways = std::string_view(name) == "AmericaFlag";
        machines.push_back(std::move(machine));
    }
    for (auto& machine : machines) {
        if (machine.sceneName == "AmericaFlag") {
            machine.stripShape = reels3::StripShape::StackedRuns;
            machine.windowRuleFor = [](const reels3::MachineConfig& config) -> reels3::ReelWindowRule {
                return [ghost = config.ghostIdx](const std::vector<int>& strip, int stop) {
                    return reels3::america_flag::stackedWindowAt(strip, stop, ghost);
                };
            };
        }
        if (machine.sceneName == "TripleDoubleHeart") {
            machine.featureName = "free spins, retriggers and scatter pays";
            machine.featureOfFile = [](const nlohmann::json& file, const reels3::MachineConfig& config,
                                       int set,
                                       std::int64_t totalBet) -> engine::Result<reels3::FeatureOdds> {
                namespace tdh = reels3::triple_double_heart;
                if (auto symbols = tdh::checkThemeSymbols(config); !symbols) return symbols.failure();
                auto tables = tdh::readFreeSpinTables(file);
                if (!tables) return tables.failure();
                return tdh::freeSpinOdds(config, *tables, set, totalBet);
            };
        }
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
    if (auto checked = reels3::checkMachineConfig(*config, machine.stripShape); !checked) {
        out << "Not playable: " << checked.error() << "\n\n";
        return false;
    }
    if (!machine.featureName.empty()) out << "Feature: " << machine.featureName << ".\n\n";
    out << "| Set | Return | Base | Feature | Hit rate | Feature rate | Std. dev. | Top win |\n"
           "|---|---|---|---|---|---|---|---|\n";
    const reels3::ReelWindowRule windowRule =
        machine.windowRuleFor ? machine.windowRuleFor(*config) : nullptr;
    for (int set = 0; set < config->setCount(); ++set) {
        auto feature = machine.featureOfSet ? machine.featureOfSet(set) : machine.feature;
        if (machine.featureOfFile) {
            auto ofSet = machine.featureOfFile(file, *config, set, totalBet);
            if (!ofSet) {
                out << "\nSet " << set << " not playable: " << ofSet.error() << "\n\n";
                return false;
            }
            feature = std::move(*ofSet);
        }
        const auto odds = reels3::enumerateSet(*config, set, totalBet, feature, windowRule);
        out << fmt::format("| {} | {} | {} | {} | {} | {} | {:.2f} | {:.1f} x |\n", set,
                           percent(odds.baseReturn + odds.featureReturn), percent(odds.baseReturn),
                           percent(odds.featureReturn), percent(odds.hitRate), every(odds.featureRate),
                           odds.standardDeviation, odds.topWin);
    }
    out << "\n";
    return true;
}

} // namespace devtools
