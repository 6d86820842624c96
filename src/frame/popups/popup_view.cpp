#include "frame/popups/popup_view.h"

#include "engine/assets/resources.h"
#include "engine/timing/tween_node.h"
#include "frame/sound/button_sounds.h"
#include "toolkit/widgets/click_sound.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/ribbon.h"
#include "toolkit/widgets/scale_to_fit.h"

#include <algorithm>

namespace frame {

namespace {

constexpr float closeSize = 60;
constexpr float overshoot = 1.4f;

// The scale `node` is drawn at within `page` once laid out. A holder that fits itself to the screen
// counts at the scale it fits at, which it takes only after the page has first opened.
float scaleWithin(const engine::Node& node, const engine::Node& page) {
    float scale = 1;
    for (const engine::Node* at = &node; at && at != &page; at = at->parent().get()) {
        auto fit = at->get<widgets::ScaleToFit>();
        scale *= fit ? fit->fittingScale() : at->localScale().x;
    }
    return scale;
}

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

float PageGrowIn::fullScale() const {
    if (!frame) return 1;
    // The room is the page's, or what the frame stands in when the frame is the page itself.
    const bool framePage = frame.get() == &owner() && frame->parent();
    // Measured in the units of the frame's parent: a frame inside a holder already shrunk to the
    // screen has the holder's room, and shrinking it again would count the screen twice.
    const float within = framePage || !frame->parent() ? 1.f : scaleWithin(*frame->parent(), owner());
    if (within <= 0) return 1;
    const auto room = framePage ? frame->parent()->size() : owner().size() / within;
    const auto size = frame->size();
    if (size.x <= 0 || size.y <= 0 || room.x <= 0 || room.y <= 0) return 1;
    // The ribbon stands half its height over the top edge, the close button a little past the
    // corner; the frame keeps the same room below, so it stays centred.
    const float across = (room.x - 2 * closeSize * 0.3f) / size.x;
    const float down = (room.y - widgets::ribbonHeight) / size.y;
    return std::min({1.f, across, down});
}

void PageGrowIn::onEnable() {
    if (!frame) return;
    engine::tween::killAll(frame);
    const float full = fullScale();
    frame->setLocalScale(startScale * full);
    engine::tween::scale(frame, full, seconds).ease(engine::Ease::OutBack, overshoot).unscaled();
}

} // namespace frame
