/*
 * Builds the three kinds of kit button and keeps their captions and icons matched to the button's
 * state. button() and iconButton() share makeButton() for the sliced art, engine button and click
 * sound, while shortcutButton() sets up its own node around a clear image. Each builder ends by
 * attaching a ButtonFace and giving it references to the parts. From then on that component
 * compares the button's state with what it last showed and calls show() on a difference.
 */
#include "toolkit/widgets/button.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "toolkit/widgets/click_sound.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/place.h"

#include <algorithm>
#include <array>

namespace widgets {

using namespace engine;

namespace {

// The first two replace the ends of a caption's gradient while the button is not interactable; the
// third colours the icon.
constexpr Color greyTop{0.93f, 0.92f, 0.95f, 1};
constexpr Color greyBottom{0.70f, 0.68f, 0.75f, 1};
constexpr Color greyIcon{0.62f, 0.62f, 0.66f, 1};
// Lilita One's capitals sit a little below the middle of its line box; this lifts them back.
constexpr float captionLift = 0.04f;

// The button node with its art, the engine button and the click sound, shared by both builders.
ButtonParts makeButton(Ref<Node> parent, std::string name, Tone tone, Shape shape, Vec2 size,
                       std::function<void()> onClick) {
    auto& res = resources(parent->world());
    ButtonParts parts;
    parts.image = image(parent, std::move(name), buttonSprite(shape, tone), size);
    // Sliced art keeps its corners unstretched, so one sprite serves buttons of different sizes.
    parts.image->type = ImageType::Sliced;
    parts.node = parts.image->node();
    parts.button = parts.node->add<engine::Button>();
    parts.button->targetGraphic = parts.image;
    // Shape and tone go into both paths, so the swapped art belongs to the same button as the
    // normal sprite.
    parts.button->look.pressedSprite = res.sprite(buttonSprite(shape, tone, "pressed"));
    parts.button->look.disabledSprite = res.sprite(buttonSprite(shape, tone, "disabled"));
    addClickSound(*parts.button);
    // An empty std::function throws when called, so it is never added as a handler.
    if (onClick) parts.button->onClick.add(std::move(onClick));
    return parts;
}

} // namespace

std::string_view iconSprite(Icon icon) {
    // Indexed by the enumerator's value without a range check, so the order must follow Icon:
    // Close is 5 and gives "icons/close". A new icon needs its path at the same position.
    static constexpr std::array<std::string_view, 7> paths{
        "icons/gear", "icons/home", "icons/info", "icons/plus", "icons/minus", "icons/close", "icons/check"};
    return paths[std::size_t(icon)];
}

Vec2 defaultButtonSize(Shape shape) {
    switch (shape) {
    case Shape::Pill:
        return {300, 88};
    case Shape::Rounded:
        return {200, 68};
    case Shape::Square:
        return {64, 64};
    }
    // Reached by a value that matches no case; it gets the Rounded size.
    return {200, 68};
}

ButtonParts button(Ref<Node> parent, std::string name, Tone tone, std::string caption,
                   std::function<void()> onClick, Vec2 size, Shape shape) {
    World::BuildScope scope(parent->world());
    // One missing side replaces both: {300, 0} with Shape::Rounded becomes {200, 68}, and the 300
    // is not kept. This comes before makeButton() because the art and the caption insets both use
    // the result.
    if (size.x <= 0 || size.y <= 0) size = defaultButtonSize(shape);
    ButtonParts parts = makeButton(parent, std::move(name), tone, shape, size, std::move(onClick));

    // The caption keeps clear of the rounded ends and shrinks when a language's word is long.
    const float side = shape == Shape::Pill ? size.y * 0.42f : std::max(10.f, size.y * 0.22f);
    auto label = box(parts.node, "Caption", {});
    // A default pill, 88 high, gets 36.96 at each end and 7.04 above and below. A rounded button
    // 68 high gets 14.96 at the ends; the floor of 10 takes over below a height of about 45.
    label->stretch(side, size.y * 0.08f, side, size.y * 0.08f);
    // At a height of 68 the lift is 2.72. ButtonFace::onStart() reads this position as the
    // caption's rest, so a press moves it from here.
    label->setAnchoredPosition({0, size.y * captionLift});
    parts.caption = label->add<Text>();
    parts.caption->setText(std::move(caption));
    // A height of 68 asks for a font size of 40.8, which applyDisplayStyle() lets shrink to 35 %,
    // or 14.28.
    applyDisplayStyle(*parts.caption, whiteText(size.y * 0.6f), size.y);

    auto face = parts.node->add<ButtonFace>();
    face->button = parts.button;
    // The face is the label's node and not the button's, so a press moves the caption alone and
    // leaves the art in place.
    face->face = label;
    face->caption = parts.caption;
    return parts;
}

ButtonParts iconButton(Ref<Node> parent, std::string name, Icon icon, Tone tone,
                       std::function<void()> onClick, float size) {
    World::BuildScope scope(parent->world());
    if (size <= 0) size = defaultButtonSize(Shape::Square).x;
    ButtonParts parts =
        makeButton(parent, std::move(name), tone, Shape::Square, {size, size}, std::move(onClick));
    // Gear and home fill more of the square than the glyphs do: 46.08 against 40.96 on the default
    // size of 64.
    const float inner = size * (icon == Icon::Gear || icon == Icon::Home ? 0.72f : 0.64f);
    parts.icon = image(parts.node, "Icon", iconSprite(icon), {inner, inner});
    parts.icon->preserveAspect = true;
    // The icon stays out of hit testing, so the button's own image takes the taps over it.
    parts.icon->raycastTarget = false;

    auto face = parts.node->add<ButtonFace>();
    face->button = parts.button;
    face->face = parts.icon->node();
    face->icon = parts.icon;
    return parts;
}

ButtonParts shortcutButton(Ref<Node> parent, std::string name, std::string_view picturePath,
                           std::string caption, std::function<void()> onClick, Vec2 size) {
    World::BuildScope scope(parent->world());
    ButtonParts parts;
    parts.node = box(parent, std::move(name), size);
    // An invisible graphic makes the whole area a target.
    parts.image = parts.node->add<Image>();
    // Clear colour hides the image but leaves it as the button's target graphic.
    parts.image->setColor(colors::clear);
    parts.button = parts.node->add<engine::Button>();
    parts.button->targetGraphic = parts.image;
    addClickSound(*parts.button);
    if (onClick) parts.button->onClick.add(std::move(onClick));

    // At the default 110 by 90 the caption takes 23.4 and the picture is a square of 66.6 above
    // it.
    const float captionHeight = size.y * 0.26f;
    const float side = size.y - captionHeight;
    parts.icon = image(parts.node, "Icon", picturePath, {side, side});
    parts.icon->preserveAspect = true;
    parts.icon->raycastTarget = false;
    place(parts.icon->node(), Align::Top);
    // The caption box is 40 wider than the shortcut, 20 beyond each side, which gives a long word
    // more room before it shrinks.
    auto label = box(parts.node, "Caption", {size.x + 40, captionHeight});
    place(label, Align::Bottom);
    parts.caption = label->add<Text>();
    parts.caption->setText(std::move(caption));
    applyDisplayStyle(*parts.caption, whiteText(captionHeight * 0.85f), captionHeight);

    // No face moves with a press: the whole shortcut shrinks instead.
    auto face = parts.node->add<ButtonFace>();
    face->button = parts.button;
    face->caption = parts.caption;
    face->icon = parts.icon;
    return parts;
}

void ButtonFace::onStart() {
    if (auto f = face.get()) rest_ = f->anchoredPosition();
    // Copies the fill the caption has at this moment. A gradient set on the caption later lasts
    // only until the next state change, when show() puts this one back.
    if (auto c = caption.get()) gradient_ = c->style.gradient;
}

// Polls the button and writes only on a change. The initial shown values, not held and enabled,
// match the look the builders leave, so a button disabled before its first update still differs
// and is turned grey.
void ButtonFace::onLateUpdate() {
    auto b = button.get();
    if (!b) return;
    const bool held = b->held();
    const bool enabled = b->interactable();
    if (held != shownHeld_ || enabled != shownEnabled_) show(held, enabled);
}

void ButtonFace::show(bool held, bool enabled) {
    shownHeld_ = held;
    shownEnabled_ = enabled;
    // Offsets from the stored rest and not from the current position, so repeated presses cannot
    // add up. A caption resting at 2.72 sits at 0.72 while held.
    if (auto f = face.get()) f->setAnchoredPosition(rest_ - Vec2(0, held ? pressDepth : 0));
    if (auto c = caption.get()) {
        // The whole gradient is restored first; the disabled case then overrides just its two
        // colours and keeps its other settings.
        c->style.gradient = gradient_;
        if (!enabled) c->style.gradient.top = greyTop, c->style.gradient.bottom = greyBottom;
    }
    // An enabled icon goes back to white, whatever colour it had before.
    if (auto i = icon.get()) i->setColor(enabled ? colors::white : greyIcon);
}

} // namespace widgets
