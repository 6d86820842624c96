/*
 * Computes and prints Markdown tables of odds, one table a machine and one row a reel set.
 * Three-reel machines are described by records whose callbacks supply what is special to a theme;
 * the writer reads the configuration once, asks the callback for the set's feature and hands both
 * to the enumeration. Classic machines take another path: exact figures from the strips, joined by
 * seeded play for what is not computed exactly. Failures travel as results up to the writers,
 * which print them in the sheet and return false.
 */
#include "devtools/par_sheet/par_sheet.h"

#include "classic/config/symbol_tables_reader.h"
#include "classic/rules/classic_odds.h"
#include "reels3_themes_bonus/america_flag/america_flag_stacks.h"
#include "reels3_themes_bonus/hot_seven/hot_seven_rules.h"
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_rules.h"
#include "reels3_themes_bonus/top_cash/top_cash_rules.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_rules.h"
#include "reels3_themes_respin/burning_rewind/burning_rewind_rules.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_rules.h"
#include "reels3_themes_respin/lucky_wild/lucky_wild_rules.h"
#include "reels3_themes_respin/sliding777_respin/sliding777_respin_rules.h"
#include "reels3_themes_respin/sliding_diamond/sliding_diamond_theme.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_rules.h"
#include "reels3_themes_respin/triple_double_pay_sliding/triple_double_pay_sliding_theme.h"

#include <fmt/format.h>

namespace devtools {

namespace {

// Takes a share, not a percentage: 0.0512 becomes "5.12 %".
std::string percent(double share) {
    return fmt::format("{:.2f} %", share * 100.0);
}

// A rate of 0.008 becomes "1 in 125"; the test for zero also keeps the division from running on a
// feature that does not occur.
std::string every(double rate) {
    return rate > 0 ? fmt::format("1 in {:.0f}", 1.0 / rate) : std::string("never");
}

} // namespace

// Builds the records without touching a machine file: the callbacks run later, once a file and its
// configuration are at hand. The order of the names is the order of the sheet, and each name must
// match the scene name under which the caller looks up the file.
std::vector<SheetMachine> sheetMachines() {
    std::vector<SheetMachine> machines;
    for (const char* name : {"AmericaFlag", "MerryChirsmas", "TopCash", "HotSeven", "TripleDoubleHeart",
                             "wildCannonFire", "SlidingDiamond", "SuperComboRespin", "BurningRewind",
                             "LuckyWild", "Sliding777Respin", "TripleDoublePaySliding"}) {
        SheetMachine machine;
        machine.sceneName = name;
        // The string view makes this a comparison of characters; two plain character pointers
        // would compare addresses. The flag is passed on when the configuration is read.
        machine.orderedPayways = std::string_view(name) == "AmericaFlag";
        machines.push_back(std::move(machine));
    }
    for (auto& machine : machines) {
        if (machine.sceneName == "AmericaFlag") {
            machine.stripShape = reels3::StripShape::StackedRuns;
            // A rule is made for each configuration because the ghost index comes from it. The
            // index is copied into the inner function, so the rule does not depend on the
            // configuration reference after this call returns.
            machine.windowRuleFor = [](const reels3::MachineConfig& config) -> reels3::ReelWindowRule {
                return [ghost = config.ghostIdx](const std::vector<int>& strip, int stop) {
                    return reels3::america_flag::stackedWindowAt(strip, stop, ghost);
                };
            };
        }
        if (machine.sceneName == "TripleDoubleHeart") {
            machine.featureName = "free spins, retriggers and scatter pays";
            machine.featureOfSet = [](const nlohmann::json& file, const reels3::MachineConfig& config,
                                      int set, std::int64_t totalBet) -> engine::Result<reels3::FeatureOdds> {
                namespace tdh = reels3::triple_double_heart;
                // The symbols are checked before the tables are read, so a file that fails both
                // reports the symbols. Either failure ends this set before any odds are computed.
                if (auto symbols = tdh::checkThemeSymbols(config); !symbols) return symbols.failure();
                auto tables = tdh::readFreeSpinTables(file);
                if (!tables) return tables.failure();
                return tdh::freeSpinOdds(config, *tables, set, totalBet);
            };
        }
        if (machine.sceneName == "SlidingDiamond") {
            machine.featureName = "nudges";
            machine.featureOfSet = [](const nlohmann::json&, const reels3::MachineConfig& config, int,
                                      std::int64_t) -> engine::Result<reels3::FeatureOdds> {
                // Only the configuration goes in, so the nudge feature is the same for every set
                // and every bet; the enumeration still combines it with each set in turn.
                return reels3::sliding_diamond::nudgeOdds(config);
            };
        }
        if (machine.sceneName == "TripleDoublePaySliding") {
            machine.featureName = "wild slides";
            machine.featureOfSet = [](const nlohmann::json&, const reels3::MachineConfig& config, int,
                                      std::int64_t) -> engine::Result<reels3::FeatureOdds> {
                // As with the nudges, neither the set nor the bet enters into the slide odds.
                return reels3::triple_double_pay_sliding::wildSlideOdds(config);
            };
        }
        if (machine.sceneName == "Sliding777Respin") {
            machine.featureName = "wild slides and respins";
            machine.featureOfSet = [](const nlohmann::json&, const reels3::MachineConfig& config, int set,
                                      std::int64_t totalBet) -> engine::Result<reels3::FeatureOdds> {
                // The check comes first so that a configuration it refuses gives a message in the
                // sheet instead of a return figure.
                if (auto respins = reels3::sliding777_respin::checkRespins(config); !respins)
                    return respins.failure();
                return reels3::sliding777_respin::slidesAndRespins(config, set, totalBet);
            };
        }
        if (machine.sceneName == "SuperComboRespin") {
            // Every winning paid spin starts a chain of up to five respins on the respin weights,
            // respin k paying k times its line win: the chain's mean worth.
            machine.featureName = "respin chain with a rising multiplier";
            machine.featureOfSet = [](const nlohmann::json& file, const reels3::MachineConfig& config,
                                      int set, std::int64_t totalBet) -> engine::Result<reels3::FeatureOdds> {
                namespace scr = reels3::super_combo_respin;
                // The maps are read against the configuration, and the chain then uses them for
                // the one set asked for; they are read again for each set, since the callback
                // keeps nothing between calls.
                auto maps = scr::readFreeSpinMaps(file, config);
                if (!maps) return maps.failure();
                return scr::chainOdds(config, *maps, set, totalBet);
            };
        }
        if (machine.sceneName == "LuckyWild") {
            // A win with one or two centre wilds holds those reels and respins the others for as
            // long as each respin wins that way: the chain's exact mean worth.
            machine.featureName = "wild respins";
            machine.featureOfSet = [](const nlohmann::json&, const reels3::MachineConfig& config, int set,
                                      std::int64_t totalBet) -> engine::Result<reels3::FeatureOdds> {
                namespace lw = reels3::lucky_wild;
                // The chain is worked out only for a configuration that passes the theme's own
                // rules, which come on top of the general check already made by the writer.
                if (auto checked = lw::checkThemeRules(config); !checked) return checked.failure();
                return lw::wildRespinOdds(config, set, totalBet);
            };
        }
        if (machine.sceneName == "MerryChirsmas") {
            // Each centre symbol carries a gift with the set's chance; the collector starts the gift
            // boxes and wheel once per trigger number of gifts, worth the mean box times the mean
            // wheel multiplier in total bets.
            machine.featureName = "gift collector, gift boxes and wheel";
            machine.featureOfSet = [](const nlohmann::json& file, const reels3::MachineConfig& config,
                                      int set, std::int64_t) {
                // The bet is left unnamed because the worth is counted in total bets, so it does
                // not change with the stake.
                return reels3::merry_chirsmas::collectorOdds(file, config, set);
            };
        }
        if (machine.sceneName == "TopCash") {
            // The bonus symbol in the centre of the third reel starts the cash bonus, worth what its
            // best play returns: the most a player can take home.
            machine.featureName = "amazing cash bonus, played for the most it can return";
            machine.featureOfSet = [](const nlohmann::json& file, const reels3::MachineConfig& config,
                                      int set, std::int64_t) {
                return reels3::top_cash::cashBonusOdds(file, config, set);
            };
        }
        if (machine.sceneName == reels3::burning_rewind::sceneName) {
            machine.featureName = "rewinds";
            machine.featureOfSet = [](const nlohmann::json& file, const reels3::MachineConfig& config,
                                      int set, std::int64_t totalBet) -> engine::Result<reels3::FeatureOdds> {
                namespace br = reels3::burning_rewind;
                if (auto symbols = br::checkThemeSymbols(config.symbols); !symbols) return symbols.failure();
                // The reader is told how many sets the configuration has, as the tables are later
                // used with the index of a set.
                auto tables = br::readRewindTables(file, config.setCount());
                if (!tables) return tables.failure();
                return br::featureOdds(config, *tables, set, totalBet);
            };
        }
        if (machine.sceneName == reels3::fire_cannon::sceneName) {
            machine.featureName = "cannon shells";
            machine.featureOfSet = [](const nlohmann::json& file, const reels3::MachineConfig& config, int,
                                      std::int64_t totalBet) -> engine::Result<reels3::FeatureOdds> {
                namespace fc = reels3::fire_cannon;
                if (auto symbols = fc::checkThemeSymbols(config.symbols); !symbols) return symbols.failure();
                // The counts come from the file alone, and the set index is ignored: every set
                // gets its shells from the same counts.
                auto counts = fc::readUpgradeNumber(file);
                if (!counts) return counts.failure();
                return fc::featureOdds(config, *counts, totalBet);
            };
        }
        // Everything below in this loop belongs to HotSeven alone. A block for another machine has
        // to stand above this line, or it is never reached.
        if (machine.sceneName != "HotSeven") continue;
        // The lucky wheel starts on three or more scatters anywhere in the window and pays its drawn
        // segment's multiple of the total bet: the mean over the set's weights.
        machine.featureName = "lucky wheel";
        machine.featureOfSet = [](const nlohmann::json& file, const reels3::MachineConfig& config, int set,
                                  std::int64_t) -> engine::Result<reels3::FeatureOdds> {
            namespace hot = reels3::hot_seven;
            auto wheel = hot::readLuckyWheel(file, config.setCount());
            if (!wheel) return wheel.failure();
            reels3::FeatureOdds odds;
            // The symbols are copied into the function because the enumeration calls it after this
            // callback has returned. It is asked about a whole window, as scatters count wherever
            // they stand.
            odds.triggers = [symbols = config.symbols](const std::vector<std::vector<int>>& window) {
                return hot::scatterCount(symbols, window) >= hot::luckyWheelTrigger;
            };
            // The set indexes both lists without a check here; the callers have already limited it
            // to the sets of the configuration. The mean is taken once, outside the function
            // below, because that function may be called for very many windows.
            const double mean = hot::meanMultiplier(wheel->multipliers[std::size_t(set)],
                                                    wheel->probabilities[std::size_t(set)]);
            // The window is ignored: three scatters and five start the same wheel, so each trigger
            // is worth the same mean.
            odds.meanWin = [mean](const std::vector<std::vector<int>>&) { return mean; };
            return odds;
        };
    }
    // The records are returned by value, and their callbacks hold no reference to anything local
    // to this function.
    return machines;
}

namespace {

// The machine's file read with its payway kind and checked for its strip layout.
engine::Result<reels3::MachineConfig> playableConfig(const SheetMachine& machine,
                                                     const nlohmann::json& file) {
    // The two prefixes tell the reader of the sheet which step failed: the file could not be
    // turned into a configuration, or the configuration does not suit the machine's strip shape.
    auto config = reels3::readMachineConfig(file, machine.orderedPayways);
    if (!config) return engine::failure("Not readable: " + config.error());
    if (auto checked = reels3::checkMachineConfig(*config, machine.stripShape); !checked)
        return engine::failure("Not playable: " + checked.error());
    return config;
}

// Works out one set from a configuration that is already checked. The set must be in range, since
// theme callbacks index their tables with it.
engine::Result<reels3::SetOdds> oddsOfSet(const SheetMachine& machine, const nlohmann::json& file,
                                          const reels3::MachineConfig& config, int set,
                                          std::int64_t totalBet) {
    // The record's fixed feature is the starting point, and a callback's result replaces it
    // entirely rather than adding to it. A machine with neither keeps whatever the record holds by
    // default.
    auto feature = machine.feature;
    if (machine.featureOfSet) {
        auto ofSet = machine.featureOfSet(file, config, set, totalBet);
        if (!ofSet) return ofSet.failure();
        feature = std::move(*ofSet);
    }
    // A machine without a window rule of its own passes an empty one.
    const reels3::ReelWindowRule windowRule = machine.windowRuleFor ? machine.windowRuleFor(config) : nullptr;
    return reels3::enumerateSet(config, set, totalBet, feature, windowRule);
}

} // namespace

// Gives the odds of a single set without writing anything. It reads and checks the file on every
// call, so a loop over all sets does better to read once and call the helper above, as the writer
// below does.
engine::Result<reels3::SetOdds> machineSetOdds(const SheetMachine& machine, const nlohmann::json& file,
                                               int set, std::int64_t totalBet) {
    auto config = playableConfig(machine, file);
    if (!config) return config.failure();
    // This has to come before the odds: a file with three sets accepts 0 to 2, and anything else
    // would reach the theme tables as a bad index.
    if (set < 0 || set >= config->setCount())
        return engine::failure(fmt::format("the file has no set {}", set));
    return oddsOfSet(machine, file, *config, set, totalBet);
}

bool writeMachineSheet(std::ostream& out, const SheetMachine& machine, const nlohmann::json& file,
                       std::int64_t totalBet) {
    // The heading goes out before the file is read, so that a failure message stands under the
    // machine's name.
    out << "## " << machine.sceneName << "\n\n";
    auto config = playableConfig(machine, file);
    if (!config) {
        out << config.error() << "\n\n";
        return false;
    }
    if (!machine.featureName.empty()) out << "Feature: " << machine.featureName << ".\n\n";
    out << "| Set | Return | Base | Feature | Hit rate | Feature rate | Std. dev. | Top win |\n"
           "|---|---|---|---|---|---|---|---|\n";
    for (int set = 0; set < config->setCount(); ++set) {
        const auto odds = oddsOfSet(machine, file, *config, set, totalBet);
        // The first failing set ends the table; the rows already written stay in the output, and
        // later sets are not tried. The false result makes the program exit with 1, though it
        // still goes on to the next machine.
        if (!odds) {
            out << "\nSet " << set << " not playable: " << odds.error() << "\n\n";
            return false;
        }
        // The total is the sum of the two parts beside it: a base of 0.62 and a feature of 0.31
        // print as 93.00 %. The parts are rounded separately, so the printed figures can differ
        // from the printed total by 0.01.
        out << fmt::format("| {} | {} | {} | {} | {} | {} | {:.2f} | {:.1f} x |\n", set,
                           percent(odds->baseReturn + odds->featureReturn), percent(odds->baseReturn),
                           percent(odds->featureReturn), percent(odds->hitRate), every(odds->featureRate),
                           odds->standardDeviation, odds->topWin);
    }
    out << "\n";
    return true;
}

// The last two machines have their free spins and respins played instead of computed. Spaces and
// capitals in the names matter, because the same text selects the file and is given to the table
// reader.
std::vector<ClassicSheetMachine> classicSheetMachines() {
    return {{"ocean world"},   {"magic paradise"},   {"pirate"},
            {"gems world"},    {"dragon legend"},    {"luxurious life"},
            {"PartyofFruits"}, {"leprechaun", true}, {"luckyandwinnie", true}};
}

// Joins up to three sources for one set: exact odds, played paid rounds and, where the machine
// asks for it, separately played features. The range is checked before the strips are taken by
// index, and the strips before anything is computed from them.
engine::Result<ClassicSetFigures> classicSetFigures(const ClassicSheetMachine& machine,
                                                    const nlohmann::json& file, int set, std::int64_t rounds,
                                                    std::int64_t featureRounds) {
    auto tables = classic::readSymbolTables(file, machine.sceneName);
    if (!tables) return tables.failure();
    if (set < 0 || std::size_t(set) >= tables->allWheels.size())
        return engine::failure(fmt::format("the file has no set {}", set));
    const auto& strips = tables->allWheels[std::size_t(set)];
    if (auto checked = classic::checkChosenSet(*tables, strips); !checked) return checked.failure();
    // The seeds depend only on the set, so set 3 uses 1003 here and 2003 for the features.
    // Repeating a run with the same file and round counts therefore gives the same figures, and
    // sets do not share a seed.
    ClassicSetFigures figures{classic::exactSetOdds(*tables, strips),
                              classic::simulateSet(*tables, strips, rounds, 1000 + std::uint64_t(set)),
                              std::nullopt};
    if (machine.simulatedFeatures)
        figures.features =
            classic::simulateFeatures(*tables, strips, featureRounds, 2000 + std::uint64_t(set));
    return figures;
}

bool writeClassicMachineSheet(std::ostream& out, const ClassicSheetMachine& machine,
                              const nlohmann::json& file, std::int64_t rounds, std::int64_t featureRounds) {
    out << "## " << machine.sceneName << "\n\n";
    // This reading serves to count the sets and to report an unreadable file once; each row below
    // reads the tables again for itself.
    auto tables = classic::readSymbolTables(file, machine.sceneName);
    if (!tables) {
        out << "Not playable: " << tables.error() << "\n\n";
        return false;
    }
    if (machine.simulatedFeatures)
        out << "Free spins and respins played over " << featureRounds
            << " seeded rounds a set; the return is the exact base game plus them, with their 95 % "
               "margin.\n\n";
    out << "| Set | Return | Base | Free spins | Respins | Pick bonus | Hit rate | Feature rate | Respin "
           "rate "
           "| Spins a bonus | Std. dev. | Top win | Played |\n"
           "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    // Unlike the three-reel writer, this one carries on after a bad set and remembers the failure
    // for its result.
    bool playable = true;
    for (int set = 0; std::size_t(set) < tables->allWheels.size(); ++set) {
        const auto figures = classicSetFigures(machine, file, set, rounds, featureRounds);
        if (!figures) {
            // The run of bars fills the other eleven columns with empty cells, so the row keeps
            // the table's width of thirteen.
            out << "| " << set << " | not playable: " << figures.error() << " ||||||||||||\n";
            playable = false;
            continue;
        }
        const auto& exact = figures->exact;
        const auto& played = figures->played;
        std::string total = percent(figures->totalReturn());
        // The margin is in percentage points, so a margin of 0.0042 on a return of 0.951 prints as
        // "95.10 % +- 0.42". Without played features the total is exact and has no margin.
        if (figures->features) total = fmt::format("{} +- {:.2f}", total, figures->returnMargin() * 100.0);
        const auto& features = figures->features;
        // Played features replace the exact free spin return and fill the respin columns; without
        // them respins show 0.00 % and "never". The base, pick bonus, feature rate and spins a
        // bonus stay exact in both cases, while the hit rate, deviation, top win and last column
        // come from the paid rounds. That last column lets a reader set the played return beside
        // the computed one.
        out << fmt::format(
            "| {} | {} | {} | {} | {} | {} | {} | {} | {} | {:.1f} | {:.2f} | {:.0f} x | {} +- {:.2f} |\n",
            set, total, percent(exact.baseReturn),
            percent(features ? features->freeSpinReturn : exact.freeSpinReturn),
            percent(features ? features->respinReturn : 0.0), percent(exact.pickBonusReturn),
            percent(played.hitRate), every(exact.featureRate), every(features ? features->respinRate : 0.0),
            exact.meanFreeSpins, played.standardDeviation, played.topWin, percent(played.meanReturn),
            played.margin() * 100.0);
    }
    out << "\n";
    return playable;
}

} // namespace devtools
