#include "toolkit/widgets/gallery.h"

#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace toolkit {

using namespace engine;

void registerWidgetGallery(World& world) {
    world.registerScene(widgetGalleryScene, [](World& w) {
        auto canvas = w.createRoot("Canvas");
        canvas->add<Canvas>()->referenceSize = {1280, 720};
        auto background = canvas->addChild("Background");
        background->stretch();
        auto bg = background->add<Image>();
        bg->setColor(Color::hex("#2a0d4a"));
        auto button = canvas->addChild("Collect");
        button->setSizeDelta({360, 110});
        button->setAnchoredPosition({0, -260});
        auto image = button->add<Image>();
        image->sprite = resources(w).sprite("ui/button/pill/green");
        image->type = ImageType::Sliced;
        button->add<Button>();
        auto label = button->addChild("Label");
        label->stretch();
        auto text = label->add<Text>();
        text->setText("COLLECT");
        text->setFontSize(56);
        text->setDisplayOutline();
    });
}

} // namespace toolkit
