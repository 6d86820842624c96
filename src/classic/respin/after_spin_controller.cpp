#include "classic/respin/after_spin_controller.h"

#include "classic/config/symbol_manager.h"
#include "classic/machine/game_handler.h"
#include "classic/machine/slot_machine.h"
#include "classic/state/slot_state.h"
#include "frame/ui_switch_manager.h"

#include <algorithm>

namespace classic {

namespace {

constexpr int wildStackScene = 8;
constexpr int heldWildScene = 9;
constexpr int noStack = 5;

int sceneType() {
    auto switcher = frame::UISwitchManager::Instance();
    return switcher ? switcher->sceneType : 0;
}

bool isWildSymbol(int id) {
    auto symbols = SymbolManager::Instance();
    if (!symbols || id < 0 || id >= int(symbols->tables.Symbols.size())) return false;
    return symbols->tables.Symbols[std::size_t(id)].type == "wild";
}

bool contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

} // namespace

void AfterSpinController::reset() {
    emptyLists();
    wildStackStartIndex = noStack;
}

void AfterSpinController::emptyLists() {
    wildIndexList.clear();
    newWildIndexList.clear();
}

bool AfterSpinController::HaveReSpin(slotMachine& slot) {
    return decide(slot, slot.slotResultInfo, false);
}

bool AfterSpinController::HaveReSpinForTest(const SlotResult& result) {
    auto handler = GameHandler::Instance();
    auto slot = handler ? handler->SlotMachine() : engine::Ref<slotMachine>();
    return slot && decide(*slot, result, true);
}

bool AfterSpinController::decide(const slotMachine& slot, const SlotResult& result, bool forTest) {
    auto state = SlotState::getInstance();
    if (state && state->State() == SlotState::Bonus) return freeSpinRule(slot, result, forTest);
    return baseGameRule(slot, result);
}

bool AfterSpinController::baseGameRule(const slotMachine& slot, const SlotResult& result) {
    if (slot.reSpinOn && !slot.respinInRespin) return false;
    switch (sceneType()) {
    case wildStackScene: {
        if (wildStackStartIndex == noStack) {
            const auto& window = result.IntResult;
            bool fullOfWilds = window.reels() >= 5 && window.rows() >= 3;
            for (int row = 0; fullOfWilds && row < 3; ++row)
                fullOfWilds = isWildSymbol(window.at(row, 4));
            if (!fullOfWilds) return false;
            wildStackStartIndex = 4;
            return true;
        }
        if (result.rewardMoney > 0 && wildStackStartIndex - 1 >= 1) {
            --wildStackStartIndex;
            return true;
        }
        wildStackStartIndex = noStack;
        return false;
    }
    case heldWildScene:
        return std::ranges::all_of(std::array{1, 2, 3, 4},
                                   [&](int reel) { return contains(result.wildIndex, reel); });
    default:
        return false;
    }
}

bool AfterSpinController::freeSpinRule(const slotMachine& slot, const SlotResult& result, bool forTest) {
    if (!slot.respinInFreespin) {
        if (forTest) emptyLists();
        return false;
    }
    if (slot.reSpinOn && !slot.respinInRespin) {
        emptyLists();
        return false;
    }
    if (sceneType() != wildStackScene) return false;
    if (result.rewardMoney <= 0) {
        emptyLists();
        return false;
    }
    newWildIndexList.clear();
    for (int reel : result.winWildIndex) {
        if (contains(wildIndexList, reel)) continue;
        newWildIndexList.push_back(reel);
        wildIndexList.push_back(reel);
    }
    // A chain that would hold every reel has nothing left to spin, so it ends here.
    if (newWildIndexList.empty() || int(wildIndexList.size()) >= slot.windowWidth) {
        emptyLists();
        return false;
    }
    return true;
}

} // namespace classic
