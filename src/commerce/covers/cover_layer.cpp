/*
 * Draws the topmost open cover page and passes its button taps back to the outside services. Each
 * input step compares the covers' revision with the last one drawn and, on a difference, throws
 * the old page away and builds a new one. A tap changes nothing on screen by itself: it only tells
 * the covers which button was pressed, and a later check redraws from their state.
 */
#include "commerce/covers/cover_layer.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "frame/language_service.h"
#include "platform/services/outside_services.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/ribbon.h"

namespace commerce {

using engine::Vec2;
using widgets::Align;

namespace {

constexpr Vec2 panelSize{760, 380};
constexpr Vec2 buttonSize{210, 76};
constexpr float buttonGap = 24;
constexpr engine::Color backdrop{0.02f, 0.0f, 0.05f, 0.88f};

// An empty key gives the fallback at once, without asking the language service.
std::string localised(const std::string& key, const std::string& fallback) {
    if (key.empty()) return fallback;
    return frame::Language::LanguageService::Instance().GetStringByKey(key, fallback);
}

} // namespace

bool CoverLayer::holdsGame() const {
    return platform::outsideServices().covers.anyOpen();
}

void CoverLayer::step(engine::StepPhase phase) {
    if (phase != engine::StepPhase::Input) return;
    auto revision = platform::outsideServices().covers.revision();
    // An equal revision alone is not enough to skip the work: an empty shown_ while a cover is
    // open, or a page left while none is, also leads to a rebuild.
    if (revision == revision_ && bool(shown_) == holdsGame()) return;
    revision_ = revision;
    rebuild();
}

void CoverLayer::rebuild() {
    if (shown_) {
        shown_->setActive(false);
        engine::destroy(shown_);
        // Emptied before the return below, because step compares shown_ with holdsGame when no
        // cover is left.
        shown_ = {};
    }
    auto cover = platform::outsideServices().covers.top();
    if (!cover) return;

    engine::World::BuildScope scope(world_);
    auto root = world_.createRoot("SimulatedCover");
    world_.dontDestroyOnLoad(*root);
    auto canvas = root->add<engine::Canvas>();
    canvas->referenceSize = {1280, 720};
    canvas->sortingOrder = sortingOrder;
    canvas->overrideSorting = true;

    auto shade = widgets::backdrop(root, "Backdrop", {.color = backdrop}).node;

    auto body = widgets::panel(shade, "Panel", panelSize, {.tone = widgets::Tone::Purple, .deep = true});
    auto band = widgets::ribbon(body, "Ribbon", localised(cover->titleKey, cover->title), panelSize.x * 0.8f,
                                widgets::Tone::Red);
    widgets::place(band, Align::Top, {0, 30});
    auto message = widgets::displayText(body, "Message", localised(cover->messageKey, cover->message),
                                        {panelSize.x - 80, 110}, widgets::whiteText(30));
    widgets::place(message->node(), Align::Center, {0, 40});
    auto notice = widgets::displayText(
        body, "Notice",
        localised("simulated_notice",
                  "Simulated on this computer: no real advert, payment or account is involved."),
        {panelSize.x - 80, 40}, widgets::goldText(20));
    widgets::place(notice->node(), Align::Center, {0, -40});

    const auto& buttons = cover->buttons;
    float row = float(buttons.size()) * buttonSize.x + float(buttons.size() - 1) * buttonGap;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // A copy, since the press handler runs after this function and its local cover have gone.
        auto name = buttons[i].name;
        // The first button is green even if it closes the page; closes only tells orange from blue
        // for the later ones.
        auto tone = i == 0              ? widgets::Tone::Green
                    : buttons[i].closes ? widgets::Tone::Orange
                                        : widgets::Tone::Blue;
        auto parts = widgets::button(
            body, name, tone, localised(buttons[i].textKey, buttons[i].text),
            [name] { platform::outsideServices().covers.press(name); }, buttonSize);
        // Centres the row on the panel. Two buttons make a row of 2 * 210 + 24 = 444, so their
        // centres lie at -222 + 105 = -117 and -117 + 234 = 117; three take 678 of the panel's
        // 760.
        float x = -row / 2 + buttonSize.x / 2 + float(i) * (buttonSize.x + buttonGap);
        widgets::place(parts.node, Align::Bottom, {x, 36});
    }
    shown_ = root;
}

void registerCovers(engine::World& world) {
    world.system<CoverLayer>();
}

} // namespace commerce
