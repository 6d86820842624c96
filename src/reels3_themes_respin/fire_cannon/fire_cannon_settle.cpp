#include "reels3_themes_respin/fire_cannon/fire_cannon_settle.h"

#include "reels3_themes_respin/fire_cannon/fire_cannon_animation.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_rules.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_symbol_entity_manager.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"

namespace reels3::fire_cannon {

bool FireCannonSettelFSMManager::ShouldContinueThisState() {
    auto machine = GUISlotMachine::Instance();
    unchangedWin_ = machine ? machine->CalculateReward().rewardMoney : 0;
    return unchangedWin_ > 0;
}

bool FireCannonSettelFSMManager::ChangeResultBeforeCalculate() {
    auto machine = GUISlotMachine::Instance();
    auto table = FireCannonSymbolEntityManager::Instance();
    if (!machine || !table) return false;
    std::vector<std::vector<int>> window;
    for (const auto& line : machine->AllLines)
        window.push_back(line ? line->OutCome : std::vector<int>{});
    return cannonFires(table->symbols, window, unchangedWin_);
}

void FireCannonSettelFSMManager::BeforeCalcualteWithAction(Continuation done) {
    auto animation = FireCannonAnimation::Instance();
    auto table = FireCannonSymbolEntityManager::Instance();
    if (!animation || !table) {
        done();
        return;
    }
    animation->StartFeature(drawFireCount(table->upgradeNumber, world().random()), std::move(done));
}

} // namespace reels3::fire_cannon
