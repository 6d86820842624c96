#include "app/catalogue.h"

#include "commerce/covers/cover_layer.h"
#include "frame/lobby/lobby_scene.h"
#include "frame/popups/gui_view.h"
#include "frame/startup/loading_scene.h"
#include "frame/switching/loading_page.h"
#include "tables/baccarat/baccarat_scene.h"
#include "tables/rooms/room_picker_layout.h"
#include "tables/roulette/roulette_scene.h"
#include "toolkit/widgets/gallery.h"

namespace app {

void registerGame(engine::World& world) {
    frame::registerStartup(world);
    frame::registerPopupTemplates(world);
    frame::registerMachineCards(world);
    commerce::registerCovers(world);
    frame::registerHomePage(world);
    tables::registerRoulette(world);
    tables::registerRoomPicker(world);
    toolkit::registerWidgetGallery(world);
    tables::registerBaccarat(world);
}

std::string firstScene() {
    return frame::loadingSceneName;
}

} // namespace app
