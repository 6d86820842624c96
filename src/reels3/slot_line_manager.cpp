#include "reels3/slot_line_manager.h"

#include "reels3/reel_outcome.h"
#include "reels3/symbol_entity_manager.h"

namespace reels3 {

SceneRoleTable<SlotLineManager>& SlotLineManager::themes() {
    static SceneRoleTable<SlotLineManager> table;
    return table;
}

engine::Ref<SlotLineManager> SlotLineManager::LineManagerForScene(std::string_view sceneName) {
    return themes().forScene(sceneName);
}

std::vector<int> SlotLineManager::stripFrom(const SymbolEntityManager& table, int reel) {
    const auto& strips = table.selectedWheel.base_wheel;
    if (reel < 0 || reel >= static_cast<int>(strips.size())) return {};
    return strips[static_cast<std::size_t>(reel)];
}

int SlotLineManager::weightedStopFrom(const SymbolEntityManager& table, int reel) {
    const auto& lists = table.wheelIndexLocateList;
    if (reel < 0 || reel >= static_cast<int>(lists.size())) return 0;
    return drawStop(lists[static_cast<std::size_t>(reel)], world().random());
}

bool ShouldPlayScatterStopSound(const SymbolEntityManager& table, int centreSymbol) {
    if (centreSymbol < 0 || centreSymbol >= static_cast<int>(table.symbols.size())) return false;
    const auto& symbol = table.symbols[static_cast<std::size_t>(centreSymbol)];
    return symbol.hasCategory("wild") || symbol.hasCategory("seven");
}

} // namespace reels3
