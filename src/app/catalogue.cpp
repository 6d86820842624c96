#include "app/catalogue.h"

#include "frame/startup/loading_scene.h"
#include "frame/views_preview/views_preview_scene.h"
#include "toolkit/widgets/gallery.h"

namespace app {

void registerGame(engine::World& world) {
    frame::registerStartup(world);
    toolkit::registerWidgetGallery(world);
    frame::registerLobbyViews(world);
}

std::string firstScene() {
    return toolkit::widgetGalleryScene;
}

} // namespace app
