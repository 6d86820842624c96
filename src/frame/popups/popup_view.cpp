#include "frame/popups/popup_view.h"

#include "engine/assets/resources.h"
#include "engine/timing/tween_node.h"
#include "frame/sound/button_sounds.h"
#include "toolkit/widgets/click_sound.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/ribbon.h"

#include <algorithm>

namespace frame {

namespace {

constexpr float closeSize = 60;
constexpr float overshoot = 1.4f;

} // namespace

PopupViewParts popupView(engine::Ref<engine::Node> parent, std::string name, std::string title,
                         engine::Vec2 size, PopupViewStyle style) {
    engine::World::BuildScope scope(parent->world());
    auto& res = engine::resources(parent->world());
    PopupViewParts parts;
    parts.node = widgets::image(parent, std::move(name),
                                style.blueFrame ? "ui/popup/frame_blue" : "ui/popup/frame", size)
                     ->node();

    const float ribbonWidth = std::clamp(size.x * 0.78f, 240.f, size.x + 60);
    auto band = widgets::ribbon(parts.node, "Ribbon", std::move(title), ribbonWidth, style.ribbon);
    widgets::place(band, widgets::Align::Top, {0, widgets::ribbonHeight * 0.5f});
    parts.title = band.title;

    parts.content = widgets::box(parts.node, "Content", {});
    parts.content->stretch(28, 28, 28, widgets::ribbonHeight * 0.5f + 16);

    auto closeImage = widgets::image(parts.node, "Close", "ui/popup/close", {closeSize, closeSize});
    widgets::place(closeImage->node(), widgets::Align::TopRight, {closeSize * 0.3f, closeSize * 0.3f});
    auto close = closeImage->node()->add<engine::Button>();
    close->targetGraphic = closeImage;
    close->look.pressedSprite = res.sprite("ui/popup/close_pressed");
    setClickSound(*closeImage->node(), MarivossUIAFX::close_click);
    parts.close.node = closeImage->node();
    parts.close.image = closeImage;
    parts.close.button = close;
    return parts;
}

void PageGrowIn::onEnable() {
    if (!frame) return;
    engine::tween::killAll(frame);
    frame->setLocalScale(startScale);
    engine::tween::scale(frame, 1.f, seconds).ease(engine::Ease::OutBack, overshoot).unscaled();
}

} // namespace frame
