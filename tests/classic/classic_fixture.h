#pragma once

#include "classic/config/symbol_tables.h"
#include "classic/rules/symbol_grid.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace classic::testing {

// A small machine to score by hand: W wild, A and B ordinary, S the scatter, W2 and W3 wilds that
// double and triple, C a blank that pays nothing. Pays: the wild row 0 0 5 50 100 1000, A 0 0 0 5 10 100, B 0
// 0 0 8 20 200, scatters 0 0 1 7 30 60 times the total bet, free spins 0 0 0 10 15 20 (5 5 5 in free spins).
enum Id { W = 0, A = 1, B = 2, S = 3, W2 = 4, W3 = 5, C = 6 };

inline SymbolTables smallMachine() {
    SymbolTables tables;
    auto symbol = [](int id, std::string type, std::array<int, payRowLength> pays, int multiplier = 1) {
        Symbol s;
        s.id = id;
        s.type = std::move(type);
        s.payMode = s.type == "scatter" ? "anywhere" : "line";
        s.paytable = pays;
        s.wildMultiplier = multiplier;
        return s;
    };
    const std::array<int, payRowLength> wildRow{0, 0, 5, 50, 100, 1000};
    tables.Symbols = {symbol(W, "wild", wildRow),
                      symbol(A, "normal", {0, 0, 0, 5, 10, 100}),
                      symbol(B, "normal", {0, 0, 0, 8, 20, 200}),
                      symbol(S, "scatter", {0, 0, 1, 7, 30, 60}),
                      symbol(W2, "wild", wildRow, 2),
                      symbol(W3, "wild", wildRow, 3),
                      symbol(C, "normal", {})};
    tables.scatterSymbolsList = {S};
    tables.paylines = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}};
    tables.freeSpinNum = std::vector<int>{0, 0, 0, 10, 15, 20};
    tables.freeSpinNumInFreeSpin = std::vector<int>{0, 0, 0, 5, 5, 5};
    tables.freeSpinMultipilier = std::vector<int>{1, 1, 1, 2, 2, 3};
    tables.MaxFreeSpinNumbersOfTime = 30;
    tables.windowWidth = 5;
    tables.windowHeight = 3;
    return tables;
}

// A window of blanks with the middle row given.
inline SymbolGrid windowWithMiddle(std::initializer_list<int> middle, int fill = C) {
    SymbolGrid grid(3, 5, fill);
    int reel = 0;
    for (int id : middle)
        grid.at(1, reel++) = id;
    return grid;
}

} // namespace classic::testing
