/*
 * Builds the two out-of-coins screens from one shared layout; they differ in the view component
 * added and in what the store button does. The popup's store button opens the store through its
 * view, while the panel comes with its own store page and opens it with a second click handler.
 * The popup is shown by template name, so registerOutOfMoneyTemplates has to run for the world
 * before showOutOfMoneyPopup first builds it.
 */
#include "commerce/outofmoney/out_of_money_layouts.h"

#include "commerce/outofmoney/gui_outof_money_view.h"
#include "commerce/outofmoney/out_of_money_view.h"
#include "commerce/store/store_page.h"
#include "engine/assets/resources.h"
#include "engine/timing/tween_ease.h"
#include "engine/ui/graphic.h"
#include "frame/popups/gui_view.h"
#include "frame/popups/popup_view.h"
#include "frame/ui_switch_manager.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"

namespace commerce {

namespace {

using engine::Ref;
using engine::Vec2;

constexpr Vec2 frameSize{680, 440};

// The root takes the view component and is the node that is shown and hidden. The buttons come
// back unwired, because their handlers need the view that each caller adds afterwards.
struct Popup {
    Ref<engine::Node> root;
    widgets::ButtonParts store, video, close;
};

// The message with a coin stack, and the store and video buttons, over a dim sheet that takes
// every tap.
Popup outOfMoney(Ref<engine::Node> parent, std::string name) {
    // The dim sheet is itself the root, so hiding the root removes the sheet together with the
    // frame and taps reach the scene again.
    auto root = widgets::backdrop(parent, std::move(name)).node;
    auto view = frame::popupView(root, "Frame", "OUT OF COINS", frameSize);
    auto glow = widgets::glow(view.content, "Glow", {260, 200});
    // Glow and coins share one position; the glow is made first so that the coins, a later
    // sibling, lie over it.
    glow->node()->setAnchoredPosition({0, 90});
    widgets::coinStack(view.content, "Coins", 130)->node()->setAnchoredPosition({0, 90});
    auto text = widgets::displayText(view.content, "Text", "Get more coins to keep spinning!", {600, 60},
                                     widgets::whiteText(36));
    text->node()->setAnchoredPosition({0, -10});
    auto store = widgets::button(view.content, "Store", widgets::Tone::Green, "STORE", {}, {260, 80},
                                 widgets::Shape::Pill);
    // The centres at -150 and 150 are 300 apart and each button is 260 wide, which leaves a gap of
    // 40 between them.
    store.node->setAnchoredPosition({-150, -110});
    auto video = widgets::button(view.content, "Video", widgets::Tone::Orange, "FREE +1,000", {}, {260, 80},
                                 widgets::Shape::Pill);
    video.node->setAnchoredPosition({150, -110});
    return {root, store, video, view.close};
}

} // namespace

Ref<engine::Node> buildOutOfMoneyPopup(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto popup = outOfMoney(parent, "OutofMoneyPanel");
    auto view = popup.root->add<GUIOutofMoneyView>();
    popup.store.button->onClick.add(widgets::bind(view, &GUIOutofMoneyView::GoToStore));
    // The base type is named because WatchVideo belongs to OutOfMoneyPopup, while the view is a
    // Ref to the derived class. The same holds for Close.
    popup.video.button->onClick.add(widgets::bind<OutOfMoneyPopup>(view, &OutOfMoneyPopup::WatchVideo));
    popup.close.button->onClick.add(widgets::bind<OutOfMoneyPopup>(view, &OutOfMoneyPopup::Close));
    return popup.root;
}

Ref<engine::Node> showOutOfMoneyPopup() {
    // The lookup uses the name under which the call below stores the popup, so a popup built once
    // is found here and shown again.
    if (auto shown = frame::GUIView::registered(outOfMoneyPopupTemplate)) {
        frame::GUIView::DisplayExistedView(shown, {1, 1, 1}, 0.2f, true, true, false);
        return shown;
    }
    // No backdrop of the presenter's: the popup's own sheet takes every tap, and its close, which
    // hides the popup, leaves nothing behind over the machine.
    return frame::GUIView::DisplayAndStoreToSubviews(outOfMoneyPopupTemplate, "Canvas",
                                                     outOfMoneyPopupTemplate, 0.2f, false,
                                                     engine::Ease::OutBack, true, false);
}

OutOfMoneyPanelParts buildOutOfMoneyPanel(Ref<engine::Node> canvas) {
    engine::World::BuildScope scope(canvas->world());
    // Built before the panel's view is filled in: the view needs the page's node to give way to it
    // in onEnable, and its manager to label the entry in GoToStore.
    auto store = buildStorePage(canvas);
    auto popup = outOfMoney(canvas, "OutOfMoneyView");
    auto view = popup.root->add<OutOfMoneyView>();
    view->storeTemplate = store.node;
    view->store = store.manager;
    // A separate Ref for the click handler, which runs long after this function has returned.
    auto page = store.node;
    // The panel labels the store's entry and goes; then the page opens.
    popup.store.button->onClick.add(widgets::bind(view, &OutOfMoneyView::GoToStore));
    // GoToStore does not show the page, so this second handler does. It relies on handlers running
    // in the order they were added; opened first, the page would appear before its entry label and
    // purchase check were set.
    popup.store.button->onClick.add([page] {
        if (auto switcher = frame::UISwitchManager::Instance())
            switcher->ShowUI(page);
        else if (page)
            page->setActive(true);
    });
    popup.video.button->onClick.add(widgets::bind<OutOfMoneyPopup>(view, &OutOfMoneyPopup::WatchVideo));
    popup.close.button->onClick.add(widgets::bind<OutOfMoneyPopup>(view, &OutOfMoneyPopup::Close));
    // Left inactive because activation is the trigger: when the scene shows the panel, onEnable
    // chooses between the panel and the store.
    popup.root->setActive(false);
    return {popup.root, view, store.node};
}

void registerOutOfMoneyTemplates(engine::World& world) {
    engine::resources(world).registerTemplate(
        outOfMoneyPopupTemplate, [](Ref<engine::Node> parent) { return buildOutOfMoneyPopup(parent); });
}

} // namespace commerce
