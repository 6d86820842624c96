/*
 * Builds the TopCash scene nodes in code and ties the theme's templates and role classes to its
 * scene name. A builder hangs its nodes under the given parent and returns the root of what it
 * made. The bonus builder also fills the fields of an `AmazingCashBonus` component as it goes, so
 * that component reaches its pictures, sounds, texts and animations through those fields instead
 * of searching the tree. Many animations are added disabled and many lights hidden: the board is
 * built at rest, and enabling a part is what sets it going.
 */
#include "reels3_themes_bonus/top_cash/top_cash_layouts.h"

#include "reels3_themes_bonus/top_cash/amazing_cash_bonus.h"
#include "reels3_themes_bonus/top_cash/top_cash_animation.h"
#include "reels3_themes_bonus/top_cash/top_cash_reels.h"
#include "reels3_themes_bonus/top_cash/top_cash_rules.h"
#include "reels3_themes_bonus/top_cash/top_cash_settle.h"
#include "reels3_themes_bonus/top_cash/top_cash_symbol_entity_manager.h"

#include "engine/assets/resources.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/scale_to_fit.h"
#include "toolkit/widgets/widget.h"

#include <fmt/format.h>

namespace reels3::top_cash {

using engine::Ref;
using engine::Vec2;

namespace {

constexpr const char* art = "fire_cannon/TopCash/";
// Sets both the row count and the grid position of the candidates, so the two stay in step when it
// changes.
constexpr int itemColumns = 4;

std::string artPath(std::string_view name) {
    return std::string(art) + std::string(name);
}

// Ray casting is switched off so that a decorative picture does not take taps meant for a button
// under it. A picture that must block taps has to switch it on again, as the bonus backdrop does.
Ref<engine::Image> picture(Ref<engine::Node> parent, std::string name, const std::string& sprite, Vec2 size) {
    auto image = widgets::image(parent, std::move(name), sprite, size);
    image->raycastTarget = false;
    return image;
}

// Adds a silent source: with `playOnAwake` off, building the scene makes no noise and the owner
// decides when to play. `loop` suits clips that run until they are stopped, such as the drum and
// the tick.
Ref<engine::AudioSource> sound(Ref<engine::Node> node, const std::string& clip, bool loop = false) {
    auto source = node->add<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    source->clip = engine::resources(node->world()).clip(clip);
    return source;
}

// A picture on its own material with the pulse that drives it.
Ref<engine::Image> pulsing(Ref<engine::Node> parent, const std::string& name, const std::string& sprite,
                           Vec2 size) {
    // The material is created for this one image, so a change to its brightness leaves the
    // neighbours alone. The pulse component goes on the image's own node, where callers find it
    // again with `get<toolkit::MaterialPropertyAnimation>()`.
    auto image = picture(parent, name, sprite, size);
    image->material = std::make_shared<engine::Material>(name);
    image->material->setFloat("_Brightness", 1);
    image->node()->add<toolkit::MaterialPropertyAnimation>();
    return image;
}

} // namespace

Ref<engine::Node> buildLineOverlay(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto image = picture(parent, "line_overlay", artPath("line_overlay"), {900, 60});
    return image->node();
}

Ref<engine::Node> buildTopCashMiddle(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto root = widgets::box(parent, "topCashMiddle", {1000, 520});
    auto logo = picture(root, "logo", artPath("logo"), {520, 104});
    logo->node()->setAnchoredPosition({0, 252});
    auto decoration = root->add<TopCashSceneDecoration>();
    // Lights 0 to 4 form the left column and 5 to 9 the right, both from the top down. Light 7,
    // for example, lands at x 505 and y 180 - 90 * 2 = 0. They start hidden, and `shinyMoney`
    // keeps them in this order.
    for (int k = 0; k < 10; ++k) {
        auto light = picture(root, fmt::format("money{}", k), artPath("shiny_money"), {70, 70});
        const float x = k < 5 ? -505.f : 505.f;
        light->node()->setAnchoredPosition({x, 180 - 90 * float(k % 5)});
        light->setEnabled(false);
        decoration->shinyMoney.push_back(light);
    }
    return root;
}

Ref<engine::Node> buildAmazingCashBonus(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto& resources = engine::resources(parent->world());
    auto root = parent->addChild("AmazingCashBonus");
    root->stretch();
    // Added before the parts are built, because the lines below store their results in it and the
    // two buttons bind to its methods.
    auto bonus = root->add<AmazingCashBonus>();
    // Every clip has a source of its own, so a looping one can be stopped without touching the
    // others.
    bonus->bonusStartSound = sound(root, "sounds/sfx/cash_bonus_start");
    bonus->waitingItemSelectionSound = sound(root->addChild("selecting"), "sounds/sfx/cash_bonus_drum", true);
    bonus->bonusButtonSound = sound(root->addChild("button"), "sounds/sfx/cash_bonus_button");
    bonus->lastOfferWinningSound = sound(root->addChild("winning"), "sounds/jingles/cash_bonus_win");
    bonus->waitingUserDecideSound = sound(root->addChild("deciding"), "sounds/sfx/cash_bonus_tick", true);

    auto backdrop = picture(root, "backdrop", "ui/white", {0, 0});
    backdrop->setColor({0.01f, 0.09f, 0.04f, 1});
    // It takes the taps the board leaves, so nothing of the machine below answers one.
    backdrop->raycastTarget = true;
    // Wider than the canvas, so no screen shape shows the machine's edges beside the board; and
    // taller at the top, since the bonus comes to rest a look-up strip's height below the screen
    // (its board makes up for that) and must still hide the machine's top bar.
    backdrop->node()->stretch(-400, 0, -400, -400);
    // An empty node with no picture. Its anchors span the parent's width at half height, so its
    // place follows the parent's real size and can be measured from.
    auto reference = root->addChild("lookupHeightReference");
    reference->setAnchors({0, 0.5f}, {1, 0.5f});
    reference->setSizeDelta({0, 10});
    bonus->lookupHeightReference = reference;
    // The strip at the bottom, which shows first as the machine slides down.
    auto lookup = widgets::image(root, "lookup", artPath("bonus/lookup"), {1280, 110});
    lookup->raycastTarget = false;
    // Anchors and pivot both sit at the bottom centre, which keeps the strip's lower edge on the
    // root's lower edge whatever the canvas height.
    lookup->node()->setAnchors({0.5f, 0}, {0.5f, 0});
    lookup->node()->setPivot({0.5f, 0});
    bonus->lookup = lookup;
    // Fetched now but not shown; the bonus just holds it ready.
    bonus->congratulationSprite = resources.sprite(artPath("bonus/congratulation"));
    for (float x : {-420.f, 420.f}) {
        auto arrow =
            picture(lookup->node(), fmt::format("arrow{}", int(x)), artPath("bonus/arrow"), {60, 60});
        arrow->node()->setAnchoredPosition({x, 0});
        bonus->arrows.push_back(arrow->node());
    }

    auto view = widgets::box(root, "gameview", {1280, 720});
    // The board is laid out on the 16:9 design and kept whole on every screen shape.
    view->add<widgets::ScaleToFit>();
    bonus->gameview = view;
    picture(view, "board", artPath("bonus/board"), {1280, 720});
    // Made with `pulsing`, so the title has a private material and a pulse; both are handed to the
    // bonus further down, after the stars.
    auto title = pulsing(view, "title", artPath("bonus/title"), {700, 101});
    title->node()->setAnchoredPosition({0, 292});
    bonus->titleAnimationImage = title;
    // Grows to 1.06 and returns to 1, so one round ends at rest size and the next starts without a
    // jump. `PlayOnEnable` on a disabled component means that enabling it starts the beat.
    auto beat = title->node()->add<toolkit::GUIScaleAnimation>();
    beat->allSequence = {{{1.06f, 1.06f, 1}, 0.5f}, {{1, 1, 1}, 0.5f}};
    beat->isLoop = true;
    beat->loops = -1;
    beat->PlayOnEnable = true;
    beat->setEnabled(false);
    bonus->titleScaleAnimation = beat;
    // Uses the same two steps of 0.5 as the scale beat, so the two keep time when they are enabled
    // together.
    auto glow = title->node()->add<toolkit::GUIAlphaSeqenceAnimation>();
    glow->allSequence = {{0.8f, 0.5f}, {1, 0.5f}};
    glow->isLoop = true;
    glow->loops = -1;
    glow->PlayOnEnable = true;
    glow->PlayOnStart = false;
    glow->setEnabled(false);
    bonus->titleAlphaAnimation = glow;
    // Stars at the title's ends turn and twinkle, each a little out of step with the others.
    const Vec2 starPlaces[] = {{-372, 318}, {372, 318}, {-318, 262}, {318, 262}};
    // The first two places are the outer ends and get the large stars; the other two get small
    // ones.
    for (std::size_t k = 0; k < std::size(starPlaces); ++k) {
        auto star =
            picture(view, fmt::format("titleStar{}", k), "fx/sparkle", k < 2 ? Vec2{64, 64} : Vec2{40, 40});
        star->node()->setAnchoredPosition(starPlaces[k]);
        auto turn = star->node()->add<toolkit::GUIRotateSeqenceAnimation>();
        // Even stars turn one way and odd ones the other, so the left and right star of a pair
        // mirror each other. Durations run 2.4, 2.8, 3.2 and 3.6. Without easing the speed is
        // constant, and a full turn joins the next with no visible stop.
        turn->allSequence = {{.rotateValue = {0, 0, k % 2 ? -360.f : 360.f},
                              .duration = 2.4f + 0.4f * float(k),
                              .rotateMode = 1,
                              .useEase = false}};
        turn->isLoop = true;
        turn->loops = -1;
        bonus->titleStarRotation.push_back(turn);
        auto twinkle = star->node()->add<toolkit::GUIAlphaSeqenceAnimation>();
        twinkle->allSequence = {{0.25f, 0.45f}, {1, 0.45f}};
        twinkle->isLoop = true;
        twinkle->loops = -1;
        // Delays of 0, 0.2, 0.4 and 0.6 all fall inside one twinkle of 0.45 + 0.45 = 0.9, so no
        // two stars share a phase.
        twinkle->delay = 0.2f * float(k);
        bonus->titleStarAlphaMotion.push_back(twinkle);
    }
    // This is the same material object the title image draws with, so a change made through this
    // field shows on the title.
    bonus->titleMaterial = title->material;
    bonus->titleShineMaterial = title->node()->get<toolkit::MaterialPropertyAnimation>();

    // Bank notes piled at both sides, line 1 at the top.
    std::vector<Ref<engine::Image>>* lines[] = {&bonus->tableLine1Image, &bonus->tableLine2Image,
                                                &bonus->tableLine3Image, &bonus->tableLine4Image};
    // `lines[row]` picks the field for the row, and the left note goes in before the right. Row 2
    // sits at y 170 - 110 * 2 = -50. Since every note has its own material, one line can be lit
    // while the others stay as they are.
    for (int row = 0; row < 4; ++row)
        for (float x : {-540.f, 540.f}) {
            auto note =
                pulsing(view, fmt::format("note{}_{}", row, int(x)), artPath("bonus/banknote"), {150, 80});
            note->node()->setAnchoredPosition({x, 170 - 110 * float(row)});
            lines[row]->push_back(note);
        }
    for (float x : {-470.f, 470.f}) {
        auto glow = picture(view, fmt::format("sideLight{}", int(x)), "fx/glow_gold", {220, 560});
        glow->node()->setAnchoredPosition({x, -10});
        auto fade = glow->node()->add<toolkit::GUIAlphaSeqenceAnimation>();
        fade->allSequence = {{0.9f, 0.15f}, {0.2f, 0.15f}};
        fade->isLoop = true;
        fade->loops = -1;
        fade->PlayOnEnable = true;
        fade->setEnabled(false);
        // The image itself stays enabled and just its fade is disabled, so zero alpha is what
        // keeps the light unseen until the fade runs.
        glow->setAlpha(0);
        bonus->sideLight.push_back(fade);
    }

    // The candidates, one per offer item, in a grid of four columns.
    const auto symbols = TopCashSymbolEntityManager::Instance();
    // The count is fixed when the board is built. With no symbol manager, or with an empty item
    // table, the board falls back to eight pictures.
    const int items = symbols && !symbols->offerItemsType.empty() ? int(symbols->offerItemsType.size()) : 8;
    // Rounds up, so a part-filled row counts: 8 items give 2 rows and 9 give 3.
    const int rows = (items + itemColumns - 1) / itemColumns;
    for (int j = 0; j < items; ++j) {
        const float x = -300 + 200 * float(j % itemColumns);
        // `j / itemColumns` must stay an integer division, as it is the row number. Item 6 is in
        // column 2 of row 1, at x -300 + 200 * 2 = 100 and y 150 - 130 = 20. A single row is
        // lowered by 60, to y 90, to sit nearer the middle of the space.
        const float y = 150 - 130 * float(j / itemColumns) - (rows < 2 ? 60.f : 0.f);
        auto item =
            pulsing(view, fmt::format("item{}", j), artPath(fmt::format("bonus/item/{}", j)), {180, 120});
        item->node()->setAnchoredPosition({x, y});
        // There are eight clips, so item 8 starts again at clip 0. The source is not stored in a
        // field; it is reached through the item's node.
        sound(item->node(), fmt::format("sounds/sfx/cash_item_{}", j % 8));
        bonus->CandidatesTreasure.push_back(item);
    }

    // The offer display: the offer's number while it is drawn, then its worth and the offers left.
    auto display = widgets::box(view, "display", {520, 100});
    display->setAnchoredPosition({0, -130});
    picture(display, "frame", artPath("bonus/display"), {540, 110});
    auto star = picture(display, "star", "fx/sparkle", {60, 60});
    star->node()->setAnchoredPosition({-230, 30});
    star->setEnabled(false);
    bonus->displayStar = star;
    // `displayFrameLights` receives these two side lights first and the two sparks after them,
    // while their animations go to separate lists. Showing a light therefore takes two steps:
    // enabling the image and enabling its animation.
    for (float x : {-250.f, 250.f}) {
        auto light = picture(display, fmt::format("light{}", int(x)), "fx/glow_gold", {60, 100});
        light->node()->setAnchoredPosition({x, 0});
        light->setEnabled(false);
        bonus->displayFrameLights.push_back(light);
        auto blink = light->node()->add<toolkit::GUIAlphaSeqenceAnimation>();
        blink->allSequence = {{0.3f, 0.15f}, {1, 0.15f}};
        blink->isLoop = true;
        blink->loops = -1;
        blink->PlayOnEnable = true;
        blink->PlayOnStart = false;
        blink->setEnabled(false);
        bonus->frameLightAlpha.push_back(blink);
    }
    // Two sparks race along the display's top and bottom edges, in opposite directions.
    for (float edge : {1.f, -1.f}) {
        auto spark = picture(display, fmt::format("runner{}", int(edge)), "fx/sparkle", {44, 44});
        // For edge 1 the spark starts at (-236, 50) and runs to (236, 50); for edge -1 it starts
        // at (236, -50) and runs to (-236, -50). Flipping both signs is what makes the directions
        // opposite.
        const Vec2 from{-236 * edge, 50 * edge};
        spark->node()->setAnchoredPosition(from);
        spark->setEnabled(false);
        bonus->displayFrameLights.push_back(spark);
        auto run = spark->node()->add<toolkit::GUIAnchorMoveSequenceAnimation>();
        run->allSequence = {{.endValue = {-from.x, from.y}, .duration = 0.9f, .useEase = false}};
        run->isLoop = true;
        run->interval = 0.9f;
        run->loops = -1;
        // Each lap begins again from the start instead of running back, so the spark keeps one
        // direction. The completed position is the start point too, which leaves the spark in
        // place for its next run.
        run->loopType = engine::LoopType::Restart;
        run->PlayOnEnable = true;
        run->setToCompletePosition = true;
        run->completePosition = from;
        run->setEnabled(false);
        bonus->frameLightAnchor.push_back(run);
    }
    auto board = pulsing(display, "offerNumber", artPath("bonus/offer/1"), {400, 80});
    board->setEnabled(false);
    bonus->displayBoard = board;
    bonus->displayBrightnessAnimation = board->node()->get<toolkit::MaterialPropertyAnimation>();
    // The bound is inclusive, so the list holds `offersPerBonus` + 1 sprites and the index equals
    // the number in the sprite's name, with no offset.
    for (int k = 0; k <= offersPerBonus; ++k)
        bonus->displayBoardSprite.push_back(resources.sprite(artPath(fmt::format("bonus/offer/{}", k))));
    // Holds the worth and the offers left as one group that is shown or hidden together. "x0" and
    // "3" are starting texts in a box that begins inactive.
    auto detail = widgets::box(display, "detail", {520, 100});
    auto worth = widgets::displayText(detail, "offer", "x0", {300, 70}, widgets::goldText(60));
    worth->node()->setAnchoredPosition({-60, 0});
    bonus->currentOfferDetailText = worth;
    auto leftCaption = widgets::displayText(detail, "leftCaption", "LEFT", {120, 30}, widgets::whiteText(24));
    leftCaption->node()->setAnchoredPosition({180, 18});
    auto left = widgets::displayText(detail, "left", "3", {120, 44}, widgets::whiteText(40));
    left->node()->setAnchoredPosition({180, -16});
    bonus->leftOfferText = left;
    detail->setActive(false);
    bonus->CurrentOfferDetailObject = detail;
    // Has the same place and size as the detail box, so the two are meant to be shown in turn;
    // both begin inactive.
    auto result = widgets::box(display, "result", {520, 100});
    auto youWin = widgets::displayText(result, "caption", "YOU WIN", {200, 40}, widgets::goldText(34));
    youWin->node()->setAnchoredPosition({0, 30});
    auto amount = widgets::displayText(result, "amount", "0", {480, 60}, widgets::whiteText(54));
    amount->node()->setAnchoredPosition({0, -14});
    bonus->resultText = amount;
    result->setActive(false);
    bonus->resultObject = result;

    // Makes a new material per call, so the two buttons can glow independently. They start at 0.6,
    // dimmer than the 1 that `pulsing` gives.
    auto glowMaterial = [](const char* name) {
        auto material = std::make_shared<engine::Material>(name);
        material->setFloat("_Brightness", 0.6f);
        return material;
    };
    auto take =
        widgets::button(view, "TakeOffer", widgets::Tone::Green, "TAKE OFFER",
                        widgets::bind(bonus, &AmazingCashBonus::TakeOffer), {300, 100}, widgets::Shape::Pill);
    take->setAnchoredPosition({-190, -262});
    bonus->takeOfferButton = take.button;
    bonus->takeOfferMaterial = glowMaterial("take offer");
    // The image and the bonus share this material, so animating the bonus's field lights the
    // button.
    take.image->material = bonus->takeOfferMaterial;
    bonus->takeOfferMaterialAnimation = take->add<toolkit::MaterialPropertyAnimation>();
    auto again =
        widgets::button(view, "TryAgain", widgets::Tone::Red, "TRY AGAIN",
                        widgets::bind(bonus, &AmazingCashBonus::TryAgain), {300, 100}, widgets::Shape::Pill);
    again->setAnchoredPosition({190, -262});
    bonus->tryAgainButton = again.button;
    bonus->tryAgainMaterial = glowMaterial("try again");
    again.image->material = bonus->tryAgainMaterial;
    bonus->tryAgainMaterialAnimation = again->add<toolkit::MaterialPropertyAnimation>();
    return root;
}

// Registers the builder functions without building anything. The template paths are constants of
// the classes they belong to, so a path is written in one place. The role classes are keyed on the
// same `sceneName`.
void registerTopCash(engine::World& world) {
    auto& resources = engine::resources(world);
    resources.registerTemplate(TopCashAppearence::LineOverlayPath, buildLineOverlay);
    resources.registerTemplate(TopCashAppearence::LineDecorationFramePath, buildTopCashMiddle);
    resources.registerTemplate(TopCashAnimation::cashBonusPath, buildAmazingCashBonus);
    SymbolEntityManager::themes().add<TopCashSymbolEntityManager>(sceneName);
    SlotLineManager::themes().add<TopCashLineManager>(sceneName);
    SlotTileManager::themes().add<TopCashTileManager>(sceneName);
    SlotTileView::themes().add<TopCashSlotTileView>(sceneName);
    SettleFSMManager::themes().add<TopCashSettleFSMManager>(sceneName);
    SceneViewAppearence::themes().add<TopCashAppearence>(sceneName);
    GUIAnimationFactory::themes().add<TopCashAnimation>(sceneName);
}

} // namespace reels3::top_cash
