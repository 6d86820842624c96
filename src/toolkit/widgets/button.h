#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "toolkit/widgets/tone.h"
#include "toolkit/widgets/widget.h"

#include <functional>
#include <string>

namespace widgets {

// Pictures for icon buttons: white glyphs with a dark edge (plus, minus, info, close, check) and
// drawn icons (gear, home).
enum class Icon { Gear, Home, Info, Plus, Minus, Close, Check };
std::string_view iconSprite(Icon icon);

// The parts of a kit button.
struct ButtonParts : Widget {
    Ref<engine::Button> button;
    Ref<engine::Image> image;
    Ref<engine::Text> caption; // empty on icon buttons
    Ref<engine::Image> icon;   // empty on caption buttons
};

// The size a shape has when the caller gives none.
Vec2 defaultButtonSize(Shape shape);

// A tappable button in a tone: the nine-sliced art of its shape, the pressed art swapped in while
// held (with a small press scale) and the grey art while not interactable, a display-text caption
// that shrinks to fit, and the click sound. `onClick` runs once per tap while interactable; more
// handlers go on `parts.button->onClick`. An empty size takes the shape's default.
ButtonParts button(Ref<engine::Node> parent, std::string name, Tone tone, std::string caption,
                   std::function<void()> onClick = {}, Vec2 size = {}, Shape shape = Shape::Rounded);

// A square button with a picture instead of a caption (settings, home, info, bet up and down).
ButtonParts iconButton(Ref<engine::Node> parent, std::string name, Icon icon, Tone tone = Tone::Blue,
                       std::function<void()> onClick = {}, float size = 0);

// A bare shortcut as on the lobby's bottom bar: a picture with a small caption beneath it and no
// button art; the whole `size` takes taps, it shrinks a little while held, and picture and caption
// turn grey while it is not interactable.
ButtonParts shortcutButton(Ref<engine::Node> parent, std::string name, std::string_view picturePath,
                           std::string caption, std::function<void()> onClick = {}, Vec2 size = {110, 90});

// Keeps a button's caption and icon in step with the button: they sink with the pressed art and
// turn grey while the button is not interactable.
class ButtonFace : public engine::Component {
public:
    Ref<engine::Button> button;
    Ref<engine::Node> face; // the caption or icon node that moves with a press
    Ref<engine::Text> caption;
    Ref<engine::Image> icon;

    // How far the face sinks while held, as far as the pressed art does.
    static constexpr float pressDepth = 2;

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    void show(bool held, bool enabled);

    bool shownHeld_ = false;
    bool shownEnabled_ = true;
    Vec2 rest_{0, 0};
    engine::render::TextGradient gradient_;
};

} // namespace widgets
