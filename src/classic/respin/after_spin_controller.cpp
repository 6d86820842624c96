/*
 * Applies one respin rule in free spins and another outside them; scene types other than 8 and 9
 * never earn a respin. The deciding calls store the growing wild reels or the stack start, which
 * carry a chain from one round to the next. The two const queries apply the same rules without
 * storing anything, so their answer matches the decision only when they are asked before it is
 * made.
 */
#include "classic/respin/after_spin_controller.h"

#include "classic/config/symbol_manager.h"
#include "classic/machine/game_handler.h"
#include "classic/machine/slot_machine.h"
#include "classic/rules/respin_rules.h"
#include "classic/state/slot_state.h"
#include "frame/ui_switch_manager.h"

namespace classic {

namespace {

constexpr int wildStackScene = 8;
constexpr int heldWildScene = 9;

int sceneType() {
    auto switcher = frame::UISwitchManager::Instance();
    return switcher ? switcher->sceneType : 0;
}

// Falls back to an empty table instead of null, so callers can dereference the result directly.
const SymbolTables* tables() {
    static const SymbolTables none;
    auto symbols = SymbolManager::Instance();
    return symbols ? &symbols->tables : &none;
}

// A respin that may not lead to another: the chain ends with this round.
bool chainClosed(const slotMachine& slot) {
    return slot.reSpinOn && !slot.respinInRespin;
}

} // namespace

void AfterSpinController::reset() {
    emptyLists();
    wildStackStartIndex = noWildStack;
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

bool AfterSpinController::paidSpinRespins(const slotMachine& slot, const SlotResult& result) const {
    if (chainClosed(slot)) return false;
    switch (sceneType()) {
    case wildStackScene:
        return nextWildStack(wildStackStartIndex, *tables(), result) != noWildStack;
    case heldWildScene:
        return wildsOnReelsTwoToFive(result);
    default:
        return false;
    }
}

std::vector<int> AfterSpinController::freeSpinRespinWildReels(const slotMachine& slot,
                                                              const SlotResult& result) const {
    if (!slot.respinInFreespin || chainClosed(slot) || sceneType() != wildStackScene) return {};
    // Works on a copy, so the later decision still starts from the reels held before this result.
    auto wildReels = wildIndexList;
    std::vector<int> added;
    if (!addWinningWildReels(wildReels, added, result, slot.windowWidth)) return {};
    return wildReels;
}

bool AfterSpinController::baseGameRule(const slotMachine& slot, const SlotResult& result) {
    // Asked before the stack start is updated, because both calls compute from the old start; the
    // other order would apply the same result twice. A closed chain leaves the start untouched,
    // and a result that breaks the stack stores noWildStack.
    const bool respins = paidSpinRespins(slot, result);
    if (sceneType() == wildStackScene && !chainClosed(slot))
        wildStackStartIndex = nextWildStack(wildStackStartIndex, *tables(), result);
    return respins;
}

bool AfterSpinController::freeSpinRule(const slotMachine& slot, const SlotResult& result, bool forTest) {
    if (!slot.respinInFreespin) {
        if (forTest) emptyLists();
        return false;
    }
    // The respin that just ended was the last one allowed, so the held reels are forgotten and
    // cannot leak into the next chain.
    if (slot.reSpinOn && !slot.respinInRespin) {
        emptyLists();
        return false;
    }
    if (sceneType() != wildStackScene) return false;
    return addWinningWildReels(wildIndexList, newWildIndexList, result, slot.windowWidth);
}

} // namespace classic
