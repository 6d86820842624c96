/*
 * Answers the reels' questions during a spin from the theme's symbol table, and passes halo
 * requests to the halo mask. Without a table a reel gets an empty strip, stop 0 and no halo.
 */
#include "reels3_themes_respin/sliding/sliding_line_manager.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/line_halo_mask.h"
#include "reels3/slot_line.h"

namespace reels3::sliding {

void SlidingLineManager::Init() {
    if (didInit) return;
    didInit = true;
    const float scale = tileScale();
    tileLocalScale = {scale, scale, scale};
}

void SlidingLineManager::LineFinishSpinCheck(int indexAtSlot) {
    if (auto halos = LineHaloMask::Instance()) halos->AnimateHalo(indexAtSlot, 0, 5);
}

std::vector<int> SlidingLineManager::selectdWheelAt(int indexAtSlot) {
    auto table = symbolTable();
    return table ? stripFrom(*table, indexAtSlot) : std::vector<int>{};
}

int SlidingLineManager::randomLocationForIndex(int indexAtSlot) {
    auto table = symbolTable();
    return table ? weightedStopFrom(*table, indexAtSlot) : 0;
}

bool SlidingLineManager::ShouldLineHaloAnimate(int indexAtSlot) {
    auto machine = GUISlotMachine::Instance();
    auto table = symbolTable();
    if (!machine || !table) return false;
    // Scans from the left through the reel that just stopped, so one miss also rules out the later
    // reels. With sevens centred on reels 0 and 1, stops 0 and 1 light; with a bar on reel 0, none
    // does.
    for (int reel = 0; reel <= indexAtSlot && reel < int(machine->AllLines.size()); ++reel) {
        const auto& line = machine->AllLines[std::size_t(reel)];
        // The centre is row 1, so an outcome needs at least two rows.
        if (!line || line->OutCome.size() < 2) return false;
        const int centre = line->OutCome[1];
        if (!table->symbolIsSeven(centre) && !(wildsLightStops() && table->symbolIsWild(centre)))
            return false;
    }
    return true;
}

void SlidingLineManager::ShowLineHaloAnimation(int indexAtSlot) {
    if (auto halos = LineHaloMask::Instance()) halos->AnimateHaloForLoop(indexAtSlot, 0, 1);
}

} // namespace reels3::sliding
