/*
 * Turns pointer events and the interactable switch into a held state and a look. Handlers change
 * the flags first and then call refreshLook, which works out color, sprite and scale afresh from
 * them. A click raises the event through press, whether or not the button is held.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

void Button::onAwake() {
    if (!targetGraphic) targetGraphic = get<Graphic>();
    if (auto image = targetGraphic.as<Image>()) normalSprite_ = image->sprite;
    restScale_ = owner().localScale();
    refreshLook();
}

void Button::onDisable() {
    // Dropping the hold here keeps the button from coming back still shrunken.
    if (held_) {
        held_ = false;
        refreshLook();
    }
}

void Button::setInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    if (!interactable) held_ = false;
    refreshLook();
}

bool Button::acceptsInput() const {
    return interactable_ && groupStateOf(owner()).interactable;
}

void Button::onPointerDown(const PointerEvent&) {
    if (!acceptsInput()) return;
    // A second press during a hold must not take the shrunken scale for the resting one: at 0.94
    // the next shrink would reach about 0.88.
    if (!held_) restScale_ = owner().localScale();
    held_ = true;
    refreshLook();
}

void Button::onPointerUp(const PointerEvent&) {
    // Asks only for the hold, not for acceptsInput, so a button still lets go when a group above
    // was switched off meanwhile.
    if (!held_) return;
    held_ = false;
    refreshLook();
}

void Button::onPointerClick(const PointerEvent&) {
    press();
}

void Button::press() {
    if (!acceptsInput()) return;
    onClick.raise();
}

void Button::setNormalSprite(SpritePtr sprite) {
    normalSprite_ = std::move(sprite);
    refreshLook();
}

void Button::refreshLook() {
    if (auto g = targetGraphic.get()) {
        if (look.tint) {
            Color tint = !interactable_ ? look.disabledColor : held_ ? look.pressedColor : look.normalColor;
            g->setColor({tint.r, tint.g, tint.b, g->alpha()});
        }
        if (auto image = targetGraphic.as<Image>()) {
            // Switched off wins over held; a state without its own sprite falls back to the normal
            // one.
            if (!interactable_ && look.disabledSprite)
                image->sprite = look.disabledSprite;
            else if (held_ && look.pressedSprite)
                image->sprite = look.pressedSprite;
            else if (normalSprite_)
                image->sprite = normalSprite_;
        }
    }
    owner().setLocalScale(held_ ? restScale_ * look.pressedScale : restScale_);
}

bool Button::cloneInto(Node& target) const {
    auto b = target.add<Button>();
    // The hold and the onClick listeners are not carried over.
    b->look = look;
    b->interactable_ = interactable_;
    b->setEnabled(enabled());
    // The copy's own graphic takes the place of ours.
    return true;
}

} // namespace engine
