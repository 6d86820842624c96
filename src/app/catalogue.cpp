#include "app/catalogue.h"

#include "toolkit/widgets/gallery.h"

namespace app {

void registerGame(engine::World& world) {
    toolkit::registerWidgetGallery(world);
}

std::string firstScene() {
    return toolkit::widgetGalleryScene;
}

} // namespace app
