#pragma once

#include "engine/ui/text.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/tone.h"
#include "toolkit/widgets/widget.h"

#include <string>

namespace frame {

// A popup view in the house look for GUIView and for pages: the kit's popup frame with its title
// ribbon and round close button, and a content area below the ribbon. It brings no backdrop and no
// animation of its own: GUIView dims behind it and grows it in, a page shows it as a whole.
struct PopupViewParts : widgets::Widget {
    engine::Ref<engine::Node> content;
    engine::Ref<engine::Text> title;
    widgets::ButtonParts close;
};

struct PopupViewStyle {
    widgets::Tone ribbon = widgets::Tone::Red;
    bool blueFrame = false;
};

PopupViewParts popupView(engine::Ref<engine::Node> parent, std::string name, std::string title,
                         engine::Vec2 size, PopupViewStyle style = {});

// Grows a page's frame in whenever the page is shown, with a slight overshoot, on real time, as the
// kit's popups open (a shown page pauses the game).
class PageGrowIn : public engine::Component {
public:
    engine::Ref<engine::Node> frame;

    static constexpr float seconds = 0.32f;
    static constexpr float startScale = 0.6f;

    // The share of its size the frame opens to: whole, or as much as a smaller screen (a 4:3
    // tablet's width, a 20:9 phone's height) has room for with its ribbon and close button.
    float fullScale() const;

protected:
    void onEnable() override;
};

} // namespace frame
