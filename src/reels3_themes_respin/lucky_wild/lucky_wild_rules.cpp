#include "reels3_themes_respin/lucky_wild/lucky_wild_rules.h"

#include "reels3_themes_respin/held_respins.h"
#include "reels3_themes_respin/respin_theme_support.h"

#include "reels3/caculate3x3_payline_win.h"
#include "reels3/gui_slot_result_handler.h"
#include "reels3/reel_outcome.h"

#include <fmt/format.h>

#include <map>
#include <memory>

namespace reels3::lucky_wild {

SpinTags heldReelsFor(const std::vector<SymbolEntity>& symbols, const std::vector<std::vector<int>>& window,
                      std::int64_t lineWin) {
    if (lineWin <= 0) return allSpin;
    SpinTags tags = allSpin;
    int wilds = 0;
    for (std::size_t reel = 0; reel < tags.size() && reel < window.size(); ++reel) {
        if (window[reel].size() < 2) continue;
        const auto* symbol = symbolOf(symbols, window[reel][1]);
        if (symbol && isPureWild(*symbol)) {
            tags[reel] = 0;
            ++wilds;
        }
    }
    return wilds == 1 || wilds == 2 ? tags : allSpin;
}

bool holdsAny(const SpinTags& tags) {
    return tags != allSpin;
}

int spinningReels(const SpinTags& tags) {
    int spinning = 0;
    for (int tag : tags)
        spinning += tag == 1;
    return spinning == 0 ? int(tags.size()) : spinning;
}

engine::Result<void> checkThemeRules(const MachineConfig& config) {
    auto isWild = [&](int id) {
        const auto* symbol = symbolOf(config.symbols, id);
        return symbol && symbol->type == "wild";
    };
    for (std::size_t p = 0; p < config.payways.size(); ++p) {
        const auto& payway = config.payways[p];
        if (payway.size() <= 2 && std::all_of(payway.begin(), payway.end(), isWild))
            return engine::failure(fmt::format("payway {} is met by held wilds alone", p));
    }
    for (std::size_t set = 0; set < config.allWheels.size() && set < config.allMaps.size(); ++set)
        for (std::size_t reel = 0; reel < reelCount; ++reel) {
            const auto& strip = config.allWheels[set].base_wheel[reel];
            const auto& weights = config.allMaps[set].base_map[reel];
            long long ghostWeight = 0;
            for (std::size_t j = 0; j < strip.size() && j < weights.size(); ++j)
                if (strip[j] == config.ghostIdx) ghostWeight += weights[j];
            if (ghostWeight <= 0)
                return engine::failure(fmt::format(
                    "set {} reel {}: no ghost stop has weight, so a respin chain may never end", set, reel));
        }
    return {};
}

namespace {

// The windows a reel can rest on with their summed weights.
using ReelWindows = std::vector<std::pair<std::vector<int>, double>>;

ReelWindows windowsOf(const std::vector<int>& strip, const std::vector<int>& weights) {
    std::map<std::vector<int>, double> byWindow;
    for (std::size_t j = 0; j < strip.size() && j < weights.size(); ++j)
        if (weights[j] > 0) {
            const auto w = windowAt(strip, int(j));
            byWindow[std::vector<int>(w.begin(), w.end())] += weights[j];
        }
    return {byWindow.begin(), byWindow.end()};
}

// The chain after a window that holds reels: each respin keeps the held reels' windows and draws
// the others. Its worth depends only on the held reels and what they show: V(h) = E[win] +
// sum over the patterns h' the respin holds of p(h') V(h'). A respin holds every reel held before
// (they keep their wilds), so apart from staying on h the chain only moves on to larger patterns,
// and V(h) = (E[win] + sum over h' != h of p(h') V(h')) / (1 - p(h)), with p(h) < 1 because every
// respin can lose on a ghost stop.
class ChainValues {
public:
    ChainValues(const MachineConfig& config, int set, std::int64_t totalBet)
        : config_(config), bet_(totalBet) {
        evaluator_.InitFrom(config);
        const auto index = std::size_t(config.setFor(set));
        for (std::size_t r = 0; r < reelCount; ++r) {
            reels_.push_back(
                windowsOf(config.allWheels[index].base_wheel[r], config.allMaps[index].base_map[r]));
            double total = 0;
            for (const auto& [window, weight] : reels_.back())
                total += weight;
            totals_.push_back(total);
        }
    }

    struct Moments {
        double mean = 0;
        double square = 0;
    };

    // The mean win, in total bets, of the respins that follow a settled window, and its mean square.
    Moments worth(const std::vector<std::vector<int>>& window) {
        const auto tags = heldReelsFor(config_.symbols, window, lineWin(window));
        if (!holdsAny(tags)) return {};
        return value(held(window, tags));
    }

private:
    using Held = std::vector<std::vector<int>>; // the window, with empty lists for spinning reels

    std::int64_t lineWin(const std::vector<std::vector<int>>& window) const {
        return evaluateWindow(evaluator_, config_.paylines, window, bet_, {}).rewardMoney;
    }

    static Held held(const std::vector<std::vector<int>>& window, const SpinTags& tags) {
        Held out(reelCount);
        for (std::size_t r = 0; r < reelCount; ++r)
            if (tags[r] == 0) out[r] = window[r];
        return out;
    }

    // Visits every respin outcome from a held pattern with its probability.
    template <class Visit>
    void forEachRespin(const Held& from, Visit&& visit) {
        std::vector<std::vector<int>> window(reelCount);
        auto recurse = [&](auto& self, std::size_t reel, double probability) -> void {
            if (reel == reelCount) {
                visit(window, probability);
                return;
            }
            if (!from[reel].empty()) {
                window[reel] = from[reel];
                self(self, reel + 1, probability);
                return;
            }
            for (const auto& [shown, weight] : reels_[reel]) {
                window[reel] = shown;
                self(self, reel + 1, probability * weight / totals_[reel]);
            }
        };
        recurse(recurse, 0, 1);
    }

    // The mean and mean square of a chain's win from a held pattern. With W the chain's win, w a
    // respin's and h' the pattern it holds: E[W] as above, and E[W^2] = E[w^2] + 2 E[w V(h')] +
    // E[S(h')], where S is the mean square from a pattern; staying on h gives the same fixed point.
    Moments value(const Held& from) {
        if (auto it = values_.find(from); it != values_.end()) return it->second;
        double meanWin = 0, meanSquareWin = 0, stay = 0, stayWin = 0;
        // Per pattern moved on to: its probability and its probability-weighted respin win.
        std::map<Held, std::pair<double, double>> next;
        forEachRespin(from, [&](const std::vector<std::vector<int>>& window, double probability) {
            const auto win = lineWin(window);
            const double inBets = double(win) / double(bet_);
            meanWin += probability * inBets;
            meanSquareWin += probability * inBets * inBets;
            const auto tags = heldReelsFor(config_.symbols, window, win);
            if (!holdsAny(tags)) return;
            auto to = held(window, tags);
            if (to == from) {
                stay += probability;
                stayWin += probability * inBets;
            } else {
                auto& [chance, chanceWin] = next[std::move(to)];
                chance += probability;
                chanceWin += probability * inBets;
            }
        });
        Moments moments;
        if (stay < 1) {
            double mean = meanWin, square = meanSquareWin;
            for (const auto& [to, chances] : next) {
                const auto after = value(to);
                mean += chances.first * after.mean;
                square += 2 * chances.second * after.mean + chances.first * after.square;
            }
            moments.mean = mean / (1 - stay);
            moments.square = (square + 2 * stayWin * moments.mean) / (1 - stay);
        }
        values_[from] = moments;
        return moments;
    }

    MachineConfig config_;
    std::int64_t bet_;
    Caculate3X3PaylineWin evaluator_;
    std::vector<ReelWindows> reels_;
    std::vector<double> totals_;
    std::map<Held, Moments> values_;
};

} // namespace

FeatureOdds wildRespinOdds(const MachineConfig& config, int set, std::int64_t totalBet) {
    auto values = std::make_shared<ChainValues>(config, set, totalBet);
    auto evaluator = std::make_shared<Caculate3X3PaylineWin>();
    evaluator->InitFrom(config);
    FeatureOdds odds;
    odds.triggers = [symbols = config.symbols, paylines = config.paylines, evaluator,
                     totalBet](const std::vector<std::vector<int>>& window) {
        const auto win = evaluateWindow(*evaluator, paylines, window, totalBet, {}).rewardMoney;
        return holdsAny(heldReelsFor(symbols, window, win));
    };
    odds.meanWin = [values](const std::vector<std::vector<int>>& window) {
        return values->worth(window).mean;
    };
    odds.meanSquareWin = [values](const std::vector<std::vector<int>>& window) {
        return values->worth(window).square;
    };
    return odds;
}

std::int64_t playOutRespins(const MachineConfig& config, int set, std::vector<std::vector<int>> window,
                            std::int64_t totalBet, engine::Random& random) {
    const HeldMachine machine(config);
    std::int64_t won = 0;
    for (int respin = 0; respin < heldChainLimit; ++respin) {
        const auto tags = heldReelsFor(config.symbols, window, machine.lineWin(window, totalBet));
        if (!holdsAny(tags)) break;
        for (int reel = 0; reel < int(reelCount); ++reel)
            if (tags[std::size_t(reel)] == 1) window[std::size_t(reel)] = machine.drawReel(set, reel, random);
        won += machine.lineWin(window, totalBet);
    }
    return won;
}

std::int64_t settleHeldRespins(std::string_view text, engine::Random& random) {
    const auto held = readHeldRespins(text);
    const auto machine = held ? heldMachine(sceneName) : std::nullopt;
    if (!machine) return -1;
    return playOutRespins(machine->config, held->set, held->window, held->totalBet, random);
}

} // namespace reels3::lucky_wild
