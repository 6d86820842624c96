/*
 * Builds the roulette table's node tree and hands the pieces that play needs to GameController.
 * registerRoulette stores the scene builder and the template builders under their names; when
 * buildRouletteScene runs, it makes the frame and the controller first, because the later steps
 * hang nodes on that frame and fill in the controller's fields. Board coordinates start at the
 * grid's lower-left corner, gridOrigin. The wheel panel runs on two timed animations whose named
 * events call SpinController and BallPanelScript. Node names, tags and nesting matter as much as
 * positions, since animation paths and tag lookups depend on them.
 */
#include "tables/roulette/roulette_scene.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/animator.h"
#include "engine/scene/physics.h"
#include "engine/ui/canvas.h"
#include "frame/language_service.h"
#include "frame/player_data.h"
#include "frame/startup/loading_scene.h"
#include "frame/switching/loading_page.h"
#include "frame/switching/ui_switch_controller.h"
#include "progression/levelup/level_up_layouts.h"
#include "tables/common/table_layout.h"
#include "tables/common/table_round.h"
#include "tables/roulette/ball_panel_script.h"
#include "tables/roulette/bet_area_collider.h"
#include "tables/roulette/bet_button.h"
#include "tables/roulette/bet_panel_setting.h"
#include "tables/roulette/game_controller.h"
#include "tables/roulette/mask_controller.h"
#include "tables/roulette/mask_ui.h"
#include "tables/roulette/move_trigger.h"
#include "tables/roulette/old_number_controller.h"
#include "tables/roulette/roulette_rules.h"
#include "tables/roulette/roulette_switch_controller.h"
#include "tables/roulette/spin_controller.h"
#include "tables/roulette/win_money_board.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/scale_to_fit.h"
#include "toolkit/widgets/well.h"

#include <cmath>
#include <string>

namespace tables {

using engine::Ref;
using engine::Vec2;
using namespace widgets;

namespace {

constexpr const char* textFile = "roulette";
// The grid's lower-left corner on the canvas; the chip layer, the lights and the win stacks all
// measure from there.
constexpr Vec2 gridOrigin{-344, -46};
// Twelve columns of 58 and three rows of 73.5, each pitch being gap plus cell as in GridMetrics:
// 12 × 58 = 696 and 3 × 73.5 = 220.5. The same pitches are written out in areaSpecs and
// cellCentre, so a new grid size has to be carried over to both.
constexpr float gridWidth = 696, gridHeight = 220.5f;
// Half the chip's height, which the grid rule uses as the chip's radius.
constexpr float chipRadius = 15;
// The chip finds its area with a collider much smaller than its face, so it touches one at a time.
constexpr float chipColliderRadius = 3;
constexpr Vec2 chipButtonSize{78, 78};

// Ties a label to a key of the roulette text table. The inner call must stay qualified: this
// two-argument function hides the shared three-argument one from an unqualified call.
void localize(const Ref<engine::Text>& label, std::string key) {
    tables::localize(label, textFile, std::move(key));
}

// A node in the board's frame: anchored at its parent's lower-left corner, centred on `centre`.
Ref<engine::Node> boardBox(Ref<engine::Node> parent, std::string name, Vec2 centre, Vec2 size) {
    auto node = box(parent, std::move(name), size);
    node->setAnchors({0, 0}, {0, 0});
    node->setAnchoredPosition(centre);
    return node;
}

// A layer with the grid's frame: the size of the grid, its pivot on the grid's lower-left corner.
Ref<engine::Node> gridFrame(Ref<engine::Node> parent, std::string name) {
    auto node = box(parent, std::move(name), {gridWidth, gridHeight});
    // The anchored position places the pivot, so the pivot has to be the lower-left corner for
    // that corner to land on gridOrigin.
    node->setPivot({0, 0});
    node->setAnchoredPosition(gridOrigin);
    return node;
}

// ---- templates ----

Ref<engine::Node> buildChip(Ref<engine::Node> parent) {
    // The node is 30 across, twice chipRadius, while the picture, the flash and the collider have
    // sizes of their own. The art can therefore be resized without touching the radius that
    // decides which numbers a chip covers.
    auto node = buildTableChip<MoveTrigger>(parent, {.size = {2 * chipRadius, 2 * chipRadius},
                                                     .face = "Roulette/chip/0",
                                                     .faceSize = {42, 42},
                                                     .flashSize = {70, 70},
                                                     .valueSize = {46, 24},
                                                     .valueFont = 20,
                                                     .valueOffset = {0, 30},
                                                     .colliderRadius = chipColliderRadius});
    // Chips stand on the chip layer's lower-left corner, the grid's.
    node->setAnchors({0, 0}, {0, 0});
    return node;
}

// A picture only, with no collider or script. It ignores raycasts, so a stack standing on a cell
// does not take the press meant for what lies under it.
Ref<engine::Node> buildStackChip(Ref<engine::Node> parent) {
    auto face = image(parent, "StackChip", "Roulette/chip/0", {42, 42});
    face->raycastTarget = false;
    return face->node();
}

// The text starts empty, and WinMoneyBoard receives the label through rewardDisplay, so the amount
// is written after the label has been made from its template.
Ref<engine::Node> buildWinLabel(Ref<engine::Node> parent) {
    auto node = box(parent, "WinLabel", {120, 36});
    auto label = displayText(node, "Text", "", {120, 36}, goldText(32));
    label->raycastTarget = false;
    node->add<WinMoneyBoard>()->rewardDisplay = label;
    return node;
}

// The pivot is the middle of the left edge, so an entry's x position is where it begins on the
// strip, not where its centre lies.
Ref<engine::Node> buildNumberEntry(Ref<engine::Node> parent) {
    auto node = box(parent, "Number", {38, 38});
    node->setPivot({0, 0.5f});
    auto label = displayText(node, "Text", "", {38, 34}, whiteText(28));
    label->raycastTarget = false;
    return node;
}

// ---- the board ----

struct AreaSpec {
    // One bet area: the node's name, the kind that areaNumbers understands, and its rectangle in
    // the board's frame. min and max are number indices, both inclusive for "continue"; "dengcha"
    // starts at min, and the other kinds do not depend on them.
    const char* name;
    const char* kind;
    int min = 0, max = 0;
    Vec2 centre{};
    Vec2 size{};
};

// Lists the bet areas in grid coordinates. The whole grid is a single area, because gridNumbers
// works out splits, corners and the like from the chip's centre; the zeros and the outside bets
// each get a rectangle of their own.
std::vector<AreaSpec> areaSpecs() {
    std::vector<AreaSpec> specs;
    // The grid: its right and top edges are inset by the chip's radius, so every centre that touches
    // it lies on a cell.
    const Vec2 grid{gridWidth - chipRadius, gridHeight - chipRadius};
    static const char* const columnNames[] = {"Column1", "Column2", "Column3"};
    static const char* const dozenNames[] = {"Dozen1", "Dozen2", "Dozen3"};
    specs.push_back({"AllNumber", "AllNumber", 0, 0, grid * 0.5f, grid});
    specs.push_back({"Zero", "0", 0, 0, {-40, 53}, {64, 102}});
    specs.push_back({"ZeroAndDoubleZero", "000", 0, 0, {-40, 110.25f}, {64, 4}});
    specs.push_back({"DoubleZero", "00", 0, 0, {-40, 167.5f}, {64, 102}});
    // Column q starts at index q and takes every third number, which is the grid row beside it: q
    // = 0 gives indices 0, 3, 6, or the numbers 1, 4, 7, along the bottom row. The areas stand
    // just right of the grid, from x = 704 to 760.
    for (int q = 0; q < 3; ++q)
        specs.push_back(
            {columnNames[q], "dengcha", q, 0, {gridWidth + 36, 73.5f * float(q) + 36.75f}, {56, 65}});
    // A dozen spans four columns, 4 × 58 = 232, which is the step between centres. For k = 1 the
    // range is 12 to 23, the numbers 13 to 24, centred at x = 348.
    for (int k = 0; k < 3; ++k)
        specs.push_back(
            {dozenNames[k], "continue", 12 * k, 12 * k + 11, {232.f * float(k) + 116, -31}, {222, 46}});
    // Both arrays go away when the function returns, but the specs copy pointers to string
    // literals, which last as long as the program. Names built at run time could not be stored
    // this way. The two arrays must keep the same order, left to right on the board.
    const char* outside[] = {"continue", "even", "red", "black", "odd", "continue"};
    const char* names[] = {"Low", "Even", "Red", "Black", "Odd", "High"};
    // Each outside bet spans two columns, so the step is 116. "Low" and "High" share the kind
    // "continue" and differ only in range: k = 0 gives indices 0 to 17, the numbers 1 to 18, and k
    // = 5 gives 18 to 35, the numbers 19 to 36.
    for (int k = 0; k < 6; ++k)
        specs.push_back({names[k],
                         outside[k],
                         k == 5 ? 18 : 0,
                         k == 5 ? 35 : 17,
                         {116.f * float(k) + 58, -88},
                         {106, 52}});
    return specs;
}

// Where each number's light lies: over its cell, and over the two zero pockets.
Vec2 cellCentre(int index) {
    if (index == roulette::zeroIndex) return {-39, 55};
    if (index == roulette::doubleZeroIndex) return {-39, 165.4f};
    // Indices run up a column before moving right. The offsets are the gap plus half a cell: 4.5 +
    // 26.75 = 31.25 across and 4.5 + 34.5 = 39 up. Index 4, the number 5, is in column 1 and row
    // 1, so its centre is (89.25, 112.5).
    return {58.f * float(index / 3) + 31.25f, 73.5f * float(index % 3) + 39};
}

// Lays out the board in its own frame, then adds the chip and win-stack layers to the table as
// separate frames with the same origin. A position on the grid therefore means the same spot in
// each of them, and no conversion is needed between chips, stacks and areas.
void buildBoard(Ref<engine::Node> table, GameController& controller) {
    auto board = gridFrame(table, "Board");
    auto art = image(board, "Layout", "Roulette/board", {858, 352});
    art->raycastTarget = false;
    art->node()->setAnchors({0, 0}, {0, 0});
    art->node()->setPivot({0, 0});
    // The picture is larger than the grid: from (-84, -124) it reaches (774, 228), which takes in
    // the zeros on the left, the columns on the right and the two rows of outside bets below.
    art->node()->setAnchoredPosition({-84, -124});

    auto areas = box(board, "Areas", {});
    // Stretched over the board, this layer has the same lower-left corner as the grid, which
    // boardBox relies on when it anchors the areas there.
    areas->stretch();
    for (const auto& spec : areaSpecs()) {
        auto node = boardBox(areas, spec.name, spec.centre, spec.size);
        // The layout is printed on the board; the area itself is clear and lets presses through.
        auto clear = node->add<engine::Image>();
        clear->setColor({1, 1, 1, 0});
        clear->raycastTarget = false;
        auto collider = node->add<engine::BoxCollider>();
        // The collider is what a chip meets, and it gets its size separately from the node. If the
        // two differed, bets would be taken outside or short of the printed area.
        collider->size = spec.size;
        auto area = node->add<BetAreaCollider>();
        area->numberRange = spec.kind;
        area->min = spec.min;
        area->max = spec.max;
    }

    auto masks = box(board, "GreenMask", {});
    masks->stretch();
    auto maskUI = masks->add<MaskUI>();
    // One light for each number, stored at its own number index, so AllMasks can be addressed
    // directly with the indices that areaNumbers and gridNumbers return. The two zeros come last
    // and get a larger picture to suit their taller pockets.
    for (int i = 0; i < roulette::numberCount; ++i) {
        const bool zero = i >= roulette::zeroIndex;
        auto light = image(masks, "Mask" + std::to_string(i), "Roulette/cell_light",
                           zero ? Vec2{70, 100} : Vec2{56, 70});
        light->raycastTarget = false;
        light->node()->setAnchors({0, 0}, {0, 0});
        light->node()->setAnchoredPosition(cellCentre(i));
        maskUI->AllMasks[std::size_t(i)] = light->node();
    }

    // The win lights, in a frame of their own whose offsets put the number light on the cells.
    auto lights = box(board, "WinLights", {0, 0});
    lights->setAnchors({0, 0}, {0, 0});
    lights->setAnchoredPosition(cellCentre(0) - roulette::winLightPosition(0));
    // The zero lights are given in board coordinates, so the frame's own offset is taken off
    // again; otherwise they would be shifted by it a second time.
    const Vec2 origin = lights->anchoredPosition();
    auto numberLight = image(lights, "NumberLight", "Roulette/win_light", {70, 86});
    auto zeroLight = image(lights, "ZeroLight", "Roulette/win_light", {84, 120});
    zeroLight->node()->setAnchoredPosition(cellCentre(roulette::zeroIndex) - origin);
    auto doubleZeroLight = image(lights, "DoubleZeroLight", "Roulette/win_light", {84, 120});
    doubleZeroLight->node()->setAnchoredPosition(cellCentre(roulette::doubleZeroIndex) - origin);
    for (auto& light : {numberLight, zeroLight, doubleZeroLight}) {
        light->raycastTarget = false;
        // The lights stay active but fully transparent, so showing one is a matter of raising its
        // alpha.
        light->setAlpha(0);
    }
    controller.normalNumberWinLight = numberLight->node();
    controller.allWinLight = {numberLight, zeroLight, doubleZeroLight};

    // The chip layer can be reached by its tag as well as through the controller, so the tag
    // string must be kept if the node is renamed.
    auto chips = gridFrame(table, "MoveTriggerPanel");
    chips->setTag("MoveTriggerPanel");
    controller.MoveTriggerRect = chips;
    auto stacks = gridFrame(table, "ResultAnimatePanel");
    controller.ResultAnimatePanel = stacks;

    auto highlights = board->add<MaskController>();
    highlights->maskUI = maskUI;
    controller.maskController = highlights;
}

void buildHistory(Ref<engine::Node> table) {
    auto frame = image(table, "History", "Roulette/strip", {740, 48});
    frame->raycastTarget = false;
    frame->node()->setAnchoredPosition({gridOrigin.x + gridWidth / 2 + 12, gridOrigin.y + gridHeight + 40});
    auto strip = box(frame->node(), "OldNumberPanel", {701, 40});
    // Pivot and anchor are both on the left edge, so the panel begins 22 inside the frame and
    // extends 701 to the right.
    strip->setPivot({0, 0.5f});
    strip->setAnchors({0, 0.5f}, {0, 0.5f});
    strip->setAnchoredPosition({22, 0});
    auto controller = strip->add<OldNumberController>();
    controller->NumberTextTemplate = rouletteNumberTemplate;
}

// ---- the wheel ----

// A decelerating turn from `from` to `to` degrees over `seconds`, sampled with its slopes.
engine::AnimationCurve slowingTurn(float from, float to, float start, float seconds) {
    std::vector<engine::Keyframe> keys;
    keys.push_back({0, from, 0, 0});
    constexpr int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const float u = float(i) / float(steps);
        const float left = 1 - u;
        // A cubic ease-out: the distance left shrinks with the cube of the time left, and the
        // slope below is its derivative in degrees per second. From -1080 to 0 in 4.5 seconds the
        // turn starts at 720 degrees a second; halfway it is at -135 and has slowed to 180.
        const float value = to + (from - to) * left * left * left;
        const float slope = -3 * (from - to) * left * left / seconds;
        keys.push_back({start + u * seconds, value, slope, slope});
    }
    return engine::AnimationCurve(std::move(keys));
}

// An effect of the wheel panel, started and stopped by the wheel.
Ref<engine::AudioSource> effect(Ref<engine::Node> node, const char* clip, bool loop) {
    auto source = node->add<engine::AudioSource>();
    // Without this the sound would start by itself when the panel appears, before SpinController
    // has checked the player's sound setting.
    source->playOnAwake = false;
    source->loop = loop;
    source->clip = engine::resources(node->world()).clip(clip);
    return source;
}

// Seconds from the start of a spin. The turns and the ball's fall end at 4.5, the ball reports its
// stop at 4.7, and the wheel reports the end at 7.5, which leaves 2.8 seconds to show the result.
constexpr float ballStopSeconds = 4.7f;
constexpr float wheelEndSeconds = 7.5f;
// Distances from the wheel's centre. The face has a radius of 227.5, so the ball first runs just
// outside it at 229, then drops past the numbers at 183 to rest at 118.
constexpr float trackRadius = 229;
constexpr float pocketRadius = 118;
constexpr float numberRadius = 183;
// The wheel's stage: the rim (560 across, 40 above the middle) and the result plate beside it, in a
// block centred on the screen; it keeps this far below the top bar.
constexpr Vec2 wheelStageSize{1030, 640};
constexpr float wheelBarClearance = 4;

// The wheel's animation, built on first use and shared by later builds of the scene. It is the
// same for each spin: the drawn pocket is not part of it, because SpinController turns a node
// inside the animated one.
std::shared_ptr<const engine::AnimatorController> wheelTurn() {
    static auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState spin;
        spin.name = "Spin";
        // The state runs a little past its event, so the event falls inside it: 7.5 / 7.6 is about
        // 0.987 of its length.
        spin.length = wheelEndSeconds + 0.1f;
        // Three full turns that end at angle 0, so the wheel adds nothing to the angle set for the
        // drawn pocket. An end value other than a whole turn would leave a wrong number under the
        // ball. The path is relative to the panel and must match the node names there.
        spin.floats.push_back({.path = "Stage/Wheel",
                               .property = "localEulerAngles.z",
                               .curve = slowingTurn(-1080, 0, 0, 4.5f)});
        spin.floats.push_back({.path = "Stage/Wheel",
                               .property = "localScale.x",
                               .curve = engine::AnimationCurve{{0, 0.85f}, {0.5f, 1}, {7.6f, 1}}});
        spin.floats.push_back({.path = "Stage/Wheel",
                               .property = "localScale.y",
                               .curve = engine::AnimationCurve{{0, 0.85f}, {0.5f, 1}, {7.6f, 1}}});
        spin.events.push_back({.normalizedTime = wheelEndSeconds / spin.length, .name = "TestForResult"});
        made->states.push_back(spin);
        return made;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> ballRoll() {
    static auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState roll;
        roll.name = "Roll";
        roll.length = ballStopSeconds + 0.1f;
        // The empty path is the track node itself. It makes five turns against the wheel's
        // direction and also ends at 0, which brings the ball to the top, where the drawn pocket
        // stops at the same moment.
        roll.floats.push_back(
            {.path = "", .property = "localEulerAngles.z", .curve = slowingTurn(1800, 0, 0, 4.5f)});
        // The ball hangs on the turning track, so its y is its distance from the centre. It keeps
        // to the rim for 2.6 seconds, falls to 148 by 3.6, then settles in smaller steps to 118.
        roll.floats.push_back({.path = "Ball",
                               .property = "anchoredPosition.y",
                               .curve = engine::AnimationCurve{{0, trackRadius},
                                                               {2.6f, trackRadius},
                                                               {3.6f, pocketRadius + 30},
                                                               {3.9f, pocketRadius + 12},
                                                               {4.2f, pocketRadius + 4},
                                                               {4.5f, pocketRadius}}});
        roll.events.push_back({.normalizedTime = ballStopSeconds / roll.length, .name = "ballStopEvent"});
        made->states.push_back(roll);
        return made;
    }();
    return controller;
}

Ref<engine::Node> buildWheelPanel(Ref<engine::Node> canvas) {
    // The dim sheet takes every tap, so nothing under the wheel can be pressed while it turns.
    auto panelNode = backdrop(canvas, "zhuanpan", {.color = {0.02f, 0.05f, 0.03f, 0.78f}}).node;
    // SpinController::Instance looks the panel up by this tag.
    panelNode->setTag("zhuanpan");

    // The wheel and its result plate stand on a stage that keeps clear of the top bar, so on a
    // short screen (20:9) the wheel shrinks rather than cover the table's title.
    auto stage = box(panelNode, "Stage", wheelStageSize);
    auto fit = stage->add<ScaleToFit>();
    fit->margin = {0, tableTopBarHeight + wheelBarClearance};
    auto rim = image(stage, "Rim", "Roulette/rim", {560, 560});
    rim->raycastTarget = false;
    // Raised by 40, the rim's top is at 40 + 280 = 320, exactly half the stage's height. The wheel
    // and the ball track use the same offset, so the three share one centre.
    rim->node()->setAnchoredPosition({0, 40});
    auto wheel = box(stage, "Wheel", {455, 455});
    wheel->setAnchoredPosition({0, 40});
    // Two nested nodes keep two rotations apart: the animation writes the angle of Wheel, and the
    // draw writes the angle of RealSpinView. On a single node the animation would overwrite the
    // drawn pocket.
    auto real = box(wheel, "RealSpinView", {455, 455});
    auto face = image(real, "Face", "Roulette/wheel", {455, 455});
    face->raycastTarget = false;
    // Pocket k lies k × 9.47 degrees clockwise of the ball's resting place at the top.
    const auto& pockets = roulette::pocketNumbers();
    auto labels = box(real, "Pockets", {});
    for (int k = 0; k < roulette::numberCount; ++k) {
        const float degrees = -roulette::pocketTurn(k);
        const float radians = degrees * 3.14159265f / 180.f;
        auto pocket = box(labels, "Pocket" + std::to_string(k), {30, 30});
        // This is the point (0, 183) turned by `degrees`. For k = 1 that is -9.47 degrees, which
        // gives about (30.1, 180.5), slightly right of the top. The label turns by the same angle,
        // so it stands upright once its pocket comes to the top.
        pocket->setAnchoredPosition({-numberRadius * std::sin(radians), numberRadius * std::cos(radians)});
        pocket->setLocalEulerAngles({0, 0, degrees});
        auto label = displayText(pocket, "Number", roulette::numberText(pockets[std::size_t(k)]), {30, 22},
                                 whiteText(19));
        label->raycastTarget = false;
    }

    auto track = box(stage, "BallTrack", {0, 0});
    track->setAnchoredPosition({0, 40});
    auto ballImage = image(track, "Ball", "Roulette/ball", {22, 22});
    ballImage->raycastTarget = false;
    ballImage->node()->setAnchoredPosition({0, trackRadius});
    auto ballAnimator = track->add<engine::Animator>();
    ballAnimator->controller = ballRoll();
    auto ballScript = track->add<BallPanelScript>();
    ballScript->anima = ballAnimator;
    // The animation reports events by name only, so the handler compares the name; it must be
    // spelled as in ballRoll.
    ballAnimator->onEvent.addFor(*ballScript, [ballScript](const std::string& name) {
        if (ballScript && name == "ballStopEvent") ballScript->ballStopEvent();
    });

    auto plate = image(stage, "ResultDisplay", "Roulette/result_plate", {170, 100});
    plate->raycastTarget = false;
    // At 170 wide, the plate ends at 430 + 85 = 515, half the stage's 1030. Moving it outward
    // calls for a wider stage, or ScaleToFit would no longer account for it.
    plate->node()->setAnchoredPosition({430, 40});
    auto number = displayText(plate->node(), "Number", "", {140, 76}, goldText(68));
    number->raycastTarget = false;

    auto animator = panelNode->add<engine::Animator>();
    animator->controller = wheelTurn();
    auto spin = panelNode->add<SpinController>();
    // The component's own panel, so hiding spinView hides the dim sheet and the wheel together.
    spin->spinView = panelNode;
    spin->realSpinView = real;
    spin->resuleText = number;
    spin->rollingSound = effect(track, "sounds/sfx/wheel_spin", true);
    spin->stopSound = effect(plate->node(), "sounds/sfx/wheel_stop", false);
    animator->onEvent.addFor(*spin, [spin](const std::string& name) {
        if (spin && name == "TestForResult") spin->TestForResult();
    });
    // Hidden until a spin. SpinController draws in onEnable, so activating the panel is what
    // starts one.
    panelNode->setActive(false);
    return panelNode;
}

// ---- bars and messages ----

void buildBottomBar(Ref<engine::Node> canvas, GameController& controller) {
    auto bottom = buildTableBottomBar(canvas);

    // The row is seven steps of 84 wide, and a 78-wide button leaves 6 of each step as the gap.
    // The buttons need no further set-up, so the last argument does nothing.
    buildChipRow<BetPanelSetting, BetButton>(bottom,
                                             {.art = "Roulette/chip",
                                              .size = {7 * 84.f, 90},
                                              .at = {20, -4},
                                              .firstX = 3,
                                              .pitch = 84,
                                              .buttonSize = chipButtonSize,
                                              .valueSize = {58, 30},
                                              .valueFont = 26},
                                             [](BetButton&) {});

    // Two lines in one box: the bet is pinned to the top and the win to the bottom. A 70-wide
    // caption and a 150-wide well leave 10 between them in the width of 230.
    auto wells = box(bottom, "Totals", {230, 92});
    place(wells, Align::Center, {70, -2});
    // The table words are shared with the baccarat table.
    auto& language = frame::Language::LanguageService::Instance();
    auto betCaption =
        displayText(wells, "BetCaption", language.GetStringByKey("Bet:", "Bet:"), {70, 30}, goldText(24));
    place(betCaption->node(), Align::TopLeft, {0, -6});
    auto bet = well(wells, "TotalBet", {150, 38});
    place(bet, Align::TopRight, {0, -2});
    auto winCaption =
        displayText(wells, "WinCaption", language.GetStringByKey("WIN", "WIN"), {70, 30}, goldText(24));
    place(winCaption->node(), Align::BottomLeft, {0, 6});
    auto win = well(wells, "TotalWin", {150, 38});
    place(win, Align::BottomRight, {0, 2});
    controller.totalBetText = bet.label;
    controller.totalWinText = win.label;

    // The button handlers are bound to a Ref, so the controller that came in as a plain reference
    // is wrapped first.
    Ref<GameController> table(&controller);
    controller.cleanButtonTitle =
        buildRoundButtons(bottom,
                          {.cleanLabel = "REPEAT",
                           .playName = "Spin",
                           .playLabel = "SPIN",
                           .playCaption = {textFile, "roulette_spin", ""}},
                          bind(table, &GameController::CleanOrRepeat), bind(table, &GameController::spin));
}

} // namespace

// The order of the canvas steps is also the stacking order: bars first, then the messages, then
// the wheel panel over them, and the loading page last. A new element that must be covered during
// a spin has to be added before the wheel.
void buildRouletteScene(engine::World& world) {
    engine::World::BuildScope scope(world);
    auto scene = buildTableSceneFrame(world, "Roulette/felt");
    auto controller = scene.controllerNode->add<GameController>();
    auto exit =
        addTableSwitch<RouletteSwitchController>(scene, progression::rouletteLevelUpTemplate, rouletteRound);
    // The controller gets template names, not nodes. They resolve only if registerRoulette has
    // registered builders under the same constants.
    controller->triggleTemplate = rouletteChipTemplate;
    controller->animateTemplate = rouletteStackChipTemplate;
    controller->winMoneyDisplayTemplate = rouletteWinLabelTemplate;

    auto canvas = scene.canvas;
    auto table = scene.table;
    buildHistory(table);
    buildBoard(table, *controller);

    buildBottomBar(canvas, *controller);
    auto top = buildTableTopBar(canvas, *exit, "ROULETTE", 24);
    localize(top.title, "roulette_title");

    controller->NotBetMessagePanel = buildTableMessage(
        canvas, "NotBetMessagePanel", {textFile, "roulette_no_bet", "Drag a chip onto the table first!"},
        {0.02f, 0.05f, 0.03f, 0.6f}, *controller, &GameController::dismissNode);
    controller->OutOfMoneyMessagePanel =
        buildTableOutOfCoins(canvas, *controller, &GameController::dismissNode);
    // Over everything, the back button included.
    controller->zhuanpan = buildWheelPanel(canvas);

    frame::buildLoadingPage(canvas, frame::loadingHandler::loadType::Home);
}

// Only stores builders under their names; no node is made here. The scene and its templates are
// registered together, so the names the controller holds can be resolved once the table is
// running.
void registerRoulette(engine::World& world) {
    world.registerScene(rouletteScene, buildRouletteScene);
    auto& resources = engine::resources(world);
    resources.registerTemplate(rouletteChipTemplate, buildChip);
    resources.registerTemplate(rouletteStackChipTemplate, buildStackChip);
    resources.registerTemplate(rouletteWinLabelTemplate, buildWinLabel);
    resources.registerTemplate(rouletteNumberTemplate, buildNumberEntry);
}

} // namespace tables
