/*
 * Builds, entirely in code, two hidden pages of the lobby: a carousel of machine cards, and a
 * popup with a padlock and a message. The carousel's manager is created before its cards, arrows
 * and close button, since these are handed a reference to it. buildCard assembles a card from
 * panels, texts and bet buttons and stores what must change later in the card's view controller.
 * Both pages start inactive, and their close buttons hide them again through UISwitchManager.
 */
#include "engine/assets/resources.h"
#include "engine/scene/particles.h"
#include "engine/ui/button.h"
#include "frame/decoration/lobby_decoration.h"
#include "frame/language_text.h"
#include "frame/lobby/lobby_parts.h"
#include "frame/lobby/slot_enter_controller.h"
#include "frame/popups/popup_view.h"
#include "frame/sound/button_sounds.h"
#include "frame/ui_switch_manager.h"
#include "toolkit/animation/dorotate.h"
#include "toolkit/animation/gui_anchor_move_sequence_animation.h"
#include "toolkit/animation/gui_color_swap.h"
#include "toolkit/animation/gui_image_alpha_animation.h"
#include "toolkit/animation/gui_scale_animation.h"
#include "toolkit/animation/image_alpha_animation.h"
#include "toolkit/animation/material_property_animation.h"
#include "toolkit/animation/material_property_animation_controller.h"
#include "toolkit/effects/gold_sparks.h"
#include "toolkit/effects/real_time_particles.h"
#include "toolkit/util/gui_polygon_button.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/click_sound.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/sparkle.h"
#include "toolkit/widgets/tone.h"

namespace frame {

namespace {

using engine::Ref;
using engine::Vec2;
using namespace widgets;

constexpr engine::Color sheetColor = widgets::dimColor.withAlpha(0.7f);
// A card at full scale; narrower screens show it at `narrowScale`.
constexpr Vec2 cardSize{900, 500};
constexpr float narrowScale = 0.85f;
constexpr Vec2 coverBox{300, 314};
// The cover's left edge inside the card, and its height above the card's middle.
constexpr float coverInset = 36;
constexpr float coverRise = 40;
// 36 + 150 = 186 from the card's left edge; the rays, glow and bulb ring differ in size from the
// cover and are centred on this line.
constexpr float coverCentre = coverInset + coverBox.x / 2;
constexpr Vec2 betButtonSize{196, 76};
constexpr float betButtonGap = 18;
// At the 0.85 scale a card reaches 382.5 from the middle and the arrow's box starts at 480 - 46 =
// 434, so they stay apart; at full scale the card reaches 450 and they overlap by 16.
constexpr float arrowX = 480;
constexpr float arrowSize = 92;
constexpr float stripY = -6;
constexpr int coverBulbsAcross = 10;
constexpr int coverBulbsDown = 9;
constexpr float glowBreathSeconds = 1.6f;
constexpr float coverShineEvery = 4;
constexpr const char* brightness = "_Brightness";
constexpr float raysTintSeconds = 1.5f;
constexpr float glintDrift = 14;
constexpr float glintDriftSeconds = 1.3f;
constexpr float nameSwell = 1.06f;
constexpr float nameSwellSeconds = 0.35f;
// The scale back to rest closes each pass; an unchanged scale over it makes the pause.
constexpr float nameRestSeconds = 2.5f;

// Every few seconds the cover's picture flares up and settles again.
void shineNowAndThen(const Ref<engine::Image>& cover) {
    // Each cover gets a material of its own, so raising the brightness on one card leaves the
    // others as they are.
    cover->material = std::make_shared<engine::Material>("CarouselCover");
    cover->material->setFloat(brightness, 1);
    auto& owner = cover->owner();
    owner.add<toolkit::MaterialPropertyAnimation>();
    auto shine = owner.add<toolkit::MaterialPropertyAnimationController>();
    shine->playOnEnable = true;
    shine->isLoop = true;
    shine->loops = -1;
    shine->delay = 1;
    shine->interval = coverShineEvery;
    // The target is the material assigned above, so that assignment has to come first; minVal
    // equals the brightness set there, so the flare starts from the resting look.
    shine->animationSetting = {.target = cover->material,
                               .valueName = brightness,
                               .maxVal = 1.45f,
                               .minVal = 1,
                               .duration = 0.35f,
                               .loops = 1,
                               .complete = {},
                               .delay = 0};
}

// Gold sparks drifting up round the padlock, on real time.
void lockSparks(const Ref<engine::Node>& padlock) {
    auto sparks = padlock->addChild("Sparks");
    auto system = toolkit::addGoldSparks(sparks);
    // At 12 a second and at most 1.4 seconds of life, about 17 sparks are alive at once, well
    // under the cap of 40.
    system->rateOverTime = 12;
    system->maxParticles = 40;
    system->shape = {.type = engine::EmitterShape::Circle, .radius = 56};
    system->startLifetime = {0.8f, 1.4f};
    system->startSpeed = {20, 60};
    system->startSize = {8, 18};
    sparks->add<toolkit::UnScaleTimeParticle>();
}

// A card's cover with its dressing: light turning and changing colour behind it, a breathing glow,
// a flare now and then, a ring of bulbs and a drifting glint.
Ref<engine::Image> buildCover(const Ref<engine::Node>& card) {
    // A burst of light turns behind the cover.
    constexpr float raysSize = coverBox.y * 1.24f;
    // Siblings added later are drawn over earlier ones, so the order here is the layering: rays,
    // glow, cover, bulbs, glint.
    auto rays = widgets::image(card, "CoverRays", "fx/rays", {raysSize, raysSize});
    rays->raycastTarget = false;
    rays->setColor({1, 0.85f, 0.45f, 0.35f});
    place(rays->node(), Align::Left, {coverCentre - raysSize / 2, coverRise});
    rays->node()->add<toolkit::Dorotate>()->rt = rays->node();
    // ... and changes its light as it turns.
    auto tint = rays->node()->add<toolkit::GUIColorSwap>();
    tint->PlayOnStart = true;
    // Both colours keep the starting alpha of 0.35, so the light changes hue without growing
    // stronger or fainter.
    tint->colorToSwap = {{1, 0.55f, 0.8f, 0.35f}, {0.55f, 0.85f, 1, 0.35f}};
    tint->interval = raysTintSeconds;
    tint->delay = raysTintSeconds;
    tint->loop = true;
    auto coverGlow = glow(card, "CoverGlow", coverBox * 1.35f, {1, 0.8f, 0.4f, 0.5f});
    // Left places by the left edge, so half the width comes off the centre: 186 - 405 / 2 = -16.5,
    // which lets the glow spill past the card's edge.
    place(coverGlow->node(), Align::Left, {coverCentre - coverBox.x * 1.35f / 2, coverRise});
    // The glow behind the cover breathes.
    auto breathe = coverGlow->node()->add<toolkit::GUIImageAlphaAnimation>();
    breathe->targetAlpha = 0.2f;
    breathe->duration = glowBreathSeconds;
    breathe->loops = -1;
    breathe->PlayOnStart = true;
    auto cover = widgets::box(card, "Cover", coverBox)->add<engine::Image>();
    cover->raycastTarget = false;
    place(cover->node(), Align::Left, {coverInset, coverRise});
    shineNowAndThen(cover);
    // A ring of bulbs round the cover, swapping colours like a cabinet's sign.
    const Vec2 bulbsBox = coverBox + Vec2{18, 18};
    auto bulbs = buildMarqueeRect(card, "CoverBulbs", bulbsBox, coverBulbsAcross, coverBulbsDown);
    place(bulbs->node(), Align::Left, {coverCentre - bulbsBox.x / 2, coverRise});
    // A glint drifts up and down over the cover's corner.
    auto glint = sparkle(card, "Sparkle", 40)->node();
    place(glint, Align::TopLeft, {300, -40});
    auto drift = glint->add<toolkit::GUIAnchorMoveSequenceAnimation>();
    // endValue is a position, not an offset, so it is worked out from where place() has just put
    // the glint; placing it afterwards would leave the drift aimed at the old spot.
    drift->allSequence = {{.endValue = glint->anchoredPosition() + Vec2{0, glintDrift},
                           .duration = glintDriftSeconds,
                           .curve = engine::AnimationCurve::linear(),
                           .useEase = true,
                           .ease = engine::Ease::InOutSine}};
    drift->isLoop = true;
    drift->interval = glintDriftSeconds;
    drift->loops = -1;
    drift->loopType = engine::LoopType::Restart;
    return cover;
}

IntroduceSlotButton::Look buttonLook(engine::Resources& res, Tone tone) {
    // The order is normal, pressed, disabled: IntroduceSlotButton::applyLook reads the three by
    // index.
    return {res.sprite(buttonSprite(Shape::Rounded, tone)),
            res.sprite(buttonSprite(Shape::Rounded, tone, "pressed")),
            res.sprite(buttonSprite(Shape::Rounded, tone, "disabled"))};
}

Ref<SlotIntroduceViewController> buildCard(Ref<engine::Node> strip, int number,
                                           Ref<SlotIntroductionManager> manager) {
    auto& res = engine::resources(strip->world());
    auto card = panel(strip, "Card" + std::to_string(number), cardSize, {.tone = Tone::Purple});
    card->setLocalScale(narrowScale);
    auto view = card->add<SlotIntroduceViewController>();
    view->parent = manager;

    // Lamps chase around the card's rim, as round a machine's cabinet.
    buildMarqueeLights(card, "Lamps", cardSize - Vec2{14, 14}, 40);

    view->CoverImage = buildCover(card);

    // The name and the text panel share a width of 510 and a right inset of 34, so their left edge
    // is at 900 - 34 - 510 = 356, 20 clear of the cover's right edge at 336.
    auto name = displayText(card, "Name", "", {510, 72}, goldText(54));
    place(name->node(), Align::TopRight, {-34, -30});
    view->slotNameText = name;
    // The name swells a little and settles, over and over.
    auto swell = name->node()->add<toolkit::GUIScaleAnimation>();
    swell->allSequence = {{{nameSwell, nameSwell, 1}, nameSwellSeconds}, {{1, 1, 1}, nameSwellSeconds}};
    swell->isLoop = true;
    swell->interval = nameRestSeconds;
    swell->loops = -1;

    auto well = panel(card, "About", {510, 200}, {.tone = Tone::Purple, .deep = true});
    place(well, Align::TopRight, {-34, -118});
    buildAnimationMarquee(well, "Chaser", {510, 200}, 44);
    auto about = widgets::box(well, "Text", {470, 170});
    view->introducingText = about->add<engine::Text>();
    view->introducingText->setText("");
    applyDisplayStyle(*view->introducingText, whiteText(28), 170);
    view->introducingText->style.wrap = true;

    // Both looks are fetched once per card and copied to its four buttons, so that switching
    // between normal and jackpot needs no sprite lookup.
    const auto normal = buttonLook(res, Tone::Green);
    const auto jackpot = buttonLook(res, Tone::Gold);
    // 4 * 196 + 3 * 18 = 838, inside the 900 of the card; the buttons' centres come out at -321,
    // -107, 107 and 321.
    const float rowWidth = 4 * betButtonSize.x + 3 * betButtonGap;
    // Four matches introduce::betButtonCount; a change has to reach this loop, rowWidth and
    // slotButtons together.
    for (int i = 0; i < 4; ++i) {
        // "PLAY" shows until IntroduceSlotButton::Bet writes the caption with the amount.
        auto parts = button(card, "Bet" + std::to_string(i), Tone::Green, "PLAY", {}, betButtonSize);
        place(parts, Align::Bottom,
              {-rowWidth / 2 + betButtonSize.x / 2 + float(i) * (betButtonSize.x + betButtonGap), 26});
        auto bet = parts->add<IntroduceSlotButton>();
        bet->buttonText = parts.caption;
        bet->normalSprite = normal;
        bet->jackpotSprite = jackpot;
        // The lock hangs on the button's upper edge near its right end, clear of the label.
        auto lock = picture(parts, "Lock", "icons/lock", 44);
        // Anchored to the button's top right corner, from which the lock offsets in
        // IntroduceSlotButton::applyLook are measured; another anchor would shift the lock in both
        // looks.
        lock->node()->setAnchors({1, 1}, {1, 1});
        lock->raycastTarget = false;
        bet->lockImage = lock->node();
        lock->node()->setActive(false);
        // A press hands its bet on, then enters the machine at it.
        parts.button->onClick.add(bind(bet, &IntroduceSlotButton::setBetTarget));
        parts.button->onClick.add(bind(manager, &SlotIntroductionManager::StartGame));
        view->slotButtons[std::size_t(i)] = bet;
    }
    return view;
}

Ref<engine::Button> arrow(Ref<engine::Node> page, const char* name, const char* art, float x,
                          Ref<SlotIntroductionManager> manager, bool increase) {
    auto& res = engine::resources(page->world());
    // art names three sprites: the plain one here and the "_pressed" and "_disabled" ones below,
    // so a new arrow needs all three.
    auto image = widgets::image(page, name, std::string("ui/lobby/") + art, {arrowSize, arrowSize});
    image->node()->setLocalPosition({x, 0, 0});
    auto button = image->node()->add<engine::Button>();
    button->targetGraphic = image;
    // Taps beside the arrow's point reach the card under it.
    image->node()->add<toolkit::GUIPolygonButton>();
    button->look.pressedSprite = res.sprite(std::string("ui/lobby/") + art + "_pressed");
    button->look.disabledSprite = res.sprite(std::string("ui/lobby/") + art + "_disabled");
    setClickSound(*image->node(), MarivossUIAFX::neighbor_slot);
    button->onClick.add([manager, increase] {
        if (manager) manager->changeCurrentIndex(increase);
    });
    return button;
}

} // namespace

Ref<SlotIntroductionManager> buildIntroducePage(Ref<engine::Node> mainUI, Ref<engine::Node> canvas) {
    engine::World::BuildScope scope(mainUI->world());
    auto page = widgets::backdrop(mainUI, "IntroducePage", {.color = sheetColor}).node;
    page->setActive(false);

    auto manager = page->add<SlotIntroductionManager>();
    manager->canvasRt = canvas;
    manager->stayPosition = {0, stripY};
    // A strip of no size serves as a single point the cards hang from: moving it moves all three.
    auto strip = widgets::box(page, "Strip", {0, 0});
    strip->setAnchoredPosition(manager->stayPosition);
    manager->subviewTransfromRect = strip;
    for (int i = 0; i < 3; ++i)
        manager->subViews[std::size_t(i)] = buildCard(strip, i, manager);

    // Added after the strip, so the arrows lie over the cards and get a tap first; false steps
    // back and true forward.
    manager->priviousButton = arrow(page, "Previous", "arrow_left", -arrowX, manager, false);
    manager->nextButton = arrow(page, "Next", "arrow_right", arrowX, manager, true);

    auto close = iconButton(page, "Close", Icon::Close, Tone::Red, {}, 64);
    place(close, Align::TopRight, {-24, -20});
    close.button->onClick.add([page, manager] {
        if (auto switcher = UISwitchManager::Instance()) switcher->HideUI(page);
        if (manager) manager->close();
    });
    page->add<PageGrowIn>()->frame = strip;
    return manager;
}

Ref<engine::Node> buildLevelNotEnoughView(Ref<engine::Node> mainUI) {
    engine::World::BuildScope scope(mainUI->world());
    // The view pauses the lobby behind it, so its sheet darkens and its sparks move on real time.
    auto page = widgets::backdrop(mainUI, "LevelNotEnoughView", {.color = sheetColor.withAlpha(0)}).node;
    page->setActive(false);
    // The backdrop was made with alpha 0 and fades to the 0.7 of the carousel's sheet; the
    // duration is PageGrowIn's own, so sheet and frame finish together.
    auto darken = page->add<toolkit::ImageAlphaAnimation>();
    darken->finalAlpha = sheetColor.a;
    darken->duration = PageGrowIn::seconds;
    darken->isIndependUpdate = true;

    auto view = popupView(page, "Frame", "", {620, 380}, {.ribbon = Tone::Orange});
    page->add<PageGrowIn>()->frame = view.node;
    auto script = page->add<LevelNotEnoughViewScript>();
    script->title = view.title;

    auto padlock = picture(view.content, "Padlock", "icons/lock", 96);
    place(padlock->node(), Align::Top, {0, -10});
    lockSparks(padlock->node());
    auto detail = widgets::box(view.content, "Detail", {570, 120});
    place(detail, Align::Center, {0, -10});
    script->detail = detail->add<engine::Text>();
    applyDisplayStyle(*script->detail, whiteText(28), 120);
    script->detail->style.wrap = true;

    // One handler serves both the close button and OK, so the two ways out cannot drift apart.
    auto hide = [page] {
        if (auto switcher = UISwitchManager::Instance()) switcher->HideUI(page);
    };
    view.close.button->onClick.add(hide);
    auto ok = button(view.content, "Confirm", Tone::Green, "OK", hide, {200, 70});
    place(ok, Align::Bottom, {0, 14});
    // LanguageText looks for the label on its own node, so it is added to the caption's owner.
    // File and Key must be set before its onStart reads them; if the lookup fails, the caption
    // stays "OK".
    auto text = ok.caption->owner().add<Language::LanguageText>();
    text->File = "lobby";
    text->Key = "lobby_ok";
    return page;
}

} // namespace frame
