/*
 * Plain functions work out the paytable's rows, its scatter text and the place of a row, without
 * touching a scene node.
 */
#include "classic_scenes/paytable/paytable_rules.h"

#include "classic_scenes/classic_text.h"

#include <string>

namespace classic {

std::vector<PayRow> payRows(const Symbol& symbol) {
    std::vector<PayRow> rows;
    // The index is the symbol count, so higher counts come first and counts that pay nothing get
    // no row.
    for (int count = payRowLength - 1; count >= 0; --count)
        if (const int pay = symbol.paytable[static_cast<std::size_t>(count)]; pay > 0)
            rows.push_back({count, pay});
    return rows;
}

std::string scatterFreeSpinText(const SymbolTables& tables, std::string_view text) {
    if (!tables.freeSpinNum || tables.freeSpinNum->size() < payRowLength) return {};
    const auto& awards = *tables.freeSpinNum;
    return fillPlaces(std::string(text),
                      {std::to_string(awards[5]), std::to_string(awards[4]), std::to_string(awards[3])});
}

PayRowPlace payRowPlace(bool wild, int count, float posX, float originPosY, float lineHeight, float scale) {
    // With a line height of 30 and scale 1, count 5 sits at originPosY and count 3 sits 60 lower.
    if (!wild) return {posX, originPosY - lineHeight * float(5 - count) * scale};
    // Counts 5 and 4 share the upper line, 3 and 2 the lower one; the even counts move over by
    // wildColumnStep.
    const float x = count % 2 == 1 ? posX : posX + wildColumnStep;
    const float y = count >= 4 ? originPosY : originPosY - lineHeight * scale;
    return {x, y};
}

} // namespace classic
