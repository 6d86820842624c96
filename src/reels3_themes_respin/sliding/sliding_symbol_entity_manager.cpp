/*
 * Answers symbol questions by id and collects the reels' current outcomes into a window. An id
 * that is not in the table fails each test instead of being an error.
 */
#include "reels3_themes_respin/sliding/sliding_symbol_entity_manager.h"

#include "reels3_themes_respin/respin_theme_support.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"

namespace reels3::sliding {

void SlidingSymbolEntityManager::fetchSymbolDataForScene(std::string_view sceneName) {
    readConfiguration(sceneName);
}

int SlidingSymbolEntityManager::specialSymbolCntBeforeLine(const std::vector<std::vector<int>>& lineOutCome) {
    // The test goes through virtual calls, so a theme that overrides symbolIsSeven also changes
    // what is counted here.
    return centresBeforeThirdReel(lineOutCome, [this](int id) { return symbolCanTriggerAnticipation(id); });
}

bool SlidingSymbolEntityManager::symbolCanTriggerAnticipation(int symbolIdx) {
    return symbolIsType(symbolIdx, "wild") || symbolIsSeven(symbolIdx);
}

bool SlidingSymbolEntityManager::symbolIsType(int symbolIdx, std::string_view type) const {
    const SymbolEntity* s = symbol(symbolIdx);
    return s && s->type == type;
}

bool SlidingSymbolEntityManager::symbolCategoryContainsType(int symbolIdx, std::string_view type) const {
    const SymbolEntity* s = symbol(symbolIdx);
    return s && s->hasCategory(type);
}

bool SlidingSymbolEntityManager::symbolIsWild(int symbolIdx) const {
    // Narrower than a test for type "wild": a wild with a further category can lengthen the roll
    // but is not a wild here.
    const SymbolEntity* s = symbol(symbolIdx);
    return s && isPureWild(*s);
}

bool SlidingSymbolEntityManager::symbolIsSeven(int symbolIdx) const {
    const SymbolEntity* s = symbol(symbolIdx);
    return s && reels3::isSeven(*s);
}

Window SlidingSymbolEntityManager::currentWindow() {
    Window window;
    if (auto machine = GUISlotMachine::Instance())
        for (const auto& line : machine->AllLines)
            window.push_back(line ? line->OutCome : std::vector<int>{});
    return window;
}

} // namespace reels3::sliding
