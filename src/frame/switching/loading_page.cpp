/*
 * Builds a scene's loading page as the child "Loading" of its canvas, and finds that node again by
 * the same path. The builder only lays out the look and wires it up. The lamps, their two sprites
 * and the shine go to the animation controller, while the texts, bar, card slot, spinner and tips
 * go to the handler, both components of the page node. The turning rays and the coin run on
 * endless tweens of their own. Nothing here starts a load: the page stays inactive until a caller
 * activates it.
 */
#include "frame/switching/loading_page.h"

#include "engine/assets/resources.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/canvas.h"
#include "frame/language_text.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/scale_to_fit.h"
#include "toolkit/widgets/sparkle.h"

namespace frame {

namespace {

using engine::Ref;
using engine::Vec2;

constexpr engine::Color backgroundShade{0.45f, 0.4f, 0.55f, 1};
constexpr Vec2 marqueeSize{380, 394};
constexpr Vec2 barSize{900, 34};
// Height of the bar's middle line above the bottom edge; the caption and the percentage are placed
// 34 above it, at 104.
constexpr float barFromBottom = 70;
constexpr Vec2 shineSize{150, 26};
constexpr float spinnerSize = 120;
constexpr float spinnerTurnSeconds = 1.2f;
constexpr float raysTurnSeconds = 90;

// A label that takes its text from the language's "loading" file when it starts.
void localise(const Ref<engine::Text>& label, const char* key) {
    // The component goes on the label's own node, so the text passed to displayText only stands
    // until the language file's entry replaces it.
    auto text = label->owner().add<Language::LanguageText>();
    text->File = "loading";
    text->Key = key;
}

void buildBackdrop(Ref<engine::Node> page) {
    auto back = widgets::image(page, "Background", "backgrounds/lobby", {1600, 720});
    back->setColor(backgroundShade);
    back->raycastTarget = false;
    back->node()->add<widgets::ScaleToFit>()->cover = true;
    auto rays = widgets::glow(page, "Rays", {1200, 1200}, {0.85f, 0.6f, 1, 0.22f});
    rays->sprite = engine::resources(page->world()).sprite("fx/rays");
    rays->node()->setAnchoredPosition({0, 40});
    // One linear turn in 90 seconds is 4 degrees a second, and with no easing the endless loop
    // shows no jerk where it restarts. Unscaled time keeps it turning while TimeController holds
    // the time scale at 0.
    engine::tween::rotate(rays->node(), {0, 0, 360}, raysTurnSeconds, engine::RotateMode::FastBeyond360)
        .ease(engine::Ease::Linear)
        .loops(-1)
        .unscaled();
}

// The machine's place: a glow, the marquee of lamps and, once shown, the card inside it.
Ref<engine::Node> buildCardSlot(Ref<engine::Node> page, Ref<loadingPageAnimationController> animation) {
    auto slot = widgets::box(page, "SlotBackground", marqueeSize);
    slot->setAnchoredPosition({0, 40});
    // At 1.5 times the marquee, the glow is 570 by 591 and reaches 95 past each side.
    widgets::glow(slot, "Glow", marqueeSize * 1.5f, {1, 0.78f, 0.3f, 0.5f});
    auto& res = engine::resources(page->world());
    auto lights = widgets::image(slot, "Lights", "ui/loading/lights_on", marqueeSize);
    lights->raycastTarget = false;
    // The image starts with the lit sprite; the controller is given both sprites so that it can
    // switch the lamps.
    animation->lightIMG = lights;
    animation->lightOn = res.sprite("ui/loading/lights_on");
    animation->lightOff = res.sprite("ui/loading/lights_off");
    for (auto [name, at] : {std::pair{"SparkleA", Vec2{-150, 160}}, std::pair{"SparkleB", Vec2{165, -120}}}) {
        auto sparkle = widgets::sparkle(slot, name, 46);
        sparkle->node()->setAnchoredPosition(at);
    }
    return slot;
}

// The tables' look: a coin that spins about its upright axis.
Ref<engine::Node> buildSpinner(Ref<engine::Node> page) {
    auto coin = widgets::coinIcon(page, "LoadingCircle", spinnerSize);
    coin->node()->setAnchoredPosition({0, 60});
    // A full turn in 1.2 seconds is 300 degrees a second, also on unscaled time.
    engine::tween::rotate(coin->node(), {0, 360, 0}, spinnerTurnSeconds, engine::RotateMode::FastBeyond360)
        .ease(engine::Ease::Linear)
        .loops(-1)
        .unscaled();
    return coin->node();
}

} // namespace

LoadingPageParts buildLoadingPage(Ref<engine::Node> canvas, loadingHandler::loadType destination) {
    engine::World::BuildScope scope(canvas->world());
    auto& res = engine::resources(canvas->world());
    LoadingPageParts parts;
    auto page = canvas->addChild("Loading");
    page->stretch();
    // Switched off before any component is added, so the page is not active while the references
    // below are still being filled in.
    page->setActive(false);
    parts.node = page;
    // The page's own picture is a plain dark sheet under everything: it takes every tap.
    auto blocker = page->add<engine::Image>();
    blocker->sprite = res.sprite("ui/white");
    blocker->setColor({0.07f, 0.02f, 0.14f, 1});

    // Must exist before buildCardSlot, which writes the lamp image and both sprites into it.
    parts.animation = page->add<loadingPageAnimationController>();
    buildBackdrop(page);
    auto slot = buildCardSlot(page, parts.animation);
    auto spinner = buildSpinner(page);

    auto tips = widgets::displayText(page, "Tips", "Place your chips and wait for the ball to drop!",
                                     {1000, 40}, widgets::whiteText(28));
    tips->owner().setAnchoredPosition({0, -90});
    localise(tips, "loading_tips");

    auto caption = widgets::displayText(page, "Caption", "LOADING", {500, 46}, widgets::goldText(40));
    widgets::place(caption->node(), widgets::Align::Bottom, {0, barFromBottom + 34});
    localise(caption, "loading_title");
    auto percent = widgets::displayText(page, "Percent", "0%", {140, 46}, widgets::whiteText(36));
    // 900 * 0.5 - 70 = 380: the box is 140 wide, so its right edge meets the bar's right end at
    // 450.
    widgets::place(percent->node(), widgets::Align::Bottom, {barSize.x * 0.5f - 70, barFromBottom + 34});

    auto bar = widgets::bar(page, "Progress", barSize, widgets::Tone::Gold);
    widgets::place(bar, widgets::Align::Bottom, {0, barFromBottom - barSize.y * 0.5f});
    // Clips the shine to the bar, so it can enter and leave past the ends without showing outside.
    bar->add<engine::RectMask>();
    auto shine = widgets::glow(bar, "Shine", shineSize, {1, 1, 0.9f, 0.55f});
    shine->sprite = res.sprite("fx/glint");
    shine->node()->setAnchoredPosition({-loadingPageAnimationController::sweepEnd, 0});
    parts.animation->loadingprocess = shine->node();

    parts.handler = page->add<loadingHandler>();
    parts.handler->destination = destination;
    // startGame sets this together with a destination. loadRoulette and switchToSceneReal show the
    // page with the flag untouched and load their scene themselves.
    parts.handler->readyToLoadScene = false;
    parts.handler->processText = percent;
    parts.handler->progressBar = bar.bar;
    parts.handler->loadSlotBackground = slot;
    parts.handler->loadingCircle = spinner;
    parts.handler->loadingTips = tips;
    return parts;
}

Ref<engine::Node> findLoadingPage(engine::World& world) {
    auto canvas = world.find("Canvas");
    return canvas ? canvas->find("Loading") : Ref<engine::Node>();
}

} // namespace frame
