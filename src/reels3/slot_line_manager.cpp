/*
 * Supplies theme reel rules with their shared helpers. Two read a reel's strip and a weighted stop
 * from the symbol table; the others test the centre symbols of stopped reels and pick out wilds
 * and sevens. Out-of-range reels and symbols get an empty or neutral answer.
 */
#include "reels3/slot_line_manager.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/reel_outcome.h"
#include "reels3/slot_line.h"
#include "reels3/symbol_entity_manager.h"

namespace reels3 {

SceneRoleTable<SlotLineManager>& SlotLineManager::themes() {
    // Built on the first call, so a theme may register during static initialisation, whatever the
    // order.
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

bool centresUpTo(int reel, const std::function<bool(int)>& accepts) {
    auto machine = GUISlotMachine::Instance();
    if (!machine) return false;
    // A reel's `OutCome` is filled before it comes to rest, so looking beyond `reel` would reveal
    // symbols still rolling. Index 1 is the centre: for 4, 7, 2 `accepts` is asked about 7.
    for (int r = 0; r <= reel && r < static_cast<int>(machine->AllLines.size()); ++r) {
        const auto& line = machine->AllLines[static_cast<std::size_t>(r)];
        if (!line || line->OutCome.size() < 2 || !accepts(line->OutCome[1])) return false;
    }
    return true;
}

bool ShouldPlayScatterStopSound(const SymbolEntityManager& table, int centreSymbol) {
    // The symbol id is used as an index into the table, so it is checked first.
    if (centreSymbol < 0 || centreSymbol >= static_cast<int>(table.symbols.size())) return false;
    const auto& symbol = table.symbols[static_cast<std::size_t>(centreSymbol)];
    return symbol.hasCategory("wild") || symbol.hasCategory("seven");
}

} // namespace reels3
