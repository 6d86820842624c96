/*
 * Fills the free-spin tables of the scene's symbol data and answers the questions about special
 * symbols. Checks and counting are left to the free functions of the rules, which get this
 * object's symbols and paylines, so the configuration must be read before a count means anything.
 */
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_symbol_entity_manager.h"

#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_rules.h"

namespace reels3::triple_double_heart {

TripleDoubleHeartSymbolEntityManager::TripleDoubleHeartSymbolEntityManager() {
    animationLevel = {10, 20, 40, 65536};
    HaveFreeSpinFeature = true;
}

void TripleDoubleHeartSymbolEntityManager::fetchSymbolDataForScene(std::string_view scene) {
    readConfiguration(scene);
}

engine::Result<void> TripleDoubleHeartSymbolEntityManager::readThemeKeys(const nlohmann::json& root) {
    auto file = readPlayableFile(root);
    // A refused file returns before the first assignment, so the tables already held stay whole
    // instead of being half replaced.
    if (!file) return file.failure();
    auto& tables = file->tables;
    scatter_payback = std::move(tables.scatter_payback);
    freespin_table = std::move(tables.freespin_table);
    freespin_table_freespin = std::move(tables.freespin_table_freespin);
    freespin_win_multiplier = tables.freespin_win_multiplier;
    return {};
}

int TripleDoubleHeartSymbolEntityManager::specialSymbolCntBeforeLine(
    const std::vector<std::vector<int>>& lineOutCome) {
    return specialSymbolCount(symbols, paylines, lineOutCome);
}

bool TripleDoubleHeartSymbolEntityManager::symbolCanTriggerAnticipation(int symbolIdx) {
    // Asks for wilds at large, which is wider than symbolIsHeart: that one takes only wilds of the
    // heart category.
    return symbolIsWild(symbols, symbolIdx) || symbolIsSeven(symbols, symbolIdx) ||
           symbolIsScatter(symbols, symbolIdx);
}

int TripleDoubleHeartSymbolEntityManager::ScatterCntForResult(const std::vector<std::vector<int>>& matrix) {
    return scatterCount(symbols, matrix);
}

} // namespace reels3::triple_double_heart
