/*
 * Keeps a scene's jackpot managers on one named node and finds them by machine name.
 * `buildJackpotRegistry` creates the node and its managers; later callers reach the registry
 * through `Instance` and ask it for a machine's manager.
 */
#include "classic_scenes/jackpot/all_jackpot_controller.h"

#include "classic_scenes/jackpot/machine_jackpot_managers.h"
#include "engine/scene/scene_lookup.h"
#include "engine/scene/world.h"

namespace classic {

engine::Ref<AllJackpotController> AllJackpotController::Instance() {
    static engine::Ref<AllJackpotController> cached;
    return engine::findCached(cached, nodeName);
}

bool AllJackpotController::haveJackpotInThisScene(std::string_view jackpotName,
                                                  engine::Ref<JackPotManager>& currentManager) const {
    for (const auto& m : managers)
        if (m && m->JackPotSceneName == jackpotName) {
            // The reference is written on success and failure alike, so a caller's earlier manager
            // never survives a failed search.
            currentManager = m;
            return true;
        }
    currentManager = {};
    return false;
}

bool AllJackpotController::SlotHaveJackpot(std::string_view jackpotName) const {
    // The search needs somewhere to put its result; here just the answer counts.
    engine::Ref<JackPotManager> ignored;
    return haveJackpotInThisScene(jackpotName, ignored);
}

void AllJackpotController::activtyAllFakeUserInGame() {
    for (const auto& m : managers)
        if (m) m->startFakeUserPlayingInGame();
}

engine::Ref<AllJackpotController> buildJackpotRegistry(engine::World& world) {
    auto node = world.createRoot(AllJackpotController::nodeName);
    auto registry = node->add<AllJackpotController>();
    // The managers are components of the registry's own node, so they live and go with it.
    registry->managers = {node->add<OceanWorkJackpotManager>(), node->add<DragonLegendJackpotManager>(),
                          node->add<GemsWorldJackpotManager>(), node->add<LeprechaunJackPotManager>()};
    return registry;
}

} // namespace classic
