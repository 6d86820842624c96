#include "classic_scenes/paytable/paytable_rules.h"

#include <fmt/format.h>

namespace classic {

std::vector<PayRow> payRows(const Symbol& symbol) {
    std::vector<PayRow> rows;
    for (int count = payRowLength - 1; count >= 0; --count)
        if (const int pay = symbol.paytable[static_cast<std::size_t>(count)]; pay > 0)
            rows.push_back({count, pay});
    return rows;
}

std::string scatterFreeSpinText(const SymbolTables& tables) {
    if (!tables.freeSpinNum || tables.freeSpinNum->size() < payRowLength) return {};
    const auto& awards = *tables.freeSpinNum;
    return fmt::format("5,4,3 scatter trigger <color=#ffff00>{},{},{}</color> free spins", awards[5],
                       awards[4], awards[3]);
}

PayRowPlace payRowPlace(bool wild, int count, float posX, float originPosY, float lineHeight, float scale) {
    if (!wild) return {posX, originPosY - lineHeight * float(5 - count) * scale};
    const float x = count % 2 == 1 ? posX : posX + wildColumnStep;
    const float y = count >= 4 ? originPosY : originPosY - lineHeight * scale;
    return {x, y};
}

} // namespace classic
