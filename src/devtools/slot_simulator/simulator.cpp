/*
 * Plays the slot and gathers its figures in statistics_, by one of three routes picked in run. The
 * literal rules spin a window and score it symbol by symbol; table play draws stops the same way
 * but adds up line codes and looks the wins up; brute force from the table sweeps the base
 * combinations a whole turn of reel 1 at a time. In the first two, a base game may set
 * freeGamesNumber and freeGamesMultiplier, and free games then follow until the number is back at
 * 0. The routes share account for their per-symbol tallies.
 */
#include "devtools/slot_simulator/simulator.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace SlotSimulation {

namespace {

// Runs inside the constructor's initialisers, before the stop codes are built from the strips. An
// empty strip would mean a remainder by zero in spin, and a symbol outside the range would index
// past the tables.
const ReelSet& checked(const ReelSet& reels) {
    for (const auto& strip : reels) {
        if (strip.empty()) throw std::invalid_argument("a reel strip is empty");
        for (int symbol : strip)
            if (symbol < 0 || symbol >= symbolCount)
                throw std::invalid_argument("a reel holds an unknown symbol");
    }
    return reels;
}

} // namespace

Simulator::Simulator(const PlayOptions& options, std::uint64_t seed, Scoring scoring, const Machine& machine)
    : options_(options), scoring_(scoring), machine_(machine), prng(seed),
      baseCodes_(checked(machine.baseReels)), freeCodes_(checked(machine.freeReels)) {
    // -1 is no symbol, so a view printed before the first spin can be told from a played one.
    // Table play never writes to the view, so there it stays this way.
    for (auto& reel : view)
        reel.fill(-1);
    if (scoring_ == Scoring::table) table_ = &LineWinTable::shared(options_.wildsOff);
}

std::int64_t Simulator::gameCount() const {
    // Brute force plays each combination once and ignores the games option; a negative option
    // counts as 0.
    return options_.bruteForce ? combinationCount(machine_.baseReels)
                               : std::max<std::int64_t>(options_.games, 0);
}

void Simulator::run(std::int64_t progressStep, const ProgressObserver& progress) {
    const bool reporting = progressStep >= 1 && progress;
    if (options_.bruteForce && scoring_ == Scoring::table) {
        runBruteForceFromTable(reporting ? progressStep : 0, progress);
        return;
    }
    reelsStops.fill(0);
    const std::int64_t games = gameCount();
    std::int64_t nextReport = 0;
    for (std::int64_t game = 0; game < games; ++game) {
        // A report comes before the game it names: with a step of 1000, the one at game 1000
        // covers games 0 to 999. The last game is not followed by a report.
        if (reporting && game == nextReport) {
            const Statistics& s = statistics_;
            progress({game, s.wonMoney, s.lostMoney, s.baseMoney, s.freeMoney});
            nextReport += progressStep;
        }
        ++statistics_.totalNumberOfGames;
        statistics_.lostMoney += totalBet;
        if (scoring_ == Scoring::table)
            tableBaseGame();
        else
            singleBaseGame();
    }
}

// `win` is the total over all `hits`, before the free-game multiplier, which is applied here.
// Callers must pass the unmultiplied amount, or the multiplier would count twice.
void Simulator::account(GameKind kind, int count, int symbol, std::int64_t win, std::int64_t hits) {
    if (kind == GameKind::free) {
        statistics_.freeSymbolMoney[count][symbol] += win * freeGamesMultiplier;
        statistics_.freeGameSymbolsHitRate[count][symbol] += hits;
    } else {
        statistics_.baseSymbolMoney[count][symbol] += win;
        statistics_.baseGameSymbolsHitRate[count][symbol] += hits;
    }
}

// A base game sets the number and a free game adds to it. The free game in play is still counted
// in freeGamesNumber, since the loops subtract it afterwards: a restart with 1 left makes award +
// 1, and the full award remains after the subtraction.
void Simulator::startOrAddFreeGames(int scatters, GameKind kind) {
    if (options_.bruteForce || options_.freeOff || scatters < 3) return;
    if (kind == GameKind::base) {
        freeGamesNumber = freeGamesAward;
        ++statistics_.totalNumberOfFreeGameStarts;
    } else {
        freeGamesNumber += freeGamesAward;
        ++statistics_.totalNumberOfFreeGameRestarts;
    }
    freeGamesMultiplier = freeGamesWinMultiplier;
}

// ---- The literal rules --------------------------------------------------------------------------

void Simulator::spin(const ReelSet& reels) {
    for (int reel = 0; reel < reelCount; ++reel) {
        const auto& strip = reels[reel];
        const auto length = static_cast<std::uint32_t>(strip.size());
        // Random play draws once per reel, reel 1 first, in the same order as tableSpin, so one
        // seed leads both scorings to the same stops.
        const std::uint32_t stop = options_.bruteForce ? reelsStops[reel] : prng.below(length);
        for (int row = 0; row < rowCount; ++row)
            view[reel][row] = strip[(stop + row) % length];
    }
}

// Counts like an odometer with reel 1 turning fastest: with strips of 30, stops 29, 4, 0, 0, 0
// become 0, 5, 0, 0, 0. After the last combination all stops are back at 0.
void Simulator::nextCombination() {
    ++reelsStops[0];
    for (int reel = 0; reel < reelCount; ++reel) {
        if (reelsStops[reel] < machine_.baseReels[reel].size()) break;
        reelsStops[reel] = 0;
        if (reel + 1 < reelCount) ++reelsStops[reel + 1];
    }
}

// Returns the win before any multiplier. Losing lines are kept out of the tallies, where they
// would count as hits.
int Simulator::linesWin(const View& shown, GameKind kind) {
    int win = 0;
    for (int line = 0; line < lineCount; ++line) {
        const LineWin scored = lineWin(lineOf(shown, line), options_.wildsOff);
        if (scored.win > 0) account(kind, scored.count, scored.symbol, scored.win);
        win += scored.win;
    }
    return win;
}

int Simulator::scatterWin(const View& shown, GameKind kind) {
    const int count = scatterCount(shown);
    // The namespace is spelled out because the member of the same name hides the free function.
    const int win = SlotSimulation::scatterWin(count);
    if (win > 0) account(kind, count, scatter, win);
    return win;
}

void Simulator::freeGamesSetup(GameKind kind) {
    startOrAddFreeGames(scatterCount(view), kind);
}

void Simulator::singleFreeGame() {
    if (options_.bruteForce || options_.freeOff) return;
    spin(machine_.freeReels);
    const std::int64_t win =
        static_cast<std::int64_t>(linesWin(view, GameKind::free) + scatterWin(view, GameKind::free)) *
        freeGamesMultiplier;
    statistics_.freeMoney += win;
    statistics_.wonMoney += win;
    statistics_.freeMaxWin = std::max(statistics_.freeMaxWin, win);
    if (win > 0) ++statistics_.freeGamesHitRate;
    freeGamesSetup(GameKind::free);
}

void Simulator::singleBaseGame() {
    spin(machine_.baseReels);
    // Steps on after the spin, so that the first game plays stop 0 on each reel.
    if (options_.bruteForce) nextCombination();
    const std::int64_t win = linesWin(view, GameKind::base) + scatterWin(view, GameKind::base);
    statistics_.baseMoney += win;
    statistics_.wonMoney += win;
    statistics_.baseMaxWin = std::max(statistics_.baseMaxWin, win);
    if (win > 0) ++statistics_.baseGameHitRate;
    freeGamesSetup(GameKind::base);
    while (freeGamesNumber > 0) {
        ++statistics_.totalNumberOfFreeGames;
        singleFreeGame();
        --freeGamesNumber;
    }
    freeGamesMultiplier = 1;
}

// ---- Random play from the table -----------------------------------------------------------------

Simulator::SpinResult Simulator::tableSpin(const ReelStopCodes& codes, GameKind kind) {
    std::array<const ReelStopCodes::Stop*, reelCount> stops{};
    for (int reel = 0; reel < reelCount; ++reel)
        stops[reel] = &codes.at(reel, prng.below(codes.stripLength(reel)));

    // Each reel's part has its own place in the code, so plain addition gives the full code
    // without building the window.
    std::array<std::uint32_t, lineCount> lineCodes{};
    int scatters = 0;
    for (const auto* stop : stops) {
        for (int line = 0; line < lineCount; ++line)
            lineCodes[line] += stop->lineCodes[line];
        scatters += stop->scatters;
    }

    // Most lines pay nothing: gather the paying ones first so that the tallies see only those.
    std::array<LineWinTable::Entry, lineCount> paying{};
    int payingCount = 0;
    int win = 0;
    for (std::uint32_t code : lineCodes) {
        const LineWinTable::Entry entry = (*table_)[code];
        // Each entry is written, but the index moves on only for a paying one, so a losing entry
        // is overwritten by the next. With wins 0, 5, 0, 20 the first two slots end as 5 and 20.
        paying[payingCount] = entry;
        payingCount += entry.win > 0 ? 1 : 0;
        win += entry.win;
    }
    for (int i = 0; i < payingCount; ++i)
        account(kind, paying[i].count, paying[i].symbol, paying[i].win);

    const int scatterPay = SlotSimulation::scatterWin(scatters);
    if (scatterPay > 0) account(kind, scatters, scatter, scatterPay);
    return {win + scatterPay, scatters};
}

void Simulator::tableBaseGame() {
    // Follows singleBaseGame step by step; a change to the rules in one needs the same change in
    // the other, or the two scorings drift apart for the same seed.
    const SpinResult base = tableSpin(baseCodes_, GameKind::base);
    statistics_.baseMoney += base.win;
    statistics_.wonMoney += base.win;
    statistics_.baseMaxWin = std::max<std::int64_t>(statistics_.baseMaxWin, base.win);
    if (base.win > 0) ++statistics_.baseGameHitRate;
    startOrAddFreeGames(base.scatters, GameKind::base);
    while (freeGamesNumber > 0) {
        ++statistics_.totalNumberOfFreeGames;
        const SpinResult free = tableSpin(freeCodes_, GameKind::free);
        const std::int64_t win = static_cast<std::int64_t>(free.win) * freeGamesMultiplier;
        statistics_.freeMoney += win;
        statistics_.wonMoney += win;
        statistics_.freeMaxWin = std::max(statistics_.freeMaxWin, win);
        if (win > 0) ++statistics_.freeGamesHitRate;
        startOrAddFreeGames(free.scatters, GameKind::free);
        --freeGamesNumber;
    }
    freeGamesMultiplier = 1;
}

// ---- Brute force from the table -----------------------------------------------------------------
//
// With reels 2 to 5 standing still, each line's win depends only on the symbol reel 1 puts on the
// line's row. Adding up, per row, the rows of the table for every line on that row gives the window's
// line win for any reel 1 as three look-ups. The per-symbol tallies are sums over lines, so it is
// enough to count how often each sequence on reels 2 to 5 occurs: over a turn of reel 1 every row
// sees each symbol as often as the strip holds it.

void Simulator::runBruteForceFromTable(std::int64_t progressStep, const ProgressObserver& progress) {
    const std::uint32_t firstLength = baseCodes_.stripLength(0);
    const auto& firstStrip = machine_.baseReels[0];

    // Reel 1's windows and scatters are worked out once, because each of its stops comes up again
    // for every combination of the other four reels.
    std::vector<std::array<std::uint8_t, rowCount>> firstWindows(firstLength);
    std::vector<std::uint8_t> firstScatters(firstLength);
    std::array<std::int64_t, symbolCount> firstSymbolStops{};
    std::array<std::int64_t, rowCount + 1> firstScatterStops{};
    for (std::uint32_t stop = 0; stop < firstLength; ++stop) {
        for (int row = 0; row < rowCount; ++row)
            firstWindows[stop][row] = static_cast<std::uint8_t>(firstStrip[(stop + row) % firstLength]);
        firstScatters[stop] = static_cast<std::uint8_t>(baseCodes_.at(0, stop).scatters);
        ++firstSymbolStops[firstStrip[stop]];
        ++firstScatterStops[firstScatters[stop]];
    }

    // The most scatters a window can show, plus one.
    constexpr int scatterSlots = reelCount * rowCount + 1;
    std::vector<std::int64_t> suffixUses(LineWinTable::suffixCount);
    std::array<std::int64_t, scatterSlots> scatterGames{};
    std::int64_t baseMoney = 0;
    std::int64_t hitGames = 0;
    int maxWin = 0;
    std::int64_t game = 0;
    std::int64_t nextReport = 0;
    std::array<std::uint32_t, reelCount> stops{};
    for (;;) {
        // Reel 1 is left out, so each sum is a multiple of 16, as winsByFirstSymbol requires.
        std::array<std::uint32_t, lineCount> suffixes{};
        int outerScatters = 0;
        for (int reel = 1; reel < reelCount; ++reel) {
            const ReelStopCodes::Stop& stop = baseCodes_.at(reel, stops[reel]);
            for (int line = 0; line < lineCount; ++line)
                suffixes[line] += stop.lineCodes[line];
            outerScatters += stop.scatters;
        }

        // The sums need more than 16 bits: a single table win may reach 65535, and several lines
        // can share a row.
        std::array<std::array<std::uint32_t, LineWinTable::firstReelStride>, rowCount> rowWins{};
        for (int line = 0; line < lineCount; ++line) {
            const std::uint16_t* wins = table_->winsByFirstSymbol(suffixes[line]);
            auto& sums = rowWins[lines[line][0]];
            for (std::uint32_t symbol = 0; symbol < LineWinTable::firstReelStride; ++symbol)
                sums[symbol] += wins[symbol];
            ++suffixUses[suffixes[line] / LineWinTable::firstReelStride];
        }

        std::array<int, rowCount + 1> scatterPays{};
        for (int first = 0; first <= rowCount; ++first) {
            // With 2 scatters on the other reels, the entries are the pays for 2, 3, 4 and 5. The
            // game counts grow by a whole turn at once, each by the number of reel 1 stops that
            // show that many scatters.
            scatterPays[first] = SlotSimulation::scatterWin(outerScatters + first);
            scatterGames[outerScatters + first] += firstScatterStops[first];
        }

        // Reel 1's stops are played from locals, so that the counters stay in registers; only a
        // turn that holds a progress point stops at each game to look.
        const auto winAt = [&](std::uint32_t stop) {
            const auto& window = firstWindows[stop];
            return static_cast<int>(rowWins[0][window[0]] + rowWins[1][window[1]] + rowWins[2][window[2]]) +
                   scatterPays[firstScatters[stop]];
        };
        std::int64_t turnMoney = 0;
        std::int64_t turnHits = 0;
        int turnMax = 0;
        // With `game` at 60 and 30 stops, this turn covers games 60 to 89, so a report due at 75
        // takes this branch and fires at stop 15. A step shorter than a turn can report several
        // times in one turn.
        if (progressStep > 0 && nextReport < game + firstLength) {
            for (std::uint32_t stop = 0; stop < firstLength; ++stop) {
                if (game + stop == nextReport) {
                    const std::int64_t money = baseMoney + turnMoney;
                    progress({nextReport, money, nextReport * totalBet, money, 0});
                    nextReport += progressStep;
                }
                const int win = winAt(stop);
                turnMoney += win;
                turnHits += win > 0 ? 1 : 0;
                turnMax = std::max(turnMax, win);
            }
        } else {
            for (std::uint32_t stop = 0; stop < firstLength; ++stop) {
                const int win = winAt(stop);
                turnMoney += win;
                turnHits += win > 0 ? 1 : 0;
                turnMax = std::max(turnMax, win);
            }
        }
        baseMoney += turnMoney;
        hitGames += turnHits;
        maxWin = std::max(maxWin, turnMax);
        game += firstLength;

        // Another odometer, over the outer reels: reel 2 moves fastest, a reel that reaches its
        // end returns to 0 and carries into the next, and a carry out of reel 5 ends the sweep.
        int reel = 1;
        while (reel < reelCount && ++stops[reel] == baseCodes_.stripLength(reel))
            stops[reel++] = 0;
        if (reel == reelCount) break;
    }

    for (std::uint32_t suffix = 0; suffix < LineWinTable::suffixCount; ++suffix) {
        if (suffixUses[suffix] == 0) continue;
        for (int first = 0; first < symbolCount; ++first) {
            // A sequence used 4 times with a first symbol found on 3 stops makes 12 hits; at a win
            // of 10, account gets 120 as money and 12 as hits.
            const std::int64_t lineHits = suffixUses[suffix] * firstSymbolStops[first];
            const LineWinTable::Entry entry = (*table_)[suffix * LineWinTable::firstReelStride + first];
            if (lineHits > 0 && entry.win > 0)
                account(GameKind::base, entry.count, entry.symbol, lineHits * entry.win, lineHits);
        }
    }
    // Scatters pay once per window rather than per line, so their tally comes from counted games.
    for (int count = 0; count < scatterSlots; ++count) {
        const int pay = SlotSimulation::scatterWin(count);
        if (scatterGames[count] > 0 && pay > 0)
            account(GameKind::base, count, scatter, scatterGames[count] * pay, scatterGames[count]);
    }

    // Money and hits were kept in locals during the sweep and arrive here in one go; the free-game
    // figures are not touched.
    Statistics& s = statistics_;
    s.totalNumberOfGames = game;
    s.lostMoney = game * totalBet;
    s.baseMoney = baseMoney;
    s.wonMoney = baseMoney;
    s.baseGameHitRate = hitGames;
    s.baseMaxWin = maxWin;
}

} // namespace SlotSimulation
