#include "classic/rules/classic_round.h"

#include "classic/rules/pick_bonus.h"
#include "classic/rules/reel_draw.h"
#include "classic/rules/respin_rules.h"
#include "classic/rules/win_evaluation.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace classic {

namespace {

bool heldWildSet(const SpinData& set) {
    return set.kind == WheelKind::ReSpinWheel;
}
bool wildStackSet(const SpinData& set) {
    return set.kind == WheelKind::WildStreakReSpinWheel;
}

// The id whole wild reels show: the first wild symbol.
int wildId(const SymbolTables& tables) {
    for (const auto& symbol : tables.Symbols)
        if (symbol.isWild()) return symbol.id;
    return 0;
}

bool isWild(const SymbolTables& tables, int id) {
    return tables.hasSymbol(id) && tables.symbol(id).isWild();
}

// Redraws the reels `spins` names on the strips of the moment.
void respinReels(const SpinData& set, SymbolGrid& window, const std::array<bool, reelCount>& spins,
                 bool inFreeSpins, engine::Random& random) {
    for (int reel = 0; reel < reelCount; ++reel) {
        if (!spins[std::size_t(reel)]) continue;
        const auto& strip = stripFor(set, reel, inFreeSpins, true);
        const auto shown = reelWindow(strip, drawStop(strip, random), window.rows());
        for (int row = 0; row < window.rows(); ++row)
            window.at(row, reel) = shown[std::size_t(row)];
    }
}

void makeReelsWild(const SymbolTables& tables, SymbolGrid& window, const std::vector<int>& reels) {
    for (int reel : reels)
        if (reel >= 0 && reel < window.reels())
            for (int row = 0; row < window.rows(); ++row)
                window.at(row, reel) = wildId(tables);
}

struct Bet {
    int lines;
    std::int64_t perLine;
};

SlotResult score(const SymbolTables& tables, const SymbolGrid& window, Bet bet, bool freeSpin,
                 const SymbolGrid& held) {
    return resultForArray(tables, window, bet.lines, bet.perLine, freeSpin, held);
}

// A free spin's respins on the wild-stack machine, from the reels `wildReels` holds wild: each spins
// the other reels again, and the chain goes on while a respin's wins add a wild reel. Returns their win
// with the bonus's multiplier, growing `bonus.repeatTimes` on retriggers.
std::int64_t playFreeSpinRespins(const SymbolTables& tables, const SpinData& set, SymbolGrid& window,
                                 std::vector<int> wildReels, FreeSpinBonus& bonus, Bet bet,
                                 engine::Random& random) {
    std::int64_t won = 0;
    std::vector<int> newWildReels;
    SlotResult spin;
    do {
        std::array<bool, reelCount> spins{};
        for (int reel = 0; reel < reelCount; ++reel)
            spins[std::size_t(reel)] = std::ranges::find(wildReels, reel) == wildReels.end();
        respinReels(set, window, spins, true, random);
        makeReelsWild(tables, window, wildReels);
        spin = score(tables, window, bet, true, {});
        won += spin.rewardMoney * bonus.multiplier;
        bonus.retrigger(spin, tables.MaxFreeSpinNumbersOfTime);
    } while (addWinningWildReels(wildReels, newWildReels, spin, reelCount));
    return won;
}

// Plays the respins left of the chain `bonus` holds, then the free spins it has left, counting each
// into `bonus.played` and growing `bonus.repeatTimes` on retriggers; returns their win with the bonus's
// multiplier.
std::int64_t playFreeSpinsLeft(const SymbolTables& tables, const SpinData& set, FreeSpinBonus& bonus, Bet bet,
                               engine::Random& random) {
    std::int64_t won = 0;
    if (wildStackSet(set) && !bonus.wildReels.empty()) {
        // Every reel is drawn again or held wild before the respin's score.
        SymbolGrid window(tables.windowHeight, reelCount);
        won +=
            playFreeSpinRespins(tables, set, window, std::exchange(bonus.wildReels, {}), bonus, bet, random);
    }
    auto& held = bonus.held;
    while (bonus.played < bonus.repeatTimes) {
        auto window =
            windowForStops(set, drawStops(set, true, false, random), tables.windowHeight, true, false);
        if (!held.empty()) holdLandedWilds(tables, window, held, true);
        const auto spin = score(tables, window, bet, true, held);
        won += spin.rewardMoney * bonus.multiplier;
        bonus.retrigger(spin, tables.MaxFreeSpinNumbersOfTime);
        if (wildStackSet(set)) {
            std::vector<int> wildReels, newWildReels;
            if (addWinningWildReels(wildReels, newWildReels, spin, reelCount))
                won += playFreeSpinRespins(tables, set, window, std::move(wildReels), bonus, bet, random);
        }
        ++bonus.played;
    }
    return won;
}

// The free spins of one bonus, from the award of the result that won it.
void playFreeSpins(const SymbolTables& tables, const SpinData& set, const SlotResult& won, Bet bet,
                   engine::Random& random, RoundOutcome& outcome) {
    FreeSpinBonus bonus{won.freeSpinNumbersOfTime, 0, won.freeSpinMultiplier,
                        freeSpinHeldWilds(tables, set, {})};
    outcome.freeSpinWin += playFreeSpinsLeft(tables, set, bonus, bet, random);
    outcome.freeSpinsPlayed += bonus.played;
}

// The held-wild respins from the wilds `held` holds: every wild stays while reels 2 to 5 spin again as
// long as each spin adds one, then the first reel stops and the window is paid once. Returns its result.
SlotResult playHeldWildRespins(const SymbolTables& tables, const SpinData& set, SymbolGrid window,
                               SymbolGrid held, Bet bet, engine::Random& random, RoundOutcome& outcome) {
    constexpr std::array<bool, reelCount> reelsTwoToFive{false, true, true, true, true};
    do {
        respinReels(set, window, reelsTwoToFive, false, random);
        ++outcome.respins;
    } while (holdLandedWilds(tables, window, held, false));
    // The machine draws the first reel's stop as the chain starts, on the same respin strip. The draws
    // are independent and the machine keeps wilds off its first reel, so drawing it last plays the
    // same round.
    respinReels(set, window, {true, false, false, false, false}, false, random);
    holdLandedWilds(tables, window, held, false);
    auto last = score(tables, window, bet, false, held);
    outcome.respinWin += last.rewardMoney;
    return last;
}

// The wild-stack respins from a stack at reel `stack`: each holds one more reel wild and spins the
// reels to its left while the respins win. Returns the last respin's result.
SlotResult playWildStackRespins(const SymbolTables& tables, const SpinData& set, SymbolGrid window, int stack,
                                Bet bet, engine::Random& random, RoundOutcome& outcome) {
    SlotResult last;
    while (stack != noWildStack) {
        std::array<bool, reelCount> spins{};
        for (int reel = 0; reel < stack; ++reel)
            spins[std::size_t(reel)] = true;
        respinReels(set, window, spins, false, random);
        std::vector<int> wildReels;
        for (int reel = stack; reel < reelCount; ++reel)
            wildReels.push_back(reel);
        makeReelsWild(tables, window, wildReels);
        last = score(tables, window, bet, false, {});
        outcome.respinWin += last.rewardMoney;
        ++outcome.respins;
        stack = nextWildStack(stack, tables, last);
    }
    return last;
}

// The sticky-wild table of a paid spin: the held-wild machine holds its wilds once reels 2 to 5 all
// show one, and holds none otherwise.
SymbolGrid paidSpinHeldWilds(const SymbolTables& tables, const SpinData& set, const SymbolGrid& window) {
    if (!heldWildSet(set)) return {};
    int reelsWithWild = 0;
    for (int reel = 1; reel < reelCount; ++reel) {
        bool any = false;
        for (int row = 0; row < window.rows(); ++row)
            any = any || isWild(tables, window.at(row, reel));
        reelsWithWild += any;
    }
    if (reelsWithWild != reelCount - 1) return {};
    SymbolGrid held(window.rows(), reelCount);
    holdLandedWilds(tables, window, held, false);
    return held;
}

// The bonus the last result of a round wins: the pick bonus of a pick-bonus set, or the free spins.
void playWonBonus(const SymbolTables& tables, const SpinData& set, const SlotResult& decides, Bet bet,
                  engine::Random& random, RoundOutcome& outcome) {
    if (!decides.isHitFreeSpin) return;
    if (set.kind == WheelKind::PirateSpinWheel) {
        const int level = std::clamp(decides.scatterSymbolCount - 3, 0, 2);
        outcome.pickBonusWin =
            playPickBonus(&set.bonusDetail, std::int64_t{bet.lines} * bet.perLine, level, random);
    } else if (tables.freeSpinNum) {
        playFreeSpins(tables, set, decides, bet, random, outcome);
    }
}

} // namespace

SymbolGrid freeSpinHeldWilds(const SymbolTables& tables, const SpinData& set, SymbolGrid held) {
    if (!heldWildSet(set)) return {};
    if (held.rows() != tables.windowHeight || held.reels() != reelCount)
        return SymbolGrid(tables.windowHeight, reelCount);
    return held;
}

std::int64_t playRestOfFreeSpins(const SymbolTables& tables, const SpinData& set, FreeSpinBonus bonus,
                                 int playedLines, std::int64_t betPerLine, engine::Random& random) {
    bonus.held = freeSpinHeldWilds(tables, set, std::move(bonus.held));
    return playFreeSpinsLeft(tables, set, bonus, Bet{playedLines, betPerLine}, random);
}

int retriggeredRepeatTimes(int repeatTimes, int spinTimes, int maxFreeSpins) {
    return std::max(repeatTimes, std::min(repeatTimes + spinTimes, maxFreeSpins));
}

void FreeSpinBonus::retrigger(const SlotResult& spin, int maxFreeSpins) {
    if (spin.isHitFreeSpin)
        repeatTimes = retriggeredRepeatTimes(repeatTimes, spin.freeSpinNumbersOfTime, maxFreeSpins);
}

bool startsFeature(const SymbolTables& tables, const SpinData& set, const SymbolGrid& window) {
    SlotResult scatters;
    scatters.IntResult = window;
    CheckScatterWin(tables, window, int(tables.paylines.size()), 1, false, {}, scatters);
    if (scatters.isHitFreeSpin) return true;
    if (wildStackSet(set)) return nextWildStack(noWildStack, tables, scatters) != noWildStack;
    if (heldWildSet(set)) return wildsOnReelsTwoToFive(scatters);
    return false;
}

RoundOutcome playRoundFrom(const SymbolTables& tables, const SpinData& set, const SymbolGrid& window,
                           int playedLines, std::int64_t betPerLine, engine::Random& random) {
    const Bet bet{playedLines, betPerLine};
    RoundOutcome outcome;
    outcome.base = score(tables, window, bet, false, paidSpinHeldWilds(tables, set, window));
    // The result whose scatters decide the bonus: the paid spin's, or the last respin's.
    SlotResult decides = outcome.base;
    if (heldWildSet(set) && wildsOnReelsTwoToFive(outcome.base)) {
        SymbolGrid held(tables.windowHeight, reelCount);
        holdLandedWilds(tables, window, held, false);
        decides = playHeldWildRespins(tables, set, window, std::move(held), bet, random, outcome);
    } else if (wildStackSet(set)) {
        if (const int stack = nextWildStack(noWildStack, tables, outcome.base); stack != noWildStack)
            decides = playWildStackRespins(tables, set, window, stack, bet, random, outcome);
    }
    playWonBonus(tables, set, decides, bet, random, outcome);
    return outcome;
}

RoundOutcome playRestOfRespins(const SymbolTables& tables, const SpinData& set, const RespinChain& chain,
                               int playedLines, std::int64_t betPerLine, engine::Random& random) {
    const Bet bet{playedLines, betPerLine};
    RoundOutcome outcome;
    // Every reel is drawn again or held wild before the next score, so the window the chain stopped on
    // plays no part; it starts with no wild, so as to hold none the chain has not.
    SymbolGrid window(tables.windowHeight, reelCount);
    const auto plain =
        std::ranges::find_if(tables.Symbols, [](const Symbol& symbol) { return !symbol.isWild(); });
    if (plain != tables.Symbols.end())
        for (int row = 0; row < window.rows(); ++row)
            for (int reel = 0; reel < reelCount; ++reel)
                window.at(row, reel) = plain->id;
    SlotResult decides;
    if (heldWildSet(set) && chain.held.rows() == window.rows() && chain.held.reels() == reelCount)
        decides = playHeldWildRespins(tables, set, window, chain.held, bet, random, outcome);
    else if (wildStackSet(set))
        decides = playWildStackRespins(tables, set, window, chain.stack, bet, random, outcome);
    playWonBonus(tables, set, decides, bet, random, outcome);
    return outcome;
}

RoundOutcome playRound(const SymbolTables& tables, const SpinData& set, int playedLines,
                       std::int64_t betPerLine, engine::Random& random) {
    const auto window =
        windowForStops(set, drawStops(set, false, false, random), tables.windowHeight, false, false);
    return playRoundFrom(tables, set, window, playedLines, betPerLine, random);
}

} // namespace classic
