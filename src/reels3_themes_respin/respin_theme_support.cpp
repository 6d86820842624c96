/*
 * Classifies symbols, counts them on the centre row, sets tile pictures and books respins. The
 * symbol tests work on plain data, while the seven highlight and the respin grant read the running
 * machine and give false or do nothing without one. Symbol ids are indexes, and one out of range
 * counts as no symbol.
 */
#include "reels3_themes_respin/respin_theme_support.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"

namespace reels3 {

bool isPureWild(const SymbolEntity& symbol) {
    // The whole list is compared, so a wild with categories "wild" and "seven" fails here, yet
    // still passes `anticipates`.
    return symbol.type == "wild" && symbol.category == std::vector<std::string>{"wild"};
}

bool isSeven(const SymbolEntity& symbol) {
    return symbol.type == "normal" && symbol.hasCategory("seven");
}

bool anticipates(const SymbolEntity& symbol) {
    return symbol.type == "wild" || isSeven(symbol);
}

const SymbolEntity* symbolOf(const std::vector<SymbolEntity>& symbols, int id) {
    return id >= 0 && id < int(symbols.size()) ? &symbols[std::size_t(id)] : nullptr;
}

int centresBeforeThirdReel(const std::vector<std::vector<int>>& outcomes,
                           const std::function<bool(int)>& counts) {
    int count = 0;
    // Missing reels and reels without a centre row add nothing, so the result stays between 0 and
    // 2.
    for (std::size_t reel = 0; reel < 2 && reel < outcomes.size(); ++reel)
        if (outcomes[reel].size() > 1 && counts(outcomes[reel][1])) ++count;
    return count;
}

int centreAnticipationCount(const std::vector<SymbolEntity>& symbols,
                            const std::vector<std::vector<int>>& outcomes) {
    return centresBeforeThirdReel(outcomes, [&symbols](int id) {
        const auto* symbol = symbolOf(symbols, id);
        return symbol && anticipates(*symbol);
    });
}

bool centreSevensUpTo(const std::vector<SymbolEntity>& symbols, int reel) {
    auto machine = GUISlotMachine::Instance();
    // A negative reel must be refused here: the loop below would not run and the answer would be
    // true.
    if (!machine || reel < 0 || reel >= int(machine->AllLines.size())) return false;
    for (int r = 0; r <= reel; ++r) {
        const auto& line = machine->AllLines[std::size_t(r)];
        if (!line || line->OutCome.size() < 2) return false;
        const auto* symbol = symbolOf(symbols, line->OutCome[1]);
        if (!symbol || !isSeven(*symbol)) return false;
    }
    return true;
}

void showSymbolSprite(SlotTile& tile, const std::vector<engine::SpritePtr>& sheet, int id, bool blur) {
    // Recorded before the early return, so a tile without a base image still knows its symbol.
    tile.currentSymbolID = id;
    tile.isBlur = blur;
    if (tile.additionImage) tile.additionImage->setEnabled(false);
    if (!tile.baseImage) return;
    // An empty sheet or a null sprite also counts as unknown; the image is then disabled rather
    // than left showing the previous symbol.
    const bool known = id >= 0 && id < int(sheet.size()) && sheet[std::size_t(id)];
    tile.baseImage->setSprite(known ? sheet[std::size_t(id)] : nullptr);
    tile.baseImage->setEnabled(known);
}

void grantRespin() {
    auto machine = GUISlotMachine::Instance();
    if (!machine) return;
    auto& settle = machine->Settle();
    auto& bonus = machine->Bonus();
    // Coming from the bonus state with a target of 2 gives 3; coming from any other state, 1
    // overwrites what an earlier series left.
    if (settle.fromState && settle.fromState->cameFrom(ProcessState::Bonus))
        bonus.Target(bonus.Target() + 1);
    else
        bonus.Target(1);
    settle.destinationState = &bonus;
}

} // namespace reels3
