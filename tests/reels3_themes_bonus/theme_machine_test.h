#pragma once

#include "frame/game_test.h"
#include "frame/player_data.h"
#include "frame/ui_switch_manager.h"
#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/gui_slot_result_handler.h"
#include "reels3/rtp_strategy_controller.h"
#include "reels3/slot_bet_info.h"
#include "toolkit/animation/material_property_animation.h"

#include "engine/ui/graphic.h"

#include <cstdint>
#include <string>

namespace testsupport {

// A three-reel machine of one theme in the test world: the theme's roles as the catalogue adds them,
// the scene's nodes the roles live on, three reels of real tiles and the machine controller. The
// machine file is the built-in one unless the test writes a download first (`writeDownload`) and
// then calls `startMachine`.
class ThemeMachineTest : public GameTest {
protected:
    static constexpr const char* tilePath = "test/themeTile";
    static constexpr std::int64_t startCoins = 1'000'000;

    std::string scene;
    // The scene table's row of the machine, which the reports name.
    int sceneType = 0;
    engine::Ref<reels3::GUISlotMachine> machine;
    engine::Ref<frame::PlayerData> player;
    std::int64_t credited = 0;

    void SetUp() override {
        GameTest::SetUp();
        engine::resources(world).registerTemplate(tilePath, [](engine::Ref<engine::Node> parent) {
            auto node = parent->addChild("tile");
            node->add<toolkit::MaterialPropertyAnimation>();
            auto tile = node->add<reels3::SlotTile>();
            auto base = node->addChild("base");
            base->setAnchorMin({0, 0});
            base->setAnchorMax({1, 1});
            base->setSizeDelta({0, 0});
            tile->baseImage = base->add<engine::Image>();
            auto overlay = node->addChild("overlay");
            tile->additionImage = overlay->add<engine::Image>();
            return node;
        });
        player = frame::PlayerData::Instance();
        player->Money(startCoins);
        reels3::SlotBetInfo::betPerLine = 10;
        world.createRoot("Canvas");
        world.createRoot("SlotResult")->add<reels3::GUISlotResultHandler>();
    }

    // The machine file of a download, as the configuration downloader saves it.
    void writeDownload(const std::string& text);

    void startMachine() {
        root->add<frame::UISwitchManager>()->sceneType = sceneType;
        reels3::RTPStrategyController::Instance()->loadJSON();
        reels3::SymbolEntityManager::SymbolManagerForScene(scene)->fetchSymbolDataForScene(scene);
        machine = world.createRoot(reels3::GUISlotMachine::nodeName)->add<reels3::GUISlotMachine>();
        auto canvas = world.find("Canvas");
        for (int i = 0; i < 3; ++i) {
            auto reel = canvas->addChild("line" + std::to_string(i));
            reel->setSizeDelta({290, 420});
            auto line = reel->add<reels3::SlotLine>();
            line->tileTemplate = tilePath;
            machine->AllLines.push_back(line);
        }
        machine->SlotScene(scene);
        reels3::GameEventHandler::Instance()->onSlotResultFixed.add(
            [this](std::int64_t won) { credited += won; });
        steps(1);
    }

    bool idle() const {
        return machine->CurrentState() == &machine->Normal() && !machine->Normal().prepareToAutoSpin;
    }

    // Steps until the machine is idle again, at most `limit` seconds.
    bool settles(double limit = 30) {
        for (int i = 0; i < int(limit * engine::Time::stepsPerSecond); ++i) {
            if (idle()) return true;
            steps(1);
        }
        return idle();
    }
};

} // namespace testsupport
