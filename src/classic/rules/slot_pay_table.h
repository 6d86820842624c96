#pragma once

#include "classic/config/symbol_tables.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace classic {

// The fixed pay rows the developer simulation's pre-spin steering scores by, keyed by the scene's icon
// names, and the current machine's paylines.
class SlotPayTable {
public:
    SlotPayTable() = delete;

    // The paylines of the machine being played.
    static const std::vector<std::array<int, reelCount>>& payRules();
    // Built on first use from the first ten icon names of the scene; empty when it has fewer.
    static const std::map<std::string, std::array<int, payRowLength>>&
    iconScore(const std::vector<std::string>& iconList);
    // The fixed pay row of a symbol id (0 to 9), by run length; zeros for any other id.
    static const std::array<int, payRowLength>& rowOfSymbol(int symbol);
    // Forgets the rows; the machine scene calls it when it ends.
    static void CleanTable();

private:
    static std::map<std::string, std::array<int, payRowLength>>& table();
};

} // namespace classic
