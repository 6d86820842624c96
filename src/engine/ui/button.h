#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

// How a button shows that it is pressed or switched off.
struct ButtonLook {
    // Tints the target graphic by state (off by default: the shared widgets swap sprites instead).
    bool tint = false;
    Color normalColor = colors::white;
    Color pressedColor{0.85f, 0.85f, 0.85f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.85f};
    SpritePtr pressedSprite;  // swapped in while held, when set
    SpritePtr disabledSprite; // shown while not interactable, when set
    float pressedScale = 0.94f;
};

// A tappable control: raises onClick when tapped while interactable (and every canvas group above
// lets it). It tints, swaps or shrinks its target graphic while held, so every press is felt.
class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
public:
    Event<> onClick;
    Ref<Graphic> targetGraphic;
    ButtonLook look;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    // Interactable here and in every canvas group above.
    bool acceptsInput() const;
    bool held() const { return held_; }
    // Replaces the sprite shown while neither held nor switched off (read from the target image when
    // the button wakes), for buttons that change their look.
    void setNormalSprite(SpritePtr sprite);

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;

    // Raises onClick as a tap would (also for keyboard and test drivers); nothing while not interactable.
    void press();

    bool cloneInto(Node& target) const override;

protected:
    void onAwake() override;
    void onDisable() override;

private:
    void refreshLook();

    bool interactable_ = true;
    bool held_ = false;
    SpritePtr normalSprite_;
    Vec3 restScale_{1, 1, 1};
};

} // namespace engine
