#pragma once

// Plays the slot and adds up bets and wins: by game kind, and by symbol and run length.
//
// A run is either random play (a number of base games, each followed by the free games it starts) or
// brute force (every stop combination of the base reels once, in odometer order with reel 1 turning
// fastest, and no free games). Each game bets `totalBet`.
//
// Two ways of scoring give the same statistics to the coin. `Scoring::lineByLine` follows the rules
// literally and scores every line with `lineWin`; it is the reference. `Scoring::table` looks lines up
// in a `LineWinTable`, and under brute force scores each row of reel 1 for all of its symbols at
// once, then plays reel 1's stops from those sums.

#include "devtools/slot_simulator/line_win_table.h"
#include "devtools/slot_simulator/random_generator.h"
#include "devtools/slot_simulator/slot_rules.h"

#include <array>
#include <cstdint>
#include <functional>

namespace SlotSimulation {

struct PlayOptions {
    std::int64_t games = 10'000'000;
    bool freeOff = false;
    bool wildsOff = false;
    bool bruteForce = false;
};

enum class Scoring { lineByLine, table };

// [count][symbol], as the pay table.
using SymbolTable = std::array<std::array<std::int64_t, symbolCount>, countRows>;

struct Statistics {
    std::int64_t wonMoney = 0;
    std::int64_t lostMoney = 0;
    std::int64_t baseMoney = 0;
    std::int64_t freeMoney = 0;
    std::int64_t baseMaxWin = 0;
    std::int64_t freeMaxWin = 0;
    std::int64_t totalNumberOfGames = 0;
    std::int64_t totalNumberOfFreeGames = 0;
    std::int64_t totalNumberOfFreeGameStarts = 0;
    std::int64_t totalNumberOfFreeGameRestarts = 0;
    // Games that won anything.
    std::int64_t baseGameHitRate = 0;
    std::int64_t freeGamesHitRate = 0;
    // Money and hits of every paying line and scatter, by run length and symbol; free-game money
    // includes the free-game multiplier.
    SymbolTable baseSymbolMoney{};
    SymbolTable baseGameSymbolsHitRate{};
    SymbolTable freeSymbolMoney{};
    SymbolTable freeGameSymbolsHitRate{};

    bool operator==(const Statistics&) const = default;
};

// The money counters just before a game is played.
struct Progress {
    std::int64_t game = 0;
    std::int64_t wonMoney = 0;
    std::int64_t lostMoney = 0;
    std::int64_t baseMoney = 0;
    std::int64_t freeMoney = 0;

    bool operator==(const Progress&) const = default;
};
using ProgressObserver = std::function<void(const Progress&)>;

// The strips a run plays on; the game's own unless a test brings smaller ones.
struct Machine {
    ReelSet baseReels = SlotSimulation::baseReels;
    ReelSet freeReels = SlotSimulation::freeReels;
};

class Simulator {
public:
    // Throws std::invalid_argument for a machine with an empty strip or a symbol out of range.
    Simulator(const PlayOptions& options, std::uint64_t seed, Scoring scoring = Scoring::table,
              const Machine& machine = {});

    // The games `run` plays: the option's number, or under brute force the base reels' combinations.
    std::int64_t gameCount() const;

    // Plays every game. With a step of 1 or more, `progress` hears the counters before every game whose
    // index is a multiple of it.
    void run(std::int64_t progressStep = 0, const ProgressObserver& progress = {});

    const Statistics& statistics() const { return statistics_; }

private:
    enum class GameKind { base, free };

    // The literal rules, one line at a time.
    void spin(const ReelSet& reels);
    void nextCombination();
    int linesWin(const View& view, GameKind kind);
    int scatterWin(const View& view, GameKind kind);
    void freeGamesSetup(GameKind kind);
    void singleFreeGame();
    void singleBaseGame();

    // The same games scored from the tables.
    struct SpinResult {
        int win = 0;
        int scatters = 0;
    };
    SpinResult tableSpin(const ReelStopCodes& codes, GameKind kind);
    void tableBaseGame();
    void runBruteForceFromTable(std::int64_t progressStep, const ProgressObserver& progress);

    void account(GameKind kind, int count, int symbol, std::int64_t win, std::int64_t hits = 1);
    void startOrAddFreeGames(int scatters, GameKind kind);

    PlayOptions options_;
    Scoring scoring_;
    Machine machine_;
    RandomGenerator prng;
    Statistics statistics_;

    View view{};
    std::array<std::uint32_t, reelCount> reelsStops{};
    int freeGamesMultiplier = 0;
    int freeGamesNumber = 0;

    const LineWinTable* table_ = nullptr;
    ReelStopCodes baseCodes_;
    ReelStopCodes freeCodes_;
};

} // namespace SlotSimulation
