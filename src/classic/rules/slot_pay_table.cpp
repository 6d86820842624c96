/*
 * Serves ten constant pay rows by icon name or by symbol id, and hands on the current machine's
 * paylines. The name map is shared by all callers and filled once, so another icon list has no
 * effect until `CleanTable` empties it; lookups by id do not depend on it.
 */
#include "classic/rules/slot_pay_table.h"

#include "classic/config/symbol_manager.h"

namespace classic {

namespace {

// The column is the run length: the first row pays 42 for three, 840 for four and 5600 for five.
constexpr std::array<std::array<int, payRowLength>, 10> legacyRows{{
    {0, 0, 0, 42, 840, 5600},
    {0, 0, 0, 20, 210, 2100},
    {0, 0, 0, 7, 120, 1260},
    {0, 0, 0, 7, 56, 700},
    {0, 0, 0, 4, 20, 320},
    {0, 0, 0, 4, 20, 320},
    {0, 0, 0, 4, 20, 320},
    {0, 0, 0, 4, 20, 320},
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
}};

} // namespace

std::map<std::string, std::array<int, payRowLength>>& SlotPayTable::table() {
    static std::map<std::string, std::array<int, payRowLength>> rows;
    return rows;
}

const std::vector<std::array<int, reelCount>>& SlotPayTable::payRules() {
    return SymbolManager::Instance()->tables.paylines;
}

const std::map<std::string, std::array<int, payRowLength>>&
SlotPayTable::iconScore(const std::vector<std::string>& iconList) {
    auto& rows = table();
    if (rows.empty() && iconList.size() >= legacyRows.size())
        for (std::size_t i = 0; i < legacyRows.size(); ++i)
            rows[iconList[i]] = legacyRows[i];
    return rows;
}

const std::array<int, payRowLength>& SlotPayTable::rowOfSymbol(int symbol) {
    static constexpr std::array<int, payRowLength> nothing{};
    return symbol >= 0 && symbol < static_cast<int>(legacyRows.size())
               ? legacyRows[static_cast<std::size_t>(symbol)]
               : nothing;
}

void SlotPayTable::CleanTable() {
    table().clear();
}

} // namespace classic
