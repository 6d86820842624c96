#include "app/catalogue.h"

#include "classic/scene/slots_new_style_scene.h"
#include "commerce/covers/cover_layer.h"
#include "frame/lobby/lobby_scene.h"
#include "frame/popups/gui_view.h"
#include "frame/startup/loading_scene.h"
#include "frame/switching/loading_page.h"
#include "toolkit/widgets/gallery.h"

namespace app {

void registerGame(engine::World& world) {
    frame::registerStartup(world);
    frame::registerPopupTemplates(world);
    frame::registerMachineCards(world);
    commerce::registerCovers(world);
    frame::registerHomePage(world);
    toolkit::registerWidgetGallery(world);
    classic::registerSlotsNewStyle(world);
}

std::string firstScene() {
    return frame::loadingSceneName;
}

} // namespace app
