#include "app/catalogue.h"

#include "frame/startup/loading_scene.h"
#include "tables/baccarat/baccarat_scene.h"
#include "toolkit/widgets/gallery.h"

namespace app {

void registerGame(engine::World& world) {
    frame::registerStartup(world);
    toolkit::registerWidgetGallery(world);
    tables::registerBaccarat(world);
}

std::string firstScene() {
    return toolkit::widgetGalleryScene;
}

} // namespace app
