/*
 * Checks the centre row, index 1 of each outcome, from the first reel onward and stops at the
 * first non-seven; a missing machine, line or centre symbol gives false.
 */
#include "reels3_themes_bonus/strip_line_manager.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"

namespace reels3 {

bool centreSevensUpTo(int reel, const std::function<bool(int symbol)>& isSeven) {
    auto machine = GUISlotMachine::Instance();
    if (!machine) return false;
    for (int r = 0; r <= reel && r < int(machine->AllLines.size()); ++r) {
        const auto& line = machine->AllLines[std::size_t(r)];
        if (!line || line->OutCome.size() < 2 || !isSeven(line->OutCome[1])) return false;
    }
    return true;
}

} // namespace reels3
