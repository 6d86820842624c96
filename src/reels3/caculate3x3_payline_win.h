#pragma once

#include "reels3/machine_config.h"

#include <array>
#include <string>
#include <vector>

namespace reels3 {

// Scores one payline of a three-reel machine: the best single payway that the line's three symbols
// match, as a multiple of the total bet. Paylines never add several payways.
//
// A line symbol matches a payway symbol when it is the same symbol; when the payway symbol's type
// is "any" and the two share a category; or when the line symbol is a wild and the payway symbol is
// "normal" or "any" (a wild never stands in for a scatter or a bonus). A placement made of wild
// substitutions only does not pay, so three wilds pay only through a payway that lists the wild.
//
// Unordered payways are placed element by element on the left-most free matching positions, with
// backtracking; the first complete placement decides. So [A, A] pays on A, W, W but not on W, W, A.
// Ordered payways must match reel by reel from the left. When a payway multiplies wilds, its pay is
// multiplied by the multiplier of every symbol on the line, contributing or not.
//
// The machine scene's result handler owns the one the machine plays with (set at machine start,
// cleared when the scene goes); the odds tool makes its own.
class Caculate3X3PaylineWin {
public:
    std::vector<std::vector<int>> s_payways;
    std::vector<bool> s_payway_multiply_wild_multiplier;
    // Empty when the machine has no ordered payways.
    std::vector<bool> s_payway_ordered;
    std::vector<float> s_paybacks;
    std::vector<std::string> s_symbol_types;
    std::vector<std::vector<std::string>> s_symbol_category;
    std::vector<int> s_symbol_multipliers;

    void Init(std::vector<std::vector<int>> payways, std::vector<bool> multiplyWild,
              std::vector<float> paybacks, std::vector<std::string> types,
              std::vector<std::vector<std::string>> categories, std::vector<int> multipliers);
    void Init(std::vector<std::vector<int>> payways, std::vector<bool> multiplyWild,
              std::vector<bool> ordered, std::vector<float> paybacks, std::vector<std::string> types,
              std::vector<std::vector<std::string>> categories, std::vector<int> multipliers);
    // The tables of a machine file.
    void InitFrom(const MachineConfig& config);
    void UnInit();
    // All tables but the ordered flags are set.
    bool IsInitiationValid() const;

    // The pay multiple of one payline of three symbol ids (-1 before `Init`) and which of its three
    // positions the paying payway used.
    float CaculateThisLinePay(const std::array<int, 3>& symbolsInLine,
                              std::array<bool, 3>& symbolsContributingWin) const;

private:
    enum class Mode { None, Exact, Wild, Category };
    Mode matchSymbol(int line, int payway) const;
    bool matchUnordered(const std::vector<int>& payway, const std::array<int, 3>& line,
                        std::array<bool, 3>& used) const;
    bool matchOrdered(const std::vector<int>& payway, const std::array<int, 3>& line,
                      std::array<bool, 3>& used) const;
};

} // namespace reels3
