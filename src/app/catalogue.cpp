#include "app/catalogue.h"

#include "frame/lobby/lobby_scene.h"
#include "frame/startup/loading_scene.h"
#include "frame/switching/loading_page.h"
#include "toolkit/widgets/gallery.h"

namespace app {

void registerGame(engine::World& world) {
    frame::registerStartup(world);
    frame::registerMachineCards(world);
    frame::registerHomePage(world);
    toolkit::registerWidgetGallery(world);
}

std::string firstScene() {
    return frame::loadingSceneName;
}

} // namespace app
