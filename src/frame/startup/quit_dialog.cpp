/*
 * Assembles the quit dialog from the widget kit's popup, with a canvas, a sound source and a
 * MesViewHandler on the popup's own node. The handler gets references to the title, the question
 * and both captions, so the English texts set here can be replaced through it, and both buttons
 * call back into it.
 */
#include "frame/startup/quit_dialog.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "frame/mes_view_handler.h"
#include "frame/sound/button_sounds.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/popup.h"

namespace frame {

namespace {

constexpr engine::Vec2 dialogSize{560, 330};
constexpr engine::Vec2 buttonSize{200, 72};
// Half the distance between the buttons' centres: at -120 and 120, with a width of 200 each, they
// leave 40 free between them.
constexpr float buttonGap = 120;
constexpr int dialogSortingOrder = 100;
constexpr const char* openingSound = "sounds/sfx/popup_open";

} // namespace

engine::Ref<engine::Node> buildQuitDialog(engine::Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto parts = widgets::popup(parent, "MessageView", "EXIT?", dialogSize,
                                {.ribbon = widgets::Tone::Purple, .closeButton = false});
    // A layer of its own above the screen's effects (particles sort above the rest of a canvas).
    auto layer = parts.node->add<engine::Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = dialogSortingOrder;
    // The handler has to exist before the buttons, which bind their presses to it.
    auto handler = parts.node->add<MesViewHandler>();
    handler->title = parts.title;
    // Each dialog opens with the popup sound, when sound is on.
    auto opening = parts.node->add<engine::AudioSource>();
    opening->clip = engine::resources(parent->world()).clip(openingSound);
    // The controller added next starts the sound; a source that played on its own would not ask
    // the sound switch.
    opening->playOnAwake = false;
    parts.node->add<SimpleObjectAudioPlayController>();

    // The question may run to two lines in the longer languages.
    auto text = widgets::displayText(parts.content, "Detail", "Are you sure you want to leave the game?",
                                     {dialogSize.x - 90, 120}, widgets::whiteText(30));
    // The text box is 560 - 90 = 470 wide; without wrapping, a longer question would run past it
    // instead of using the box's height of 120.
    text->style.wrap = true;
    widgets::place(text->node(), widgets::Align::Top, {0, -14});
    handler->detail = text;

    auto ok = widgets::button(parts.content, "Confirm", widgets::Tone::Red, "YES",
                              widgets::bind(handler, &MesViewHandler::OKPress), buttonSize);
    widgets::place(ok, widgets::Align::Bottom, {-buttonGap, 8});
    handler->OkbuttonTitle = ok.caption;
    auto cancel = widgets::button(parts.content, "Cancel", widgets::Tone::Green, "NO",
                                  widgets::bind(handler, &MesViewHandler::CancelPress), buttonSize);
    widgets::place(cancel, widgets::Align::Bottom, {buttonGap, 8});
    handler->CancelbuttonTitle = cancel.caption;
    return parts.node;
}

} // namespace frame
