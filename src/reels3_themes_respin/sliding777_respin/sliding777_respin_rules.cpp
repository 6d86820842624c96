/*
 * Works out when the middle reel is held for respins, what those respins are worth and how a chain
 * plays out. The odds enumerate the outer reels' windows, while playOutRespins draws them at
 * random; both slide the wilds before scoring. The expected chain win then goes into the machine's
 * feature odds. Configurations whose respins would always win are refused.
 */
#include "reels3_themes_respin/sliding777_respin/sliding777_respin_rules.h"

#include "reels3_themes_respin/held_respins.h"

#include "reels3/reel_outcome.h"
#include "reels3_themes_respin/sliding/sliding_odds.h"

#include <fmt/format.h>

#include <map>

namespace reels3::sliding777_respin {

bool triggersRespin(const sliding::Window& scored) {
    // Tests the window after its slides, since a slide can bring the respin symbol into the
    // centre.
    return scored.size() > 1 && scored[1].size() > 1 && scored[1][1] == respinSymbol;
}

namespace {

std::map<std::array<int, 3>, double> weightedWindows(const std::vector<int>& strip,
                                                     const std::vector<int>& weights) {
    std::map<std::array<int, 3>, double> out;
    // Stops that show the same three symbols are merged: weights 3 and 5 become one entry of 8,
    // which shortens the pairing later. Stops without weight are left out.
    for (std::size_t j = 0; j < strip.size() && j < weights.size(); ++j)
        if (weights[j] > 0) out[windowAt(strip, int(j))] += weights[j];
    return out;
}

} // namespace

RespinOdds respinOdds(const MachineConfig& config, int set, std::int64_t totalBet) {
    const auto index = std::size_t(config.setFor(set));
    const auto& strips = config.allWheels[index].base_wheel;
    const auto& weights = config.allMaps[index].base_map;
    const sliding::WindowScorer scorer(config);
    const auto left = weightedWindows(strips[0], weights[0]);
    const auto right = weightedWindows(strips[2], weights[2]);
    // The held reel shows the respin symbol between ghosts, as a slid reel does.
    const std::vector<int> held{config.ghostIdx, respinSymbol, config.ghostIdx};
    double total = 0, wins = 0, paid = 0;
    for (const auto& [a, wa] : left)
        for (const auto& [c, wc] : right) {
            sliding::Window window{{a.begin(), a.end()}, held, {c.begin(), c.end()}};
            window = sliding::applySlides(window, sliding::respinWildSlides(config.symbols, window), true,
                                          config.ghostIdx);
            const double win = scorer.pays(window, totalBet);
            // The outer reels stop independently, so their weights multiply: 2 and 3 give 6 of the
            // total.
            const double weight = wa * wc;
            total += weight;
            paid += weight * win;
            if (win > 0) wins += weight;
        }
    RespinOdds odds;
    // With no weighted pair the odds keep their defaults, avoiding a division by zero.
    if (total > 0) {
        odds.winShare = wins / total;
        odds.meanWin = paid / total;
    }
    return odds;
}

FeatureOdds slidesAndRespins(const MachineConfig& config, int set, std::int64_t totalBet) {
    FeatureOdds odds = sliding::slideOdds(config, &sliding::respinWildSlides, true);
    // The chain's value does not depend on the triggering window, so the costly enumeration runs
    // once and the callback captures the number.
    const double chain = respinOdds(config, set, totalBet).chainWin();
    // Replaces the slide-only trigger, because a respin symbol that lands in the centre starts the
    // feature without a slide. The scored window from slideOdds is kept.
    odds.triggers = [symbols = config.symbols, ghost = config.ghostIdx](const sliding::Window& window) {
        const auto plan = sliding::respinWildSlides(symbols, window);
        return sliding::anySlide(plan) || triggersRespin(sliding::applySlides(window, plan, true, ghost));
    };
    odds.meanWin = [symbols = config.symbols, ghost = config.ghostIdx, chain](const sliding::Window& window) {
        const auto plan = sliding::respinWildSlides(symbols, window);
        return triggersRespin(sliding::applySlides(window, plan, true, ghost)) ? chain : 0.0;
    };
    return odds;
}

engine::Result<void> checkRespins(const MachineConfig& config) {
    if (respinSymbol >= int(config.symbols.size())) return engine::failure("no respin symbol");
    // Another respin follows each win, so an uncapped chain with win share p averages 1 / (1 - p)
    // respins: 0.25 gives about 1.33, and 1 has no end.
    for (int set = 0; set < config.setCount(); ++set)
        if (respinOdds(config, set, 1000).winShare >= 1)
            return engine::failure(fmt::format("set {}: every respin wins, so the respins never end", set));
    return {};
}

std::int64_t playOutRespins(const MachineConfig& config, int set, sliding::Window scored,
                            std::int64_t totalBet, engine::Random& random) {
    const HeldMachine machine(config);
    std::int64_t won = 0;
    for (int respin = 0; respin < heldChainLimit; ++respin) {
        // Only the outer reels are redrawn; `scored[1]` carries the middle reel from one respin to
        // the next, so `scored` needs at least two reels on entry. Braces evaluate left to right,
        // which fixes the order of the random draws.
        sliding::Window window{machine.drawReel(set, 0, random), scored[1], machine.drawReel(set, 2, random)};
        scored = sliding::applySlides(window, sliding::respinWildSlides(config.symbols, window), true,
                                      config.ghostIdx);
        const std::int64_t win = machine.lineWin(scored, totalBet);
        won += win;
        // The first respin without a win ends the chain, and `heldChainLimit` bounds a long
        // winning run.
        if (win <= 0) break;
    }
    return won;
}

} // namespace reels3::sliding777_respin
