#pragma once

#include "classic/bets/bet_controller.h"
#include "classic/config/symbol_manager.h"
#include "classic/machine/game_handler.h"
#include "classic/machine/slot_machine.h"
#include "classic/scene/classic_panels.h"
#include "classic/scene/slots_new_style_scene.h"
#include "classic/state/slot_state.h"
#include "frame/game_test.h"
#include "frame/player_data.h"
#include "frame/ui_switch_manager.h"
#include "progression/levelup/level_up_controller.h"
#include "progression/levelup/level_up_layouts.h"
#include "progression/tournament/tournament_layouts.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace classic::testing {

// Magic paradise's symbols: 0 the wild, 1 the best-paying symbol, 8 the least, 9 the scatter. Every
// machine keeps its wild at 0 and its scatter at 9.
inline constexpr int wild = 0, best = 1, cheap = 8, scatter = 9;

// The real classic scene for magic paradise over the game's services, with its reels' strips
// replaceable so a test can choose what a spin shows.
class ClassicMachine : public testsupport::GameTest {
protected:
    static constexpr int magicParadise = 2;
    // The machine played; a fixture of another machine sets it before `SetUp`.
    int sceneTypeToPlay = magicParadise;

    engine::Ref<slotMachine> machine;
    engine::Ref<BetController> bets;
    engine::Ref<GameHandler> handler;
    engine::Ref<frame::PlayerData> profile;
    // What the level-up views confirmed by `playUntil` paid.
    std::int64_t levelUpCoins = 0;

    void SetUp() override {
        GameTest::SetUp();
        root->add<frame::UISwitchManager>()->sceneType = sceneTypeToPlay;
        profile = frame::PlayerData::Instance();
        progression::registerLevelUpTemplates(world);
        progression::registerTournamentTemplates(world);
        registerClassicTemplates(world);
        buildSlotsNewStyle(world);
        steps(2);
        machine = world.find("slotMachine")->get<slotMachine>();
        bets = world.find("betManager")->get<BetController>();
        handler = world.find("Player")->get<GameHandler>();
        // Level-ups would hold rounds for their view; the tests that want one ask for it.
        profile->Money(1'000'000);
    }

    SlotState::gameState state() { return SlotState::getInstance()->State(); }
    SymbolTables& tables() { return SymbolManager::Instance()->tables; }

    // Every reel of the base game (or of free spins) turns a strip of these symbols, one list per
    // reel; a list of one symbol fills the reel's whole window with it.
    void baseStrips(std::vector<std::vector<int>> strips) {
        setStrips(SymbolManager::Instance()->selectedWheel.baseWheel, strips);
    }
    void freeStrips(std::vector<std::vector<int>> strips) {
        setStrips(SymbolManager::Instance()->selectedWheel.freeWheel, strips);
    }
    void respinStrips(std::vector<std::vector<int>> strips) {
        setStrips(SymbolManager::Instance()->selectedWheel.respinWheel, strips);
    }
    void wildStreakStrips(std::vector<std::vector<int>> strips) {
        setStrips(SymbolManager::Instance()->selectedWheel.wildStreakWheel, strips);
    }

    // Runs until the condition holds; false when it never does within the time.
    // A level-up view on the way is confirmed, as a player would.
    bool playUntil(const std::function<bool()>& condition, double limitSeconds = 10) {
        for (int i = 0; i < int(limitSeconds * 60); ++i) {
            if (condition()) return true;
            if (auto levelUp = world.findComponent<progression::LevelUpController>();
                levelUp && !levelUp->DidHideUI) {
                levelUpCoins += profile->levelUPBonusCoins();
                levelUp->hideUI();
            }
            steps(1);
        }
        return condition();
    }
    bool playUntilNormal(double limitSeconds = 30) {
        steps(1);
        return playUntil([this] { return state() == SlotState::Normal; }, limitSeconds);
    }
    bool startPanelShown() {
        auto panel = world.find("FreeSpinStart");
        return panel && panel->activeInHierarchy();
    }

private:
    static void setStrips(ReelStrips& wheel, const std::vector<std::vector<int>>& strips) {
        for (std::size_t reel = 0; reel < wheel.size(); ++reel) {
            auto strip = strips[std::min(reel, strips.size() - 1)];
            // A strip is at least as long as the window.
            const auto once = strip;
            while (strip.size() < 4)
                strip.insert(strip.end(), once.begin(), once.end());
            wheel[reel] = strip;
        }
    }
};

} // namespace classic::testing
