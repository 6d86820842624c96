/*
 * Answers what the lobby's buttons and the carousel need to know before a machine is entered:
 * whether this build can play it, what the player is told if it cannot be entered, and how its
 * name is written. Both callers share showMachineLocked, which picks its text by the level passed
 * in.
 */
#include "frame/lobby/machine_entry.h"

#include "engine/assets/resources.h"
#include "frame/language_service.h"
#include "frame/lobby/introduce_rules.h"
#include "frame/lobby/slot_enter_controller.h"
#include "frame/slot_scene_info.h"
#include "frame/ui_switch_manager.h"

#include <cctype>

namespace frame {

bool machineSceneReady(engine::World& world, int sceneType) {
    const std::string scene(UISwitchManager::sceneForType(sceneType));
    if (!world.hasScene(scene)) return false;
    // The three-reel scene plays the machines whose built-in file the game has.
    if (scene != UISwitchManager::threeReelScene) return true;
    // Here the scene alone is not enough: the row for the type names the machine, and "json/" plus
    // that name has to exist as a resource.
    const std::string machine = SlotSceneInfo::row(sceneType).child_value("sceneName");
    return engine::resources(world).exists("json/" + machine);
}

void showMachineLocked(engine::World& world, int aviliableLevel) {
    auto canvas = world.find("Canvas");
    auto view = canvas ? canvas->find(levelNotEnoughViewPath) : engine::Ref<engine::Node>();
    auto script = view ? view->get<LevelNotEnoughViewScript>() : engine::Ref<LevelNotEnoughViewScript>();
    // Without the canvas, the view or its script, nothing is shown.
    if (!script) return;
    const auto& language = Language::LanguageService::Instance();
    std::string title;
    std::string detail;
    // This value is a marker and not a level to reach, so it is caught before a number is put into
    // the sentence.
    if (aviliableLevel == introduce::comingSoonLevel) {
        title = language.GetStringByKey("Commingsoon", "Coming Soon!");
        detail = language.GetStringByKey("CommingsoonDetail",
                                         " This slot is under construction! Come back later!");
    } else {
        title = language.GetStringByKey("Slot_lock_title", "This slot has been locked!");
        detail = Language::LanguageService::formatOne(
            language.GetStringByKey("Slot_lock_detail", "You can unlock this slot by reaching level {0}."),
            std::to_string(aviliableLevel));
    }
    // The texts go in before the view is shown, so it does not appear with those of an earlier
    // machine.
    if (script->title) script->title->setText(title);
    if (script->detail) script->detail->setText(detail);
    if (auto switcher = UISwitchManager::Instance()) switcher->ShowUI(view);
}

std::string machineTitle(std::string_view slotID) {
    std::string title;
    // toupper needs a value in unsigned char's range; a negative char would be undefined
    // behaviour.
    for (char c : slotID)
        title += char(std::toupper(static_cast<unsigned char>(c)));
    return title;
}

} // namespace frame
