#include "app/catalogue.h"

#include "commerce/covers/cover_layer.h"
#include "commerce/store/store_front.h"
#include "commerce/store/store_page.h"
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
    toolkit::registerWidgetGallery(world);
    commerce::registerStoreTemplates(world);
    commerce::registerStoreFront(world);
}

std::string firstScene() {
    return toolkit::widgetGalleryScene;
}

} // namespace app
