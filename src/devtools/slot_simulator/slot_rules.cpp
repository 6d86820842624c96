/*
 * Holds the slot's fixed tables and the functions that score against them. lineOf cuts a window
 * into the five symbols of one line, lineWin prices that line, and scatterCount looks at the whole
 * window to give the count that scatterWin prices. Symbols and counts serve directly as table
 * indexes, so symbols must lie within 0 to 12.
 */
#include "devtools/slot_simulator/slot_rules.h"

namespace SlotSimulation {

namespace {

// A strip's size is written out and must follow its contents: a size left too large fills the tail
// with 0, which is a real symbol.
constexpr std::array<int, 44> baseReel1{0, 4, 11, 1, 3, 2, 5, 9, 0, 4, 2, 7, 8, 0, 5,  2, 6, 10, 0, 5, 1, 3,
                                        9, 4, 2,  7, 8, 0, 5, 2, 6, 9, 0, 5, 2, 4, 10, 0, 5, 1,  7, 9, 2, 5};
constexpr std::array<int, 44> baseReel2{4, 1, 11, 2, 7, 0, 9, 5,  1, 3, 8, 4, 2, 6, 12, 4, 0, 3, 1, 8, 4, 2,
                                        6, 0, 10, 4, 1, 3, 2, 12, 4, 0, 7, 1, 8, 2, 4,  0, 9, 1, 6, 2, 8, 0};
constexpr std::array<int, 44> baseReel3{1,  7, 11, 5,  1, 7, 8, 6, 0,  3, 12, 4, 1, 6, 9,
                                        5,  2, 7,  10, 1, 3, 2, 8, 1,  3, 0,  9, 5, 1, 3,
                                        10, 6, 0,  3,  8, 7, 1, 6, 12, 3, 2,  5, 9, 3};
constexpr std::array<int, 44> baseReel4{5, 2, 11, 3,  0, 6, 1,  5, 12, 2,  4, 0, 10, 3, 1,
                                        7, 3, 2,  11, 5, 4, 6,  0, 5,  12, 1, 3, 7,  2, 4,
                                        8, 0, 3,  6,  1, 4, 12, 2, 5,  7,  0, 4, 9,  1};
constexpr std::array<int, 23> baseReel5{7, 0, 11, 4, 6, 1, 9, 5,  10, 2, 7, 3,
                                        8, 0, 4,  9, 1, 6, 5, 10, 2,  8, 3};

constexpr std::array<int, 43> freeReel1{2, 4, 11, 0, 3, 7, 1, 4, 8, 2, 5,  6, 0, 5, 9, 1, 3, 7, 2, 4, 10, 0,
                                        3, 1, 8,  4, 2, 5, 6, 0, 4, 1, 10, 5, 2, 3, 7, 0, 5, 9, 1, 3, 6};
constexpr std::array<int, 31> freeReel2{4, 2, 11, 0, 5, 2, 12, 1,  7, 0, 9, 2, 3,  0, 12, 2,
                                        4, 0, 5,  8, 2, 6, 0,  12, 2, 7, 1, 3, 10, 6, 0};
constexpr std::array<int, 31> freeReel3{1, 4,  11, 2, 7,  8, 1, 5, 12, 0, 3, 9, 1,  7, 8, 1,
                                        5, 12, 2,  6, 10, 1, 4, 9, 3,  1, 8, 0, 12, 6, 9};
constexpr std::array<int, 22> freeReel4{6, 4, 11, 2, 7, 3, 9, 1, 6, 5, 12, 0, 4, 10, 2, 3, 8, 1, 7, 5, 12, 0};
constexpr std::array<int, 24> freeReel5{3, 4, 11, 0, 6, 5, 3, 8, 1,  7, 4, 9,
                                        2, 5, 10, 0, 3, 8, 1, 4, 10, 2, 5, 9};

} // namespace

const std::array<std::string_view, symbolCount> symbolsNames{
    "SHIRT   ", "SPEAKER ", "MIC     ", "AIRPLANE", "MONEY   ", "MAGAZINE", "DRUM    ",
    "BASS    ", "SOLO    ", "VOCAL   ", "POSTER  ", "WILD    ", "SCATTER ",
};

const std::array<std::array<int, symbolCount>, countRows> paytable{{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 10, 2},
    {5, 5, 5, 10, 10, 10, 15, 15, 25, 25, 50, 250, 5},
    {25, 25, 25, 50, 50, 50, 75, 75, 125, 125, 250, 2500, 0},
    {125, 125, 125, 250, 250, 250, 500, 500, 750, 750, 1250, 10000, 0},
}};

const std::array<std::array<int, reelCount>, lineCount> lines{{
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 0, 1, 2, 1}, {1, 2, 1, 0, 1}, {1, 0, 0, 1, 0},
    {1, 2, 2, 1, 2}, {0, 1, 0, 0, 1}, {2, 1, 2, 2, 1}, {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2},
    {1, 0, 2, 0, 1}, {1, 2, 0, 2, 1}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {0, 2, 2, 2, 0},
}};

// The spans do not own their symbols; they stay valid because the strips above have static
// storage.
const ReelSet baseReels{baseReel1, baseReel2, baseReel3, baseReel4, baseReel5};
const ReelSet freeReels{freeReel1, freeReel2, freeReel3, freeReel4, freeReel5};

LineWin wildLineWin(const Line& line) {
    if (line[0] != wild) return {wild, 0, 0};
    int count = 0;
    while (count < reelCount && line[count] == wild)
        ++count;
    return {wild, count, singleLineBet * paytable[count][wild]};
}

LineWin lineWin(Line line, bool wildsOff) {
    // Taken before substitution, which would turn the leading wilds into the paying symbol.
    const LineWin wildsOnly = wildLineWin(line);

    // The paying symbol is the first that is not a wild; a scatter there leaves the first symbol.
    int wildInLineMultiplier = 1;
    int symbol = line[0];
    for (int reel = 0; reel < reelCount; ++reel) {
        if (line[reel] == wild) {
            // The last reel is reached as a wild only when all five are wild. The 1 stands under
            // wildsOff, paying 10000; otherwise the substitution below sets 2 again, paying 20000.
            wildInLineMultiplier = reel == reelCount - 1 ? 1 : 2;
            continue;
        }
        if (line[reel] != scatter) symbol = line[reel];
        break;
    }

    if (!wildsOff) {
        // Works on the function's own copy of the line. {11, 4, 11, 4, 7} becomes {4, 4, 4, 4, 7},
        // and four of symbol 4 pay 50 * 2 = 100.
        for (int& cell : line) {
            if (cell != wild) continue;
            cell = symbol;
            wildInLineMultiplier = 2;
        }
    }

    int count = 0;
    while (count < reelCount && line[count] == symbol)
        ++count;
    const int win = singleLineBet * paytable[count][symbol] * wildInLineMultiplier;
    // A tie keeps the substituted run: {11, 11, 0, 5, 3} pays 5 * 2 = 10 for symbol 0, the same as
    // two wilds, and returns {0, 3, 10}.
    if (win < wildsOnly.win) return wildsOnly;
    return {symbol, count, win};
}

Line lineOf(const View& view, int line) {
    Line symbols{};
    for (int reel = 0; reel < reelCount; ++reel)
        symbols[reel] = view[reel][lines[line][reel]];
    return symbols;
}

int scatterCount(const View& view) {
    int count = 0;
    for (const auto& reel : view)
        for (int symbol : reel)
            count += symbol == scatter ? 1 : 0;
    return count;
}

int scatterWin(int count) {
    // A window has 15 cells but the table only 6 rows, so larger counts pay 0 instead of reading
    // past its end. Three scatters pay 5 * 20 * 1 = 100.
    return count < countRows ? paytable[count][scatter] * totalBet * scatterMultiplier : 0;
}

std::int64_t combinationCount(const ReelSet& reels) {
    // The base reels give 44 * 44 * 44 * 44 * 23 = 86206208. An empty strip is skipped, so it
    // counts as a factor of 1.
    std::int64_t combinations = 1;
    for (const auto& strip : reels)
        if (!strip.empty()) combinations *= static_cast<std::int64_t>(strip.size());
    return combinations;
}

} // namespace SlotSimulation
