#pragma once

#include "engine/scene/world.h"
#include "frame/switching/loading_handler.h"

namespace frame {

// The loading page every scene places as "Canvas/Loading".
//
// It is built inactive and covers the whole screen, taking every tap, with `readyToLoadScene`
// false: a machine entry or a way back shows it and tells it what to load. Its look: the dimmed
// background with turning light, the machine card in a marquee of chasing lamps, a coin spinner
// and a tips line for the tables, and a progress bar with a sweeping shine and the percentage.
struct LoadingPageParts {
    engine::Ref<engine::Node> node;
    engine::Ref<loadingHandler> handler;
    engine::Ref<loadingPageAnimationController> animation;
};

// `destination` is what the scene's page usually loads: Slot in the lobby (the download road shows
// it before anyone says so), Home in the machine and table scenes.
LoadingPageParts buildLoadingPage(engine::Ref<engine::Node> canvas,
                                  loadingHandler::loadType destination = loadingHandler::loadType::Home);

// The scene's loading page, "Canvas/Loading", shown or not; empty when the scene has none.
engine::Ref<engine::Node> findLoadingPage(engine::World& world);

// Registers the machine cards the page shows, "NewSlotResources/LoadSlot/Page/<sceneName>/load",
// one for every machine of the scene table.
void registerMachineCards(engine::World& world);

// The card template of a machine's scene name.
std::string machineCardPath(std::string_view sceneName);

} // namespace frame
