/*
 * Runs the cannon between the reels' stop and the scoring, and keeps a held record in step with
 * it. HoldFeatureWonBy writes the record for the drawn window, BeforeCalcualteWithAction puts the
 * drawn fire count in it and starts the animation, and holdUpgradeLanded brings it up to date
 * after an upgrade. The animation's completion releases it and lets the settle go on.
 * ShouldContinueThisState must run before ChangeResultBeforeCalculate, which reads the win it
 * stored.
 */
#include "reels3_themes_respin/fire_cannon/fire_cannon_settle.h"

#include "reels3_themes_respin/fire_cannon/fire_cannon_animation.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_rules.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_symbol_entity_manager.h"
#include "reels3_themes_respin/held_respins.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"

#include "frame/owed_coins.h"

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
    frame::OwedCoins upgrades(upgradeRound);
    if (!animation || !table) {
        // Without the animation or the table no upgrade can play, so the hold is dropped and
        // `done` runs at once; otherwise the settle would wait forever.
        upgrades.releaseFeature();
        done();
        return;
    }
    const int fires = drawFireCount(table->upgradeNumber, world().random());
    if (auto held = readHeldRespins(upgrades.heldFeature())) {
        // Replaces the -1 written at the draw, so a feature settled from its record plays this
        // count and does not draw another.
        held->rest["fires"] = fires;
        upgrades.holdFeature(heldRespinsText(*held));
    }
    // The upgraded window is scored, and its win owed by the spin, in the step the feature ends.
    animation->StartFeature(fires, [done = std::move(done)] {
        frame::OwedCoins(upgradeRound).releaseFeature();
        done();
    });
}

void FireCannonSettelFSMManager::HoldFeatureWonBy(const GUISlotResult& drawn) {
    auto table = FireCannonSymbolEntityManager::Instance();
    frame::OwedCoins upgrades(upgradeRound);
    if (!table || !cannonFires(table->symbols, drawn.raw_outcome_matrix, drawn.rewardMoney)) {
        upgrades.releaseFeature();
        return;
    }
    auto held = heldFromRunningMachine(drawn.raw_outcome_matrix);
    held.rest["fires"] = -1;
    upgrades.holdFeature(heldRespinsText(held));
}

void FireCannonSettelFSMManager::holdUpgradeLanded() {
    auto machine = GUISlotMachine::Instance();
    frame::OwedCoins upgrades(upgradeRound);
    auto held = readHeldRespins(upgrades.heldFeature());
    if (!machine || !held) return;
    held->window = machine->outcomeMatrix();
    // Three fires become 2, 1, then 0. The floor matters because a negative count would make
    // playOutUpgrades draw a new one.
    held->rest["fires"] = std::max(held->rest.value("fires", 1) - 1, 0);
    const auto scored = machine->scoreWindow(held->window);
    // The whole upgraded window is owed and the same window is held, so a later settlement adds
    // only what further upgrades bring.
    frame::OwedCoins(spinWinRound).owe(scored.rewardMoney + scored.scatterWinMoney);
    upgrades.holdFeature(heldRespinsText(*held));
}

} // namespace reels3::fire_cannon
