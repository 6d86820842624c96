/*
 * Builds HotSeven's two prefabs in code, the side lights and the lucky wheel, and registers them
 * with the machine's classes. The animation and appearance classes later ask for the prefabs by
 * path, so registration has to come first. The wheel's builder creates every part in its resting
 * state and stores references to them in the game component, which drives them from there. Sibling
 * order matters throughout, because later siblings are drawn over earlier ones.
 */
#include "reels3_themes_bonus/hot_seven/hot_seven_layouts.h"

#include "reels3_themes_bonus/hot_seven/hot_seven_animation.h"
#include "reels3_themes_bonus/hot_seven/hot_seven_reels.h"
#include "reels3_themes_bonus/hot_seven/hot_seven_rules.h"
#include "reels3_themes_bonus/hot_seven/hot_seven_settle.h"
#include "reels3_themes_bonus/hot_seven/hot_seven_symbol_entity_manager.h"
#include "reels3_themes_bonus/hot_seven/lucky_wheel_game.h"
#include "toolkit/widgets/panel.h"

#include "reels3_themes_bonus/frame_lights.h"

#include "reels3/light_effects.h"
#include "reels3/slot_frame_halo.h"

#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "frame/language_service.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/scale_to_fit.h"
#include "toolkit/widgets/sparkle.h"
#include "toolkit/widgets/widget.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace reels3::hot_seven {

using engine::Ref;
using engine::Vec2;

namespace {

// Decoration is no raycast target, so a picture lying over the spin button does not swallow its
// tap.
Ref<engine::Image> art(Ref<engine::Node> parent, std::string name, std::string_view sprite, Vec2 size) {
    auto image = widgets::image(parent, std::move(name), sprite, size);
    image->raycastTarget = false;
    return image;
}

// Each clip gets a source on a child node of its own, so one can start or stop without cutting off
// another. Nothing plays on awake; the game component holds the sources and starts them.
Ref<engine::AudioSource> sound(Ref<engine::Node> root, const char* name, const char* clip,
                               bool loop = false) {
    auto source = root->addChild(name)->add<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    source->clip = engine::resources(root->world()).clip(clip);
    return source;
}

} // namespace

Ref<engine::Node> buildSideLight(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto root = widgets::box(parent, "sideLight", {980, 423});
    auto halo = root->add<SlotFrameHalo>();
    // One material is shared by the rows and the corners, so a change to it shows on all of them
    // together.
    halo->haloMaterial = std::make_shared<engine::Material>("frame lights");
    auto row = [&](const char* name, float y) {
        auto image = art(root, name, "ui/white", {960, 26});
        image->node()->setAnchoredPosition({0, y});
        image->material = halo->haloMaterial;
        return image;
    };
    halo->topImgs.push_back(row("top", 230));
    halo->bottomImgs.push_back(row("bottom", -230));
    halo->middleImages.push_back(row("middle", 0));
    for (int i = 0; i < 3; ++i) {
        auto corner = art(root, fmt::format("corner{}", i), "ui/white", {40, 40});
        // The three corners land at x -470, 0 and 470, just above the centre line of the top row.
        corner->node()->setAnchoredPosition({(float(i) - 1) * 470, 232});
        corner->material = halo->haloMaterial;
        halo->haloAtTopAndBottom.push_back(corner);
    }
    // Racing lights down both sides while the reels spin, and a chase of the bulbs after every win.
    const auto bulb = [](int) { return std::string("machines/hot_seven/bulb"); };
    // Eight bulbs from 180 down by 51.4 end at -179.8, which keeps the columns even about the
    // centre; x 505 puts them just outside the 980 wide box, whose edge is at 490.
    addRacingLights(root, {bulb, 8, 20}, 505, 180, 51.4f);
    // Twelve bulbs from -440 by 80 end at 440, so the row is centred; a change of count needs a
    // new start or step.
    addWinBlinking(root, {bulb, 12, 18}, -440, 80, 246);
    return root;
}

// Leaves the root active but both of its stages, `appear` and `wheel`, inactive, so nothing beyond
// the dimmed backdrop shows until one of them is activated. Each part the game moves, fades or
// switches must be assigned to its field here.
Ref<engine::Node> buildLuckyWheel(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto root = widgets::backdrop(parent, "LuckyWheel", {.color = {0.05f, 0, 0.08f, 0.72f}}).node;
    auto game = root->add<LuckyWheelGame>();
    game->luckywheelStart = sound(root, "start", "sounds/sfx/lucky_wheel_start");
    game->luckywheelSpin = sound(root, "spin", "sounds/sfx/lucky_wheel_spin", true);
    game->luckywheelWaitloop = sound(root, "wait", "sounds/sfx/lucky_wheel_wait", true);
    game->luckywheelEnd = sound(root, "end", "sounds/sfx/lucky_wheel_end");

    // The opening flash stands outside `wheel`, so it can show while the wheel is still hidden.
    auto appear = widgets::box(root, "appear", {900, 700});
    art(appear, "rays", "fx/rays", {900, 900})->setColor({1, 0.8f, 0.3f, 0.8f});
    widgets::glow(appear, "flash", {700, 500});
    game->appearObject = appear;
    appear->setActive(false);

    auto wheel = widgets::box(root, "wheel", {1280, 720});
    // The wheel is laid out on the 16:9 design and kept whole on every screen shape.
    wheel->add<widgets::ScaleToFit>();
    game->wheelObject = wheel;
    // The title stands on a plate of its own, tall enough to hide the machine's dimmed logo behind
    // it on every screen shape, so the logo never shows through or around its letters.
    auto plate = widgets::panel(wheel, "title", {640, 146}, {.tone = widgets::Tone::Red, .deep = true});
    widgets::place(plate, widgets::Align::Top, {0, -4});
    art(plate, "lettering", "fire_cannon/HotSeven/wheel/title", {520, 90});
    // Scaled by 0.9, the 560 wide rim spans 504 and reaches from x -402 to 102, clear of the side
    // panel, whose left edge is at 330 - 190 = 140. Growing either one has to keep that gap.
    auto disc = widgets::box(wheel, "disc", {520, 520});
    disc->setAnchoredPosition({-150, -62});
    disc->setLocalScale(0.9f);
    art(disc, "rim", "fire_cannon/HotSeven/wheel/rim", {560, 560});
    // Only the face is a child of the turntable. The rim, shadow, ball ring and pointer are its
    // siblings, so turning the turntable leaves them where they are.
    auto turntable = widgets::box(disc, "turntable", {500, 500});
    art(turntable, "face", "fire_cannon/HotSeven/wheel/face", {500, 500});
    game->turntableRT = turntable;
    auto shadow = art(disc, "shadow", "fire_cannon/HotSeven/wheel/shadow", {500, 500});
    shadow->setAlpha(0);
    game->turntableShadow = shadow;
    // The ring shares the disc's centre and each ball sits 200 above it, so turning the ring
    // carries the balls round a circle of radius 200, independent of the turntable.
    auto ballRing = widgets::box(disc, "ball", {500, 500});
    game->redBallRT = ballRing;
    auto ballAt = [&](const char* name, std::string_view sprite) {
        auto ball = art(ballRing, name, sprite, {34, 34});
        ball->node()->setAnchoredPosition({0, 200});
        return ball->node();
    };
    // Four balls lie on the same spot and only `nonspin` starts active; showing another without
    // hiding this one would draw them on top of each other.
    game->nonspinBall = ballAt("nonspin", "fire_cannon/HotSeven/wheel/ball");
    game->blueBall = ballAt("blue", "fire_cannon/HotSeven/wheel/ball_blue");
    game->redBall = ballAt("red", "fire_cannon/HotSeven/wheel/ball");
    game->alftrSpinBall = ballAt("after", "fire_cannon/HotSeven/wheel/ball");
    game->blueBall->setActive(false);
    game->redBall->setActive(false);
    game->alftrSpinBall->setActive(false);
    // At 260 tall and centred at y 130, the highlight runs from the disc's centre up to 260, right
    // below the pointer at 262. It starts transparent.
    auto select = art(disc, "select", "fire_cannon/HotSeven/wheel/select", {150, 260});
    select->node()->setAnchoredPosition({0, 130});
    select->setAlpha(0);
    game->SelectYellowLight = select;
    auto triangle = art(disc, "triangle", "fire_cannon/HotSeven/wheel/select", {120, 230});
    triangle->node()->setAnchoredPosition({0, 130});
    // These two pictures already have their alpha of 88/255, about 0.35; it is the fill amount of
    // 0 that hides them, so raising the fill is enough to reveal them.
    triangle->fill.method = engine::render::FillMethod::Vertical;
    triangle->setFillAmount(0);
    triangle->setAlpha(88.f / 255);
    game->selectTriangleFrame = triangle;
    auto centre = art(disc, "triangleCentre", "fire_cannon/HotSeven/wheel/select", {80, 200});
    centre->node()->setAnchoredPosition({0, 130});
    centre->fill.method = engine::render::FillMethod::Vertical;
    centre->setFillAmount(0);
    centre->setAlpha(88.f / 255);
    game->selectTriangleCenter = centre;
    auto pointer = art(disc, "pointer", "fire_cannon/HotSeven/wheel/pointer", {80, 100});
    pointer->node()->setAnchoredPosition({0, 262});
    // The pointer has a material of its own, so animating its properties does not touch other
    // pictures. The animation component sits on the pointer's node and, like the material, is
    // handed to the game.
    game->topPointerMaterial = std::make_shared<engine::Material>("wheel pointer");
    pointer->material = game->topPointerMaterial;
    game->topPointerMaterialAnimation = pointer->node()->add<toolkit::MaterialPropertyAnimation>();

    // The panel at the right: the spin button, then the win.
    auto side = widgets::box(wheel, "panel", {380, 420});
    side->setAnchoredPosition({330, -40});
    auto lights = art(side, "lights", "fx/rays", {420, 420});
    lights->setAlpha(0.4f);
    auto spinning = lights->node()->add<toolkit::GUIAlphaSeqenceAnimation>();
    spinning->allSequence = {{0.8f, 0.5f}, {0.3f, 0.5f}};
    spinning->isLoop = true;
    spinning->loops = -1;
    game->rotateingLight = spinning;
    auto yellow = art(side, "yellow", "fx/glow", {360, 260});
    yellow->setAlpha(0);
    // Unlike the rays' sequence above, this one has its start switched off, so the yellow glow
    // stays at alpha 0 until the sequence is played.
    auto good = yellow->node()->add<toolkit::GUIAlphaSeqenceAnimation>();
    good->allSequence = {{0.9f, 0.3f}, {0.2f, 0.3f}};
    good->isLoop = true;
    good->loops = -1;
    good->PlayOnStart = false;
    game->goodluckYellowLight = good;
    const auto& language = frame::Language::LanguageService::Instance();
    auto spin =
        widgets::button(side, "SpinWheel", widgets::Tone::Red, language.GetStringByKey("SPIN", "SPIN"),
                        widgets::bind(game, &LuckyWheelGame::OnTapSpin), {260, 110}, widgets::Shape::Pill);
    spin->setAnchoredPosition({0, 40});
    // The caption's node is kept apart from the button, so the words can be hidden while the
    // button stays as the plate for the wish.
    game->spinImage = spin.caption->node();
    // The wish stands on the spin button once its caption has gone, and keeps to the button.
    auto goodluck =
        widgets::displayText(side, "goodluck", language.GetStringByKey("wheel_good_luck", "GOOD LUCK!"),
                             {236, 80}, widgets::goldText(54));
    goodluck->node()->setAnchoredPosition({0, 40});
    goodluck->node()->setActive(false);
    game->goodluckText = goodluck;
    // Title and amount both start inactive, and the amount starts empty, so the text has to be set
    // as well as the node activated when there is a win to show.
    auto winTitle =
        widgets::displayText(side, "winTitle", language.GetStringByKey("wheel_total_win", "TOTAL WIN"),
                             {360, 60}, widgets::goldText(44));
    winTitle->node()->setAnchoredPosition({0, -70});
    winTitle->node()->setActive(false);
    game->totalWinTitleText = winTitle;
    auto winText = widgets::displayText(side, "winDetail", "", {380, 110}, widgets::whiteText(50));
    winText->node()->setAnchoredPosition({0, -140});
    // The win reads "$" in green before the amount.
    winText->style.richText = true;
    winText->node()->setActive(false);
    game->totalWinDetailText = winText;
    // The arrows sit at y -12, 2 and 16 inside their box and join the list from the lowest up,
    // towards the spin button above them. Reversing the loop would turn the chase round.
    auto arrows = widgets::box(side, "arrows", {200, 40});
    arrows->setAnchoredPosition({0, -40});
    auto invite = arrows->add<toolkit::GUIImageArrayAlphaAnimation>();
    for (int k = 0; k < 3; ++k) {
        auto arrow = art(arrows, fmt::format("arrow{}", k), "fire_cannon/HotSeven/wheel/arrow", {40, 30});
        arrow->node()->setAnchoredPosition({0, -12 + 14 * float(k)});
        invite->allImages.push_back(arrow);
    }
    game->bottomArrows.push_back(invite);
    auto sparkles = widgets::box(side, "goodluckParticles", {380, 420});
    // Spread evenly from x -150 to 150, with even ones low at -170 and odd ones high at 150, which
    // leaves the middle of the panel free for its texts.
    for (int k = 0; k < 6; ++k)
        widgets::sparkle(sparkles, fmt::format("sparkle{}", k), 40)
            ->node()
            ->setAnchoredPosition({-150 + 60 * float(k), (k % 2 ? 150.f : -170.f)});
    sparkles->setActive(false);
    game->goodluckParticleObject = sparkles;

    // The coins fall behind the wheel and its panel, so they never hide a multiplier or the win.
    auto coins = widgets::box(wheel, "coins", {1280, 720});
    coins->setSiblingIndex(0);
    for (int k = 0; k < 14; ++k) {
        auto coin = widgets::coinIcon(coins, fmt::format("coin{}", k), 46);
        // The remainder scatters the heights without random numbers: coins 0, 1 and 2 give 0, 7
        // and 3, so y 300, 41 and 189. Eleven coins in a row get different heights before the
        // pattern repeats, and x runs from -560 to 558.
        coin->node()->setAnchoredPosition({-560 + 86 * float(k), 300 - 37 * float((k * 7) % 11)});
    }
    coins->setActive(false);
    game->coinParticleObject = coins;
    wheel->setActive(false);
    return root;
}

// The template paths are the same constants that SetupViewAppearence and LuckyWheel use, so each
// prefab is found under the name it is asked for. The classes are all entered under one scene
// name, which ties them to this machine; a class left out here would not be chosen for it.
void registerHotSeven(engine::World& world) {
    auto& resources = engine::resources(world);
    resources.registerTemplate(HotSevenAppearence::lightPath, buildSideLight);
    resources.registerTemplate(HotSevenAnimation::luckyWheelPath, buildLuckyWheel);
    SymbolEntityManager::themes().add<HotSevenSymbolEntityManager>(hot_seven::sceneName);
    SlotLineManager::themes().add<HotSevenLineManager>(hot_seven::sceneName);
    SlotTileManager::themes().add<HotSevenTileManager>(hot_seven::sceneName);
    SlotTileView::themes().add<HotSevenSlotTileView>(hot_seven::sceneName);
    SettleFSMManager::themes().add<HotSevenSettleFSMManager>(hot_seven::sceneName);
    SceneViewAppearence::themes().add<HotSevenAppearence>(hot_seven::sceneName);
    GUIAnimationFactory::themes().add<HotSevenAnimation>(hot_seven::sceneName);
}

} // namespace reels3::hot_seven
