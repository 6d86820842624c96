/*
 * Finds the payway that pays most for the three symbols of a line. Init or InitFrom fills two
 * groups of parallel tables, one indexed by payway and one by symbol id, and scoring only reads
 * them. CaculateThisLinePay tries the payways in turn and hands each to the ordered or the
 * unordered matcher; both ask matchSymbol about one symbol pair at a time and report the positions
 * they used.
 */
#include "reels3/caculate3x3_payline_win.h"

#include <algorithm>

namespace reels3 {

void Caculate3X3PaylineWin::Init(std::vector<std::vector<int>> payways, std::vector<bool> multiplyWild,
                                 std::vector<float> paybacks, std::vector<std::string> types,
                                 std::vector<std::vector<std::string>> categories,
                                 std::vector<int> multipliers) {
    // The empty list means that no payway is ordered: CaculateThisLinePay takes an index past the
    // end of the flags as unordered.
    Init(std::move(payways), std::move(multiplyWild), {}, std::move(paybacks), std::move(types),
         std::move(categories), std::move(multipliers));
}

// The payways, wild flags and paybacks must have equal lengths, and so must the three symbol
// lists, since each group is read with one shared index. Only the ordered flags may be shorter.
void Caculate3X3PaylineWin::Init(std::vector<std::vector<int>> payways, std::vector<bool> multiplyWild,
                                 std::vector<bool> ordered, std::vector<float> paybacks,
                                 std::vector<std::string> types,
                                 std::vector<std::vector<std::string>> categories,
                                 std::vector<int> multipliers) {
    s_payways = std::move(payways);
    s_payway_multiply_wild_multiplier = std::move(multiplyWild);
    s_payway_ordered = std::move(ordered);
    s_paybacks = std::move(paybacks);
    s_symbol_types = std::move(types);
    s_symbol_category = std::move(categories);
    s_symbol_multipliers = std::move(multipliers);
}

// A symbol's position in config.symbols becomes its id, because the three symbol lists are filled
// in step. Reordering the symbols therefore changes what the numbers in the payways refer to.
void Caculate3X3PaylineWin::InitFrom(const MachineConfig& config) {
    std::vector<std::string> types;
    std::vector<std::vector<std::string>> categories;
    std::vector<int> multipliers;
    for (const auto& symbol : config.symbols) {
        types.push_back(symbol.type);
        categories.push_back(symbol.category);
        multipliers.push_back(symbol.wildMultiplier);
    }
    Init(config.payways, config.payways_multiply_wild_multiplier, config.payway_ordered, config.paybacks,
         std::move(types), std::move(categories), std::move(multipliers));
}

// Assigning a fresh object empties the tables, so IsInitiationValid turns false and scoring
// returns -1 until the next Init.
void Caculate3X3PaylineWin::UnInit() {
    *this = Caculate3X3PaylineWin{};
}

bool Caculate3X3PaylineWin::IsInitiationValid() const {
    return !s_payways.empty() && !s_payway_multiply_wild_multiplier.empty() && !s_paybacks.empty() &&
           !s_symbol_types.empty() && !s_symbol_category.empty() && !s_symbol_multipliers.empty();
}

// The order of the tests matters. Identity comes first, so a wild that the payway itself lists is
// Exact and counts as a real match. Categories come before the wild rule, so a wild sharing a
// category word with an "any" symbol is Category, not Wild. Both ids must be valid indexes into
// the symbol tables.
Caculate3X3PaylineWin::Mode Caculate3X3PaylineWin::matchSymbol(int line, int payway) const {
    if (line == payway) return Mode::Exact;
    const auto& paywayType = s_symbol_types[static_cast<std::size_t>(payway)];
    if (paywayType == "any") {
        const auto& wanted = s_symbol_category[static_cast<std::size_t>(payway)];
        const auto& have = s_symbol_category[static_cast<std::size_t>(line)];
        for (const auto& word : wanted)
            if (std::find(have.begin(), have.end(), word) != have.end()) return Mode::Category;
    } else if (paywayType != "normal") {
        // Payway symbols of other types are matched only by the same symbol, which has already
        // returned above.
        return Mode::None;
    }
    return s_symbol_types[static_cast<std::size_t>(line)] == "wild" ? Mode::Wild : Mode::None;
}

// Element k must match reel k, and a payway shorter than three leaves the later reels untested. On
// failure `used` may be partly filled; the caller then discards it.
bool Caculate3X3PaylineWin::matchOrdered(const std::vector<int>& payway, const std::array<int, 3>& line,
                                         std::array<bool, 3>& used) const {
    bool real = false;
    for (std::size_t k = 0; k < payway.size() && k < line.size(); ++k) {
        const Mode mode = matchSymbol(line[k], payway[k]);
        if (mode == Mode::None) return false;
        real = real || mode != Mode::Wild;
        used[k] = true;
    }
    return real;
}

bool Caculate3X3PaylineWin::matchUnordered(const std::vector<int>& payway, const std::array<int, 3>& line,
                                           std::array<bool, 3>& used) const {
    std::array<Mode, 3> modes{};
    // More than three elements cannot each have a position of their own.
    if (payway.size() > modes.size()) return false;
    // Depth-first placement of the payway's elements on distinct positions, left-most first.
    auto place = [&](auto&& self, std::size_t k) -> bool {
        if (k >= payway.size() || k >= modes.size()) return true;
        for (std::size_t p = 0; p < line.size(); ++p) {
            if (used[p]) continue;
            const Mode mode = matchSymbol(line[p], payway[k]);
            if (mode == Mode::None) continue;
            used[p] = true;
            modes[k] = mode;
            if (self(self, k + 1)) return true;
            // Frees the position so that the element can try the next one. Take an "any" symbol
            // followed by A, on a line A, B, C where only A and B share its category: it first
            // takes A, which leaves nothing for the payway's A, so it moves on to B and A gets the
            // first position.
            used[p] = false;
        }
        return false;
    };
    if (!place(place, 0)) return false;
    // The first placement decides, even when it is made of wilds only.
    for (std::size_t k = 0; k < payway.size() && k < modes.size(); ++k)
        if (modes[k] != Mode::Wild) return true;
    // An empty payway also ends here: it is placed trivially but has no real match, so it does not
    // pay.
    return false;
}

// The positions are cleared first, so they are all false whenever nothing pays, including the -1
// case.
float Caculate3X3PaylineWin::CaculateThisLinePay(const std::array<int, 3>& symbolsInLine,
                                                 std::array<bool, 3>& symbolsContributingWin) const {
    symbolsContributingWin = {};
    if (!IsInitiationValid()) return -1;
    float best = 0;
    for (std::size_t i = 0; i < s_payways.size(); ++i) {
        const auto& payway = s_payways[i];
        std::array<bool, 3> used{};
        const bool ordered = i < s_payway_ordered.size() && s_payway_ordered[i];
        const bool matched =
            ordered ? matchOrdered(payway, symbolsInLine, used) : matchUnordered(payway, symbolsInLine, used);
        if (!matched) continue;
        float pay = s_paybacks[i];
        // A payback of 5 on symbols with multipliers 1, 2 and 3 pays 5 * 1 * 2 * 3 = 30. Raising
        // each multiplier to at least 1 keeps a symbol with multiplier 0 from wiping out the pay.
        if (s_payway_multiply_wild_multiplier[i])
            for (int symbol : symbolsInLine)
                pay *=
                    static_cast<float>(std::max(s_symbol_multipliers[static_cast<std::size_t>(symbol)], 1));
        // The strict comparison keeps the earlier of two equal payways, along with its positions,
        // and a payway that pays 0 marks none.
        if (pay > best) {
            best = pay;
            symbolsContributingWin = used;
        }
    }
    return best;
}

} // namespace reels3
