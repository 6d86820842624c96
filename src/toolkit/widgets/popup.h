#pragma once

#include "engine/core/event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/tone.h"
#include "toolkit/widgets/widget.h"

namespace widgets {

// A popup's life: it grows in from about 0.6 of its size with a slight overshoot while it fades in,
// and on close shrinks and fades away, then raises onClosed and destroys itself. Its backdrop
// covers the whole canvas and takes every tap, so nothing beneath can be pressed while it is up.
// The back key closes the topmost open popup. Animations run on unscaled time, so popups also work
// while the game is paused.
class Popup : public engine::Component {
public:
    engine::Event<> onClosed;
    Ref<engine::Node> frame;
    Ref<engine::CanvasGroup> group;

    static constexpr float openSeconds = 0.32f;
    static constexpr float closeSeconds = 0.18f;
    static constexpr float startScale = 0.6f;

    bool closing() const { return closing_; }
    // Plays the closing animation; the popup is gone once it ends. Harmless twice.
    void close();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void finishClosing();
    bool topmost() const;

    bool closing_ = false;
};

struct PopupStyle {
    Tone ribbon = Tone::Red;
    bool blueFrame = false;
    // Shows the close (X) button; popups that must be answered leave it out.
    bool closeButton = true;
};

struct PopupParts : Widget {
    Ref<Popup> popup;
    Ref<engine::Node> frame;
    // Where the caller puts what the popup shows: the frame's inside, below the ribbon.
    Ref<engine::Node> content;
    Ref<engine::Text> title;
    ButtonParts close;
};

// A popup over the whole screen with a frame of `size`, a title ribbon and a close button named
// "Close". It goes on the screen's root canvas above everything there, whatever node it is given.
PopupParts popup(Ref<engine::Node> parent, std::string name, std::string title, Vec2 size,
                 PopupStyle style = {});

} // namespace widgets
