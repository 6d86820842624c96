#include "classic/machine/held_respins.h"

#include "classic/bets/bet_controller.h"
#include "classic/config/symbol_manager.h"
#include "classic/machine/round_debts.h"
#include "classic/machine/slot_machine.h"
#include "classic/respin/after_spin_controller.h"
#include "engine/assets/json_reader.h"
#include "engine/core/log.h"
#include "frame/owed_coins.h"

#include <nlohmann/json.hpp>

namespace classic {

// A chain keeps the machine, the set, the bet and the held wilds as a held bonus does (a bonus of no
// spins), and beside them the wild stack.
std::string heldRespinsText(const HeldRespins& held) {
    auto text =
        nlohmann::json::parse(heldBonusText(HeldBonus{held, FreeSpinBonus{0, 0, 1, held.chain.held}}));
    text["stack"] = held.chain.stack;
    return text.dump();
}

std::optional<HeldRespins> readHeldRespins(std::string_view text) {
    const auto round = readHeldBonus(text);
    const auto document = engine::parseJson(text);
    if (!round || !document || !document->contains("stack")) return std::nullopt;
    const auto stack = engine::intFrom((*document)["stack"]);
    // A stack starts at the last reel and moves left while a reel is left to spin.
    if (!stack || *stack < 1 || *stack > noWildStack) return std::nullopt;
    return HeldRespins{*round, RespinChain{round->bonus.held, int(*stack)}};
}

std::int64_t settleHeldRespins(std::string_view text, engine::Random& random) {
    const auto held = readHeldRespins(text);
    if (!held) {
        engine::Log::warning("the respins left by a cut chain do not read ({}); nothing played", text);
        return 0;
    }
    auto machine = readMachineTables(held->machine, held->set);
    if (!machine) {
        engine::Log::warning("the respins left on \"{}\" cannot be played: {}", held->machine,
                             machine.error());
        return 0;
    }
    const auto won =
        playRestOfRespins(machine->tables, machine->set, held->chain, held->lines, held->betPerLine, random)
            .featureWin();
    engine::Log::info("the respins left on \"{}\" won {} coins", held->machine, won);
    return won;
}

// Outside free spins, the spin just drawn either leads the chain on, held as it now stands, or ends it
// (or starts none): its own win is owed beside, and the bonus its last result wins is held apart.
void slotMachine::holdRespinsLeft(const ScoredSpin& spin, bool respinFollows) {
    frame::OwedCoins chain(respinChainRound);
    auto symbols = SymbolManager::Instance();
    auto decision = AfterSpinController::Instance();
    if (!respinFollows || !symbols || !decision) {
        if (chain.holdsFeature()) chain.releaseFeature();
        return;
    }
    const bool wildStack = symbols->selectedWheel.kind == WheelKind::WildStreakReSpinWheel;
    const RespinChain rest{
        spin.held,
        wildStack ? nextWildStack(decision->wildStackStartIndex, symbols->tables, spin.result) : noWildStack};
    chain.holdFeature(
        heldRespinsText({symbols->loadedScene, symbols->selectedSetIndex, BetController::StaticPlayedLines,
                         BetController::StaticBetPerLine, rest}));
}

} // namespace classic
