/*
 * Builds a popup's node tree and runs it from opening to destruction. The builder works inside a
 * build scope, so the component has its frame and group by the time it starts and animates them
 * in. The close button and the back key both end in close(), which plays the closing tweens once
 * and hands over to finishClosing().
 */
#include "toolkit/widgets/popup.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/ui_system.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/click_sound.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/ribbon.h"

#include <algorithm>

namespace widgets {

using namespace engine;

namespace {

constexpr Color backdropColor = dimColor.withAlpha(0.62f);
constexpr float closeSize = 60;
constexpr float endScale = 0.85f;
// How far past full size the opening swings.
constexpr float overshoot = 1.4f;

// The root canvas above a node: popups cover all of it.
Ref<Node> screenRoot(Ref<Node> node) {
    // Overwritten at each canvas on the way up, so the outermost one wins; with no canvas above,
    // the node itself comes back.
    Ref<Node> root = node;
    for (auto p = node; p; p = p->parent())
        if (p->get<Canvas>()) root = p;
    return root;
}

Tween fade(Ref<CanvasGroup> group, float to, float seconds) {
    return tween::to(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, seconds);
}

} // namespace

void Popup::onStart() {
    if (!frame || !group) return;
    frame->setLocalScale(startScale);
    group->alpha = 0;
    tween::scale(frame, 1.f, openSeconds).ease(Ease::OutBack, overshoot).unscaled();
    // The fade takes 0.6 of 0.32 s, about 0.19 s, so the frame is opaque while the scale is still
    // settling.
    fade(group, 1.f, openSeconds * 0.6f).unscaled();
}

void Popup::onUpdate() {
    if (!closing_ && ui(world()).backPressed() && topmost()) close();
}

bool Popup::topmost() const {
    auto parent = owner().parent();
    if (!parent) return true;
    // Later siblings come first. Closing or disabled popups are passed over, so the back key
    // reaches the open one beneath a popup that is still fading out.
    for (int i = int(parent->childCount()) - 1; i >= 0; --i) {
        auto p = parent->child(std::size_t(i))->get<Popup>();
        if (p && !p->closing_ && p->isActiveAndEnabled()) return p.get() == this;
    }
    return false;
}

void Popup::close() {
    if (closing_) return;
    // Set before anything else, so a second press during the animation neither restarts it nor
    // raises onClosed twice.
    closing_ = true;
    if (group) group->interactable = false;
    // Without both parts there is nothing to animate and no tween to finish the job, so the popup
    // ends at once.
    if (!frame || !group) {
        finishClosing();
        return;
    }
    // The opening tweens may still be running and would pull scale and alpha against the closing
    // ones.
    tween::killAll(frame);
    tween::killAll(TweenTarget(*group));
    tween::scale(frame, endScale, closeSeconds).ease(Ease::InQuad).unscaled();
    // The node can be destroyed by other code before the fade ends, so the callback checks its
    // reference first.
    fade(group, 0.f, closeSeconds).ease(Ease::InQuad).unscaled().onComplete([self = Ref<Popup>(this)] {
        if (self) self->finishClosing();
    });
}

// Listeners run before the node is destroyed, so they can still read the popup.
void Popup::finishClosing() {
    onClosed.raise();
    owner().destroy();
}

PopupParts popup(Ref<Node> parent, std::string name, std::string title, Vec2 size, PopupStyle style) {
    World::BuildScope scope(parent->world());
    auto& res = resources(parent->world());
    PopupParts parts;

    // The backdrop covers the root canvas and takes every tap that misses the frame.
    parts.node = backdrop(screenRoot(parent), std::move(name), {.color = backdropColor}).node;
    auto group = parts.node->add<CanvasGroup>();

    parts.frame =
        image(parts.node, "Frame", style.blueFrame ? "ui/popup/frame_blue" : "ui/popup/frame", size)->node();

    // A frame 400 wide gets a ribbon of 312; one 200 wide would get 156 and is raised to 240.
    // std::clamp needs its bounds in order, so size.x must be at least 180.
    const float ribbonWidth = std::clamp(size.x * 0.78f, 240.f, size.x + 60);
    auto band = ribbon(parts.frame, "Ribbon", std::move(title), ribbonWidth, style.ribbon);
    // Lifted by half its height, the ribbon straddles the frame's top edge, 27 units on each side;
    // the content's top inset is those 27 plus 16.
    place(band, Align::Top, {0, ribbonHeight * 0.5f});
    parts.title = band.title;

    parts.content = box(parts.frame, "Content", {});
    parts.content->stretch(28, 28, 28, ribbonHeight * 0.5f + 16);

    parts.popup = parts.node->add<Popup>();
    parts.popup->frame = parts.frame;
    parts.popup->group = group;

    if (style.closeButton) {
        auto closeImage = image(parts.frame, "Close", "ui/popup/close", {closeSize, closeSize});
        // Pushes the button 18 units out past the frame's corner on both axes.
        place(closeImage->node(), Align::TopRight, {closeSize * 0.3f, closeSize * 0.3f});
        auto close = closeImage->node()->add<engine::Button>();
        close->targetGraphic = closeImage;
        close->look.pressedSprite = res.sprite("ui/popup/close_pressed");
        addClickSound(*close);
        close->onClick.add(bind(parts.popup, &Popup::close));
        parts.close.node = closeImage->node();
        parts.close.image = closeImage;
        parts.close.button = close;
    }
    return parts;
}

} // namespace widgets
