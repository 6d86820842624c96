/*
 * Builds the node trees for this scene's garland, gift collector, Santa animations and bonus game,
 * and registers them for use by path. Each builder takes a parent, adds its nodes and components,
 * sets the component fields that point at those nodes, and returns the new root. Registration only
 * hands over the builder functions, under the same path constants that the appearance and
 * animation classes declare. Sibling order matters throughout, because later siblings draw over
 * earlier ones. Parts that must wait for their moment are built complete and then hidden, so the
 * running game only has to switch them on.
 */
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_layouts.h"

#include "reels3_themes_bonus/merry_chirsmas/chrismas_bonus_game.h"
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_animation.h"
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_reels.h"
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_rules.h"
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_settle.h"
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_symbol_entity_manager.h"
#include "reels3_themes_bonus/merry_chirsmas/present_collect_view.h"

#include "reels3_themes_bonus/frame_lights.h"

#include "reels3/light_effects.h"
#include "reels3/slot_frame_halo.h"

#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "toolkit/animation/gui_image_array_alpha_animation.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/scale_to_fit.h"
#include "toolkit/widgets/sparkle.h"
#include "toolkit/widgets/widget.h"

#include <fmt/format.h>

namespace reels3::merry_chirsmas {

using engine::Ref;
using engine::Vec2;

namespace {

// Both folder prefixes end in a slash because artPath joins the two strings without adding one.
constexpr const char* art = "fire_cannon/圣诞主题/";
constexpr const char* bonusArt = "fire_cannon/圣诞主题/bonus/";
// These two have no trailing slash: a frame number in brackets follows directly, so the first
// shake frame is "santa_shake(0)".
constexpr const char* santaShakeFrames = "fire_cannon/圣诞主题/santa_shake";
constexpr const char* santaBreatheFrames = "fire_cannon/圣诞主题/santa_breathe";
constexpr int santaShakeFrameCount = 8;
constexpr int santaBreatheFrameCount = 6;
constexpr int boxOpenFrameCount = 6;
// Ten places show a bet of up to 9,999,999,999.
constexpr int betDigitCount = 10;
// The plate's right window holds 12 digits: the top bet x 9 x 40 has 11.
constexpr int resultDigitCount = 12;

// Takes a string_view so that literals and formatted names both fit; the folder is copied first
// and the name appended to it.
std::string artPath(const char* folder, std::string_view name) {
    return std::string(folder) + std::string(name);
}

// A purely decorative image. Raycasts are switched off so that pictures lying over a button, such
// as the glow and multiplier on a gift box, do not take its clicks.
Ref<engine::Image> picture(Ref<engine::Node> parent, std::string name, const std::string& sprite, Vec2 size) {
    auto image = widgets::image(parent, std::move(name), sprite, size);
    image->raycastTarget = false;
    return image;
}

// Leaves the source silent and stopped: it does not play on awake and its volume is 0, so whoever
// starts it must also raise the volume.
Ref<engine::AudioSource> sound(Ref<engine::Node> node, const char* clip, bool loop) {
    auto source = node->add<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    source->volume = 0;
    source->clip = engine::resources(node->world()).clip(clip);
    return source;
}

// A Santa frame animation over a reel cell.
Ref<engine::Node> santaAnimation(Ref<engine::Node> parent, const char* name, const char* frames, int count,
                                 float fps, bool loop) {
    engine::World::BuildScope scope(parent->world());
    auto node = parent->addChild(name);
    node->setSizeDelta({300, 300});
    node->setAnchoredPosition({0, 10});
    auto image = node->add<engine::Image>();
    image->raycastTarget = false;
    image->preserveAspect = true;
    auto animation = node->add<toolkit::ImageSpriteFrameAnimation>();
    animation->image = image;
    animation->imagePath = frames;
    animation->totalFramesCnt = count;
    animation->FPS = fps;
    animation->loop = loop;
    // Only a one-shot animation removes itself; a looping one stays until somebody removes it, as
    // the animation controller's frameAnimations list provides for.
    animation->autoDestroy = !loop;
    // The first frame is set here so that the image already has a sprite before the animation
    // takes its first step.
    image->setSprite(engine::resources(parent->world()).sprite(fmt::format("{}(0)", frames)));
    return node;
}

// Eight frames at 12 per second take about 0.67 seconds.
Ref<engine::Node> buildSantaShake(Ref<engine::Node> parent) {
    // The first animation plays once and hands over to the second.
    return santaAnimation(parent, "SantaShake", santaShakeFrames, santaShakeFrameCount, 12, false);
}

// Six frames at 8 per second repeat every 0.75 seconds.
Ref<engine::Node> buildSantaBreathe(Ref<engine::Node> parent) {
    return santaAnimation(parent, "SantaBreathe", santaBreatheFrames, santaBreatheFrameCount, 8, true);
}

// A row of digit images, each `size` wide, centred on x = 0, all hidden until a number shows.
std::vector<Ref<engine::Image>> digitRow(Ref<engine::Node> parent, const char* name, int count, Vec2 size,
                                         float firstX, float step) {
    // Entry k stands at firstX + step * k, so the sign of the step decides at which end entry 0
    // lies. The bet row starts at 126 with step -28, which puts entry 0 at the right and entry 9
    // at -126. The result row starts at -154 with step 28 and runs the other way, ending at 154.
    std::vector<Ref<engine::Image>> digits;
    for (int k = 0; k < count; ++k) {
        auto image = picture(parent, fmt::format("{}{}", name, k), artPath(bonusArt, "digits/0"), size);
        image->node()->setAnchoredPosition({firstX + step * float(k), 0});
        image->setEnabled(false);
        digits.push_back(image);
    }
    return digits;
}

} // namespace

Ref<engine::Node> buildChristmasLights(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto root = widgets::box(parent, "chrismas", {1080, 560});
    auto halo = root->add<SlotFrameHalo>();
    // One material, made afresh for each garland, is shared by the halo and both rows, so a change
    // to it shows on top and bottom together. It has to exist before the row lambda runs, since
    // each row takes the pointer from the halo.
    halo->haloMaterial = std::make_shared<engine::Material>("garland lights");
    auto row = [&](const char* name, float y) {
        auto image = picture(root, name, artPath(art, "garland"), {1000, 44});
        image->node()->setAnchoredPosition({0, y});
        image->material = halo->haloMaterial;
        return image;
    };
    halo->topImgs.push_back(row("top", 192));
    halo->bottomImgs.push_back(row("bottom", -238));
    // The logo on a ribbon of holly over the frame.
    auto logo = picture(root, "logo", artPath(art, "logo"), {590, 100});
    logo->node()->setAnchoredPosition({0, 236});
    for (float x : {-345.f, 345.f}) {
        // The cast to int keeps the names short and distinct: "holly-345" and "holly345".
        auto holly = picture(root, fmt::format("holly{}", int(x)), artPath(art, "holly"), {90, 70});
        holly->node()->setAnchoredPosition({x, 228});
    }
    // Racing lights down both sides while the reels spin, and a chase along the garland after every
    // win, in the four bulb colours.
    const auto bulb = [](int k) { return artPath(art, fmt::format("bulb_{}", k % 4)); };
    // The bulb lambda cycles through four sprites, so index 5 uses bulb_1 again. It captures
    // nothing, so copies of it may outlive this function.
    addRacingLights(root, {bulb, 8, 22}, 520, 190, 54);
    // The final -238 repeats the y of the bottom garland row; if that row moves, this number has
    // to move with it.
    addWinBlinking(root, {bulb, 12, 20}, -440, 80, -238);
    return root;
}

Ref<engine::Node> buildGiftBox(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto root = parent->addChild("giftBox");
    root->stretch();
    auto collector = root->add<presentCollectView>();
    collector->triggerBonusAudio = sound(root, "sounds/sfx/gift_bonus_trigger", false);
    // The bar stands at the right of the reels, the sack below it where the gifts land.
    collector->destnation = {640, -150, 0};
    auto panel = widgets::box(root, "collector", {120, 420});
    // The x of 640 is the same as the collector's destnation, which keeps the bar above the sack;
    // the two are separate numbers and must be changed together.
    panel->setAnchoredPosition({640, 40});
    picture(panel, "track", artPath(art, "chrismax_plugin/2"), {44, 300})
        ->node()
        ->setAnchoredPosition({0, 30});
    // The fill is 8 units smaller than the track in both directions and shares its centre, which
    // leaves a border of 4 units all round.
    auto fill = picture(panel, "fill", artPath(art, "chrismax_plugin/3"), {36, 292});
    fill->node()->setAnchoredPosition({0, 30});
    // The filled type reveals the picture by amount instead of stretching it; at amount 0 the bar
    // starts empty.
    fill->type = engine::ImageType::Filled;
    fill->fill.method = engine::render::FillMethod::Vertical;
    fill->setFillAmount(0);
    collector->giftCollectProgress = fill;
    auto bell = widgets::box(panel, "bell", {70, 70});
    bell->setAnchoredPosition({0, 205});
    // With the pivot on its top edge, the bell turns about the point it hangs from and not about
    // its middle.
    bell->setPivot({0.5f, 1});
    picture(bell, "image", artPath(art, "chrismax_plugin/1"), {70, 70});
    collector->smallBell = bell;
    auto flight = root->addChild("BoxMovePanel");
    flight->stretch();
    auto sack = picture(root, "sack", artPath(art, "chrismax_plugin/0"), {150, 150});
    // Placed relative to destnation, so the sack follows if the landing point moves: a y of -150
    // puts the sack at -170.
    sack->node()->setAnchoredPosition({collector->destnation.x, collector->destnation.y - 20});
    collector->BoxMovePanel = flight;
    // Flown gifts draw over the sack.
    flight->setAsLastSibling();
    return root;
}

// Creates the game component first, then fills its fields while the tree grows under two layers:
// the backdrop directly on the root, and a page that holds the equation, the boxes and the wheel.
// The callbacks keep a reference to the game component, so it must be made before the buttons.
Ref<engine::Node> buildBonusGame(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto& resources = engine::resources(parent->world());
    auto root = parent->addChild("BonusGame");
    root->stretch();
    auto game = root->add<ChrismasBonusGame>();
    game->ambientSound = sound(root, "sounds/music/christmas_bonus", true);
    game->mulSpritePath = artPath(bonusArt, "multiplier");
    // The curve leaves steeply, reaches 0.97 of the way at 0.7 of the time and arrives with zero
    // slope, so the wheel creeps through the last 3 percent and stops without a jerk.
    game->rotateCurve = engine::AnimationCurve{{0, 0, 0, 2.6f}, {0.7f, 0.97f, 0.3f, 0.3f}, {1, 1, 0, 0}};
    // Pushed in order from 0 to 9, so a digit is the index of its own sprite.
    for (int d = 0; d < 10; ++d)
        game->digitalSprites.push_back(resources.sprite(artPath(bonusArt, fmt::format("digits/{}", d))));

    // A snowy night behind everything; it fades away at the end.
    auto backdrop = widgets::image(root, "bg", artPath(bonusArt, "backdrop"), {1600, 720});
    // Wider than the canvas, so no screen shape shows the machine's edges beside the game.
    backdrop->node()->stretch(-400, 0, -400, 0);
    // The backdrop hangs on the root and not on the page, so the page's scaling does not shrink
    // it.
    game->bg = backdrop;
    // The game is laid out on the 16:9 design and kept whole on every screen shape.
    auto page = widgets::box(root, "page", {1280, 720});
    page->add<widgets::ScaleToFit>();
    auto tree = widgets::box(page, "tree", {260, 360});
    tree->setAnchoredPosition({-520, -150});
    picture(tree, "image", artPath(bonusArt, "tree"), {260, 360});
    game->treeRect = tree;

    // The sum along the top: total bet x box x wheel = win.
    auto equation = widgets::box(page, "equation", {1160, 96});
    equation->setAnchoredPosition({40, 290});
    game->equaltionRect = equation;
    auto plate = picture(equation, "plate", artPath(bonusArt, "plate"), {1160, 96});
    // This list ends up with the plate and the three signs. The digits and question images are
    // kept in fields of their own because they are shown and hidden separately.
    game->displayEqualtionImages.push_back(plate);
    auto bet = widgets::box(equation, "bet", {300, 60});
    // Ten digits of width 28 around -390 cover -530 to -250, which stays clear of the first sign,
    // whose left edge is at -230.
    bet->setAnchoredPosition({-390, 0});
    // Entry 0 is the units digit, at the right.
    game->betDigits = digitRow(bet, "digit", betDigitCount, {28, 44}, 126, -28);
    auto sign = [&](const char* name, const char* sprite, float x) {
        auto image = picture(equation, name, artPath(bonusArt, sprite), {40, 40});
        image->node()->setAnchoredPosition({x, 0});
        game->displayEqualtionImages.push_back(image);
    };
    sign("times1", "times", -210);
    auto box = widgets::box(equation, "boxMul", {60, 60});
    box->setAnchoredPosition({-150, 0});
    game->boxMul_unknown = picture(box, "unknown", artPath(bonusArt, "unknown"), {44, 56});
    // One digit is enough, because readChristmasBonus refuses a box multiplier outside 0 to 9.
    game->boxMulDigits = picture(box, "digit", artPath(bonusArt, "digits/0"), {34, 52});
    game->boxMulDigits->setEnabled(false);
    game->boxMulDigitsRT = box;
    sign("times2", "times", -90);
    auto wheel = widgets::box(equation, "wheelMul", {90, 60});
    wheel->setAnchoredPosition({-20, 0});
    game->wheelmul_unknown = picture(wheel, "unknown", artPath(bonusArt, "unknown"), {44, 56});
    // Entry 2 alone for one digit; entries 1 and 0 for two.
    game->wheelMulDigits = digitRow(wheel, "digit", 3, {32, 50}, 17, -34);
    // digitRow has placed the entries at 17, -17 and -51. Entry 2 moves to the middle for a lone
    // digit, while a 25 puts its 2 in entry 1 at -17 and its 5 in entry 0 at 17.
    game->wheelMulDigits[2]->node()->setAnchoredPosition({0, 0});
    game->wheelMulDigitsRt = wheel;
    sign("equals", "equals", 60);
    // The win fills the plate's right window from its left edge; entry 0 is the leading digit.
    auto result = widgets::box(equation, "result", {340, 60});
    // Twelve digits of 28 take 336 of the 340 units, so a longer number would need narrower digits
    // or a wider box.
    result->setAnchoredPosition({370, 0});
    game->result_unknown = picture(result, "unknown", artPath(bonusArt, "unknown"), {44, 56});
    game->resultDigits = digitRow(result, "digit", resultDigitCount, {28, 44}, -154, 28);
    game->resultDigitsRt = result;

    // The box page: pick one of the gifts.
    auto boxes = widgets::box(page, "gift_boxes", {1280, 560});
    boxes->setAnchoredPosition({0, -40});
    game->gift_boxes = boxes;
    auto pickTitle = picture(boxes, "title", artPath(bonusArt, "title_pick"), {760, 96});
    pickTitle->node()->setAnchoredPosition({40, 150});
    game->fadeOutImages.push_back(pickTitle);
    const auto symbols = MerryChirsmasSymbolEntityManager::Instance();
    // One box is built for each multiplier in the table. Without a symbol manager, or with an
    // empty table, five boxes are built, which also keeps the division below away from zero.
    const int boxCount = symbols && !symbols->SelectBonusGiftBoxMultiplier.empty()
                             ? int(symbols->SelectBonusGiftBoxMultiplier.size())
                             : 5;
    // The boxes share 960 units but never stand more than 200 apart. Five boxes get a spacing of
    // 192 and run from -344 to 424, centred on 40; four would get 240 and are held to 200.
    const float spacing = std::min(200.f, 960.f / float(boxCount));
    for (int k = 0; k < boxCount; ++k) {
        auto node = widgets::box(boxes, fmt::format("Box{}", k), {170, 170});
        node->setAnchoredPosition({40 + spacing * (float(k) - float(boxCount - 1) / 2), -60});
        auto closed = widgets::image(node, "closed", artPath(bonusArt, "box(0)"), {170, 170});
        // The title and the closed boxes go into one list so that the whole page can fade
        // together.
        game->fadeOutImages.push_back(closed);
        auto button = node->add<engine::Button>();
        // The index is captured by value, since k changes with the loop, and it matches the box's
        // position in candidates. The reference is tested before use in case the game is gone when
        // the click arrives.
        button->onClick.add([game, k] {
            if (game) game->select(k);
        });
        auto pick = node->add<giftBoxButton>();
        auto pulse = node->add<toolkit::GUIScaleAnimation>();
        // One beat lasts 0.7 seconds, up to 1.08 and back.
        pulse->allSequence = {{{1.08f, 1.08f, 1}, 0.35f}, {{1, 1, 1}, 0.35f}};
        pulse->isLoop = true;
        pulse->loops = -1;
        // Each box starts 0.12 seconds after its left neighbour, so the pulse runs along the row
        // as a wave; the fifth box starts 0.48 seconds late.
        pulse->delay = 0.12f * float(k);
        pick->boxScaleAnimation = pulse;
        // Runs on the closed box's own image, whose starting sprite "box(0)" is frame 0 of the
        // same series. It stays disabled until the box is opened, and must neither destroy nor
        // fade the image, because fadeOutImages still refers to it. Six frames at 14 per second
        // take about 0.43 seconds.
        auto opening = closed->node()->add<toolkit::ImageSpriteFrameAnimation>();
        opening->image = closed;
        opening->imagePath = artPath(bonusArt, "box");
        opening->totalFramesCnt = boxOpenFrameCount;
        opening->FPS = 14;
        opening->autoDestroy = false;
        opening->fadeOut = false;
        opening->setEnabled(false);
        pick->openBoxAnimation = opening;
        auto mist = widgets::box(node, "mist", {220, 220});
        picture(mist, "glow", artPath(bonusArt, "mist"), {220, 220});
        widgets::sparkle(mist, "sparkle", 60)->node()->setAnchoredPosition({50, 50});
        mist->setActive(false);
        pick->mistAnimationObject = mist;
        // Added after the mist so that the number draws over the glow; multiplier/0 only fills the
        // image until a real value is known.
        auto mul = picture(node, "multiplier", artPath(bonusArt, "multiplier/0"), {120, 80});
        mul->node()->setAnchoredPosition({0, 20});
        mul->node()->setActive(false);
        pick->mulImage = mul;
        // Appended in building order, so candidates[k] is the box whose button calls select(k).
        game->candidates.push_back(pick);
    }

    // The wheel page, shown once the boxes have faded.
    auto turntable = widgets::box(page, "turntable", {1280, 720});
    game->turntableNode = turntable;
    auto wheelTitle = picture(turntable, "title", artPath(bonusArt, "title_wheel"), {760, 96});
    wheelTitle->node()->setAnchoredPosition({40, 200});
    game->turntableTitle = wheelTitle;
    auto wheelPage = widgets::box(turntable, "wheelPage", {900, 480});
    wheelPage->setAnchoredPosition({40, -90});
    game->turntableBG = wheelPage;
    auto disc = widgets::box(wheelPage, "disc", {420, 420});
    disc->setAnchoredPosition({-140, 0});
    picture(disc, "rim", artPath(bonusArt, "wheel_rim"), {440, 440});
    // Only this child turns. The rim and the pointer are its siblings under the disc and therefore
    // stay still.
    auto face = widgets::box(disc, "face", {400, 400});
    picture(face, "image", artPath(bonusArt, "wheel"), {400, 400});
    game->turntableRorateRT = face;
    auto pointer = picture(disc, "pointer", artPath(bonusArt, "pointer"), {70, 86});
    // A height of 200 is the top edge of the 400-unit face, so the pointer marks whichever segment
    // stops at the top.
    pointer->node()->setAnchoredPosition({0, 200});
    auto spin = widgets::button(wheelPage, "SpinWheel", widgets::Tone::Green, "SPIN",
                                widgets::bind(game, &ChrismasBonusGame::SpinZhuanpan), {240, 110},
                                widgets::Shape::Pill);
    spin->setAnchoredPosition({250, 0});
    auto particles = widgets::box(turntable, "particles", {1280, 720});
    // Ten sparkles run from x -520 to 515, alternating between the bottom at -250 and the top at
    // 240, which leaves the wheel in the middle uncovered.
    for (int k = 0; k < 10; ++k)
        widgets::sparkle(particles, fmt::format("snow{}", k), 34)
            ->node()
            ->setAnchoredPosition({-520 + 115 * float(k), k % 2 ? 240.f : -250.f});
    particles->setActive(false);
    game->particleObject = particles;
    // Hidden only after its children are set up; the box page is the one left visible at the
    // start.
    turntable->setActive(false);
    return root;
}

// Nothing is built here: templates are stored as functions and roles as types. Call it before the
// scene asks for any of these paths or roles.
void registerMerryChirsmas(engine::World& world) {
    auto& resources = engine::resources(world);
    resources.registerTemplate(MerryChrismasAppearence::lightPath, buildChristmasLights);
    resources.registerTemplate(MerryChrismasAppearence::giftBoxPath, buildGiftBox);
    resources.registerTemplate(MerryChirsmasAnimationController::bonusGamePath, buildBonusGame);
    // The index is the contract: entry 0 is the shake that plays once, entry 1 the breathing that
    // follows it. Swapping them would start with the endless loop.
    resources.registerTemplate(MerryChirsmasAnimationController::templatePaths[0], buildSantaShake);
    resources.registerTemplate(MerryChirsmasAnimationController::templatePaths[1], buildSantaBreathe);
    // All eight roles are registered under the same sceneName, each with the registry of its own
    // base type; a role left out would not be found under this scene's name.
    SymbolEntityManager::themes().add<MerryChirsmasSymbolEntityManager>(sceneName);
    SlotLineManager::themes().add<MerryChirsmasLineManager>(sceneName);
    SlotTileManager::themes().add<MerryChirsmasTileManager>(sceneName);
    SlotTileView::themes().add<MerryChirsmasSlotTileView>(sceneName);
    SettleFSMManager::themes().add<MerryChirsmasSettleFSMManager>(sceneName);
    SceneViewAppearence::themes().add<MerryChrismasAppearence>(sceneName);
    GUIAnimationFactory::themes().add<MerryChirsmasAnimationController>(sceneName);
    SlotSceneSoundManager::themes().add<ChirstmasSceneSoundManager>(sceneName);
}

} // namespace reels3::merry_chirsmas
