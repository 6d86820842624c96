/*
 * Formats the simulator's results, tables and help as text on the stream it is given, keeping no
 * state between calls. Small helpers turn a pair of totals into a ratio and take care of a zero
 * divisor, and the public functions build their rows from these. The symbol tables are stored by
 * count and then symbol but printed with a row per symbol, so their loops run over symbols first.
 */
#include "devtools/slot_simulator/report.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <string>

namespace SlotSimulation {

namespace {

constexpr int helpWidth = 79;
constexpr int optionColumn = 16;

std::string shortest(double value) {
    std::array<char, 64> buffer{};
    // With no format or precision given, to_chars writes the shortest round-trip text, which fits
    // well within 64 characters, so the result needs no error check.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

std::string ratio(std::int64_t part, std::int64_t whole) {
    if (whole == 0) return "n/a";
    return shortest(static_cast<double>(part) / static_cast<double>(whole));
}

// "ratio\t\tpercentage%"
std::string ratioAndPercent(std::int64_t part, std::int64_t whole) {
    // Fills both columns, so a row without data keeps the same tabs as its neighbours.
    if (whole == 0) return "n/a\t\tn/a";
    const double value = static_cast<double>(part) / static_cast<double>(whole);
    // The percentage is rounded on its own and can show a tail of digits: a ratio of 0.07 gives
    // "7.000000000000001%".
    return shortest(value) + "\t\t" + shortest(value * 100.0) + "%";
}

// "  0.123456", as the progress lines show returns.
std::string fixedSix(std::int64_t part, std::int64_t whole) {
    if (whole == 0) return "  n/a";
    std::array<char, 64> buffer{};
    // 19 won of 20 staked prints as "  0.950000"; the fixed decimals keep the columns even.
    std::snprintf(buffer.data(), buffer.size(), "  %.6f",
                  static_cast<double>(part) / static_cast<double>(whole));
    return buffer.data();
}

std::string_view fileName(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void frameLine(std::ostream& out, std::string_view text) {
    std::string line = "*";
    line += text;
    // The left star and the text fill 78 columns and the closing star makes 79. resize also cuts,
    // so a text over 77 characters would lose its end.
    line.resize(helpWidth - 1, ' ');
    out << line << "*\n";
}

void optionLine(std::ostream& out, std::string_view option, std::string_view effect) {
    std::string text = " ";
    text += option;
    // The leading space and 16 columns for the option start each effect at the same column; a
    // longer option would be cut.
    text.resize(1 + optionColumn, ' ');
    text += effect;
    frameLine(out, text);
}

void printStrips(std::ostream& out, std::string_view title, const ReelSet& reels) {
    out << title;
    for (const auto& strip : reels) {
        for (std::size_t i = 0; i < strip.size(); ++i) {
            // True at index 0 as well, so each strip starts on a new line and then wraps after ten
            // symbols.
            if (i % 10 == 0) out << '\n';
            out << symbolsNames[strip[i]] << ' ';
        }
    }
    out << '\n';
}

void printSymbolCounts(std::ostream& out, std::string_view title, const ReelSet& reels) {
    const std::string dashes(45, '-');
    out << '\n' << title << '\n';
    for (int reel = 0; reel < reelCount; ++reel)
        out << "\tReel " << reel + 1;
    out << '\n';
    for (int symbol = 0; symbol < symbolCount; ++symbol) {
        out << symbolsNames[symbol] << '\t';
        for (const auto& strip : reels) {
            // Recounts the strip for each symbol; as long as the strip holds only known symbols,
            // the column adds up to the total printed below it, which is the strip's length.
            int count = 0;
            for (int s : strip)
                count += s == symbol ? 1 : 0;
            out << count << '\t';
        }
        out << '\n';
    }
    out << dashes << '\n' << "Total:\t";
    for (const auto& strip : reels)
        out << strip.size() << '\t';
    out << '\n' << dashes << '\n' << "Combinations:\t" << combinationCount(reels) << '\n';
}

// `cell` is called with the count first and may return text or a number, whatever the stream can
// print. `first` only leaves out the blank line that separates a table from the one before.
template <class Cell>
void printSymbolTable(std::ostream& out, std::string_view title, bool first, Cell cell) {
    if (!first) out << '\n';
    out << title << "\n\t";
    for (int count = 0; count < countRows; ++count)
        out << count << "of\t";
    out << '\n';
    for (int symbol = 0; symbol < symbolCount; ++symbol) {
        out << symbolsNames[symbol] << '\t';
        for (int count = 0; count < countRows; ++count)
            out << cell(count, symbol) << '\t';
        out << '\n';
    }
}

} // namespace

void printExecuteCommand(std::ostream& out, std::span<const std::string_view> arguments) {
    out << "Execute command:\n\n";
    for (std::size_t i = 0; i < arguments.size(); ++i)
        out << (i == 0 ? fileName(arguments[i]) : arguments[i]) << ' ';
    out << "\n\n";
}

void printHelp(std::ostream& out) {
    const std::string border(helpWidth, '*');
    out << border << '\n';
    frameLine(out, "");
    frameLine(out, "  Slot return-to-player simulator");
    frameLine(out, "");
    frameLine(out, "  Plays a five-reel, three-row, 20-line slot with wilds, scatters and free");
    frameLine(out, "  games for virtual coins, and reports its return to player, hit rates and");
    frameLine(out, "  top wins. Numbers may end in k (thousand) or m (million): -g5k, -p1m.");
    frameLine(out, "");
    optionLine(out, "-h", "Help screen.");
    optionLine(out, "-help", "Help screen.");
    optionLine(out, "-g<number>", "Number of games (default 10 000 000).");
    optionLine(out, "-p<number>", "Progress on each iteration number (default 10 000 000).");
    optionLine(out, "-freeoff", "Switch off free spins.");
    optionLine(out, "-wildsoff", "Switch off wilds.");
    optionLine(out, "-bruteforce", "Switch on brute force only for the base game.");
    optionLine(out, "-verify", "Print input data structures.");
    frameLine(out, "");
    out << border << '\n';
}

void printDataStructures(std::ostream& out) {
    out << "Paytable:\n\t";
    // The text above already ends in a tab for the symbol column, so the first title adds none.
    for (int count = 0; count < countRows; ++count)
        out << (count == 0 ? "" : "\t") << count << " of";
    out << '\n';
    for (int symbol = 0; symbol < symbolCount; ++symbol) {
        out << symbolsNames[symbol] << '\t';
        for (int count = 0; count < countRows; ++count)
            out << paytable[count][symbol] << '\t';
        out << '\n';
    }

    out << "\nLines:\n";
    for (const auto& line : lines) {
        // Each number is the row the line crosses on that reel, from reel 1 on, with row 0 at the
        // top.
        for (int row : line)
            out << row << ' ';
        out << '\n';
    }

    out << '\n';
    printStrips(out, "Base Game Reels:", baseReels);
    printStrips(out, "Free Games Reels:", freeReels);

    printSymbolCounts(out, "Base Game Reels:", baseReels);
    printSymbolCounts(out, "Free Games Reels:", freeReels);
}

void printProgressHeader(std::ostream& out) {
    out << "Games\tRTP\tRTP(Base)\tRTP(Free)\n";
}

void printProgress(std::ostream& out, const Progress& progress) {
    // All three returns share the money staked, so base and free add up to the total apart from
    // rounding. Before the first game nothing is staked and they print as "n/a".
    out << progress.game << '\t' << fixedSix(progress.wonMoney, progress.lostMoney) << '\t'
        << fixedSix(progress.baseMoney, progress.lostMoney) << '\t'
        << fixedSix(progress.freeMoney, progress.lostMoney) << '\n';
}

void printStatistics(std::ostream& out, const Statistics& s) {
    out << "Won money:\t" << s.wonMoney << '\n';
    out << "Lost money:\t" << s.lostMoney << '\n';
    out << "Total Number of Games:\t" << s.totalNumberOfGames << '\n';
    out << '\n';
    out << "Total RTP:\t" << ratioAndPercent(s.wonMoney, s.lostMoney) << '\n';
    out << "Base Game RTP:\t" << ratioAndPercent(s.baseMoney, s.lostMoney) << '\n';
    out << "Free Game RTP:\t" << ratioAndPercent(s.freeMoney, s.lostMoney) << '\n';
    out << '\n';
    out << "Hit Frequency in Base Game:\t" << ratioAndPercent(s.baseGameHitRate, s.totalNumberOfGames)
        << '\n';
    // Divides by the free games played, not the paid ones; with free games off both numbers are 0
    // and the row shows "n/a".
    out << "Hit Frequency in Free Game:\t" << ratioAndPercent(s.freeGamesHitRate, s.totalNumberOfFreeGames)
        << '\n';
    out << "Hit Frequency Base Game into Free Game:\t"
        << ratioAndPercent(s.totalNumberOfFreeGameStarts, s.totalNumberOfGames) << '\n';
    // Counts restarts per start, not per free game, so it can pass 1 when one start brings several
    // restarts.
    out << "Hit Frequency Free Game into Free Game:\t"
        << ratioAndPercent(s.totalNumberOfFreeGameRestarts, s.totalNumberOfFreeGameStarts) << '\n';
    out << '\n';
    out << "Max Win in Base Game:\t" << s.baseMaxWin << '\n';
    out << "Max Win in Free Game:\t" << s.freeMaxWin << '\n';
    out << "\n\n";

    printSymbolTable(out, "Base Game Symbols RTP:", true, [&](int count, int symbol) {
        return ratio(s.baseSymbolMoney[count][symbol], s.lostMoney);
    });
    printSymbolTable(out, "Base Game Symbols Hit Rate:", false,
                     [&](int count, int symbol) { return s.baseGameSymbolsHitRate[count][symbol]; });
    printSymbolTable(out, "Base Game Symbols Hit Frequency:", false, [&](int count, int symbol) {
        return ratio(s.baseGameSymbolsHitRate[count][symbol], s.totalNumberOfGames);
    });
    // These amounts already include the free-game multiplier, which Simulator::account applies as
    // it tallies.
    printSymbolTable(out, "Free Games Symbols RTP:", false, [&](int count, int symbol) {
        return ratio(s.freeSymbolMoney[count][symbol], s.lostMoney);
    });
    printSymbolTable(out, "Free Games Symbols Hit Frequency:", false, [&](int count, int symbol) {
        return ratio(s.freeGameSymbolsHitRate[count][symbol], s.totalNumberOfGames);
    });
    printSymbolTable(out, "Free Games Symbols Hit Rate:", false,
                     [&](int count, int symbol) { return s.freeGameSymbolsHitRate[count][symbol]; });
}

void printView(std::ostream& out, const View& view) {
    for (int row = 0; row < rowCount; ++row) {
        for (int reel = 0; reel < reelCount; ++reel) {
            const int symbol = view[reel][row];
            // The simulator fills an unplayed view with -1, which this range check turns into
            // dashes instead of an index out of bounds.
            out << (symbol >= 0 && symbol < symbolCount ? symbolsNames[symbol] : std::string_view("--------"))
                << "   ";
        }
        out << '\n';
    }
}

} // namespace SlotSimulation
