/*
 * Builds the whole multiplier wheel screen in code and opens it for a win. buildMultiplierWheel
 * lays out the wheel, the column of choices and two hidden panels, and hands each part the board
 * needs to a WinMulitipilerBoard on the root, to which the buttons report. showMultiplierWheel
 * instantiates that screen from its template, then gives the board the win, the reward level and
 * the continuation. The template must be registered first for this builder to supply it.
 */
#include "commerce/wheel/multiplier_wheel_layout.h"

#include "commerce/wheel/bubble_scale.h"
#include "commerce/wheel/win_mulitipiler_board.h"
#include "engine/assets/resources.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/graphic.h"
#include "frame/popups/popup_view.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/well.h"

namespace commerce {

namespace {

using engine::Ref;
using engine::Vec2;
using widgets::Align;

// Measured from their centres, the wheel reaches x = -230 + 270 = 40 and the 460-wide column
// begins at 330 - 230 = 100, so 60 units stay free between them. Change one of these values and
// the gap changes with it.
constexpr float wheelSize = 540;
constexpr Vec2 wheelCentre{-230, -14};
constexpr float columnX = 330;
constexpr Vec2 panelSize{640, 420};

Ref<engine::AudioSource> sound(Ref<engine::Node> node, const char* clip, bool loop = false) {
    auto source = node->add<engine::AudioSource>();
    // Building the screen must stay silent; the board receives the sources and decides when each
    // one plays.
    source->playOnAwake = false;
    source->loop = loop;
    source->clip = engine::resources(node->world()).clip(clip);
    return source;
}

// The spin's easing: a quick start, a long glide and a soft stop on the segment.
engine::AnimationCurve spinCurve() {
    // Each key is time, value, slope in and slope out. At 55% of the time 90% of the turn is done,
    // so the last tenth takes the remaining 45%, and the final slope of 0 brings the wheel to rest
    // without a jerk.
    return engine::AnimationCurve{{0, 0, 0, 2.6f}, {0.55f, 0.9f, 0.55f, 0.55f}, {1, 1, 0, 0}};
}

// A panel over the wheel that pops in each time it is shown and pops away before it hides.
struct BubblePanel {
    Ref<engine::Node> node;
    Ref<bubbleScale> bubble;
    frame::PopupViewParts view;
};

// The bubble sits on the holder, so the dim sheet and the frame scale as one. The holder is left
// inactive: activating it is what starts the pop-in, which takes 0.05 s of delay and 0.5 s of
// growth.
BubblePanel bubblePanel(Ref<engine::Node> root, std::string name, std::string title) {
    auto holder = widgets::backdrop(root, std::move(name), {.color = {0, 0, 0, 0.35f}}).node;
    auto view =
        frame::popupView(holder, "Frame", std::move(title), panelSize, {.ribbon = widgets::Tone::Purple});
    auto bubble = holder->add<bubbleScale>();
    // Without this the pop-in would run only at the panel's first start and not at each showing.
    bubble->scaleWhenEnable = true;
    bubble->delay = 0.05f;
    holder->setActive(false);
    return {holder, bubble, view};
}

} // namespace

Ref<engine::Node> buildMultiplierWheel(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto& res = engine::resources(parent->world());
    auto root = widgets::backdrop(parent, "WinMulitipilerBoard", {.color = {0.05f, 0.01f, 0.1f, 0.78f}}).node;
    auto board = root->add<WinMulitipilerBoard>();
    board->lowSpinSprite = "commerce/wheel/face_low";
    board->highSpinSprite = "commerce/wheel/face_high";
    board->captionSprites = {"icons/coin", "commerce/wheel/icon"};
    board->winMultipilerAppearSound = sound(root, "sounds/sfx/wheel_appear");
    // The spinning sound is the one that loops, as a spin outlasts no fixed clip length; it plays
    // until it is stopped.
    board->wheelSpinning = sound(root, "sounds/sfx/wheel_spin", true);
    board->wheelEnd = sound(root, "sounds/sfx/wheel_stop");

    // The wheel, its glow, the pointer at the top and the hub that spins it.
    auto stand = widgets::box(root, "Stand", {wheelSize, wheelSize});
    stand->setAnchoredPosition(wheelCentre);
    auto glow = widgets::glow(stand, "Glow", {wheelSize * 1.35f, wheelSize * 1.35f}, {1, 0.8f, 0.3f, 0.5f});
    glow->sprite = res.sprite("fx/rays");
    // One turn in 40 s is 9 degrees a second. The end angle equals the start angle, so the rounds
    // join without a jump, and linear easing keeps the speed even across the join.
    engine::tween::rotate(glow->node(), {0, 0, -360}, 40.f, engine::RotateMode::FastBeyond360)
        .ease(engine::Ease::Linear)
        .loops(-1);
    // Starts with the same picture as lowSpinSprite. The board gets both the image, whose sprite
    // can be swapped, and its node, which can be turned.
    auto face = widgets::image(stand, "Zhuanpan", "commerce/wheel/face_low", {wheelSize, wheelSize});
    board->spinImage = face;
    board->zhuanpan = face->node();
    board->hiddenTween = {face->node(), spinCurve()};
    // The pointer and the hub are children of the stand, not of the face, so they keep still while
    // the face turns.
    auto pointer = widgets::image(stand, "Pointer", "commerce/wheel/pointer", {70, 96});
    widgets::place(pointer->node(), Align::Top, {0, 34});
    auto hub = widgets::image(stand, "Hub", "commerce/wheel/hub", {130, 130});
    auto hubButton = hub->node()->add<engine::Button>();
    hubButton->targetGraphic = hub;
    // The hub and the SPIN button both call TrySpin, so a change there affects two controls.
    hubButton->onClick.add(widgets::bind(board, &WinMulitipilerBoard::TrySpin));

    // The win and the two choices.
    auto column = widgets::box(root, "Column", {460, 560});
    column->setAnchoredPosition({columnX, 0});
    auto title =
        widgets::displayText(column, "Title", "MULTIPLY\nYOUR WIN!", {440, 150}, widgets::goldText(60));
    widgets::place(title->node(), Align::Top, {0, -10});
    auto winWell = widgets::well(column, "Win", {400, 86}, "0", widgets::Shape::Pill);
    winWell.node->setAnchoredPosition({0, 40});
    board->coinDisplayTextView = winWell.label;
    auto spin =
        widgets::button(column, "Spin", widgets::Tone::Green, "SPIN",
                        widgets::bind(board, &WinMulitipilerBoard::TrySpin), {320, 92}, widgets::Shape::Pill);
    spin.node->setAnchoredPosition({0, -90});
    auto skip =
        widgets::button(column, "Skip", widgets::Tone::Orange, "NO, THANKS",
                        widgets::bind(board, &WinMulitipilerBoard::Skip), {280, 70}, widgets::Shape::Pill);
    skip.node->setAnchoredPosition({0, -190});
    board->skipButtonTitle = skip.caption;

    // The free spin an install gets once.
    auto gift = bubblePanel(root, "GiftPanel", "FREE SPIN");
    board->GiftPanel = gift.node;
    board->giftBubbleScale = gift.bubble;
    auto giftText = widgets::displayText(gift.view.content, "Text", "Your first spin is on us!", {560, 70},
                                         widgets::whiteText(40));
    giftText->node()->setAnchoredPosition({0, 70});
    widgets::picture(gift.view.content, "Wheel", "commerce/wheel/icon", 110)
        ->node()
        ->setAnchoredPosition({0, -20});
    auto freeSpin = widgets::button(gift.view.content, "FreeSpin", widgets::Tone::Green, "SPIN FREE",
                                    widgets::bind(board, &WinMulitipilerBoard::clickFreeSpin), {320, 86},
                                    widgets::Shape::Pill);
    widgets::place(freeSpin, Align::Bottom, {0, 18});
    // Here the frame's own close button stays in use and reports to the board, so closing the
    // panel is a choice the board hears about.
    gift.view.close.button->onClick.add(widgets::bind(board, &WinMulitipilerBoard::FreeChanceClickClose));

    // A spin that comes with a coin pack.
    auto iap = bubblePanel(root, "IAPPanel", "GET A SPIN");
    board->IAPPanel = iap.node;
    board->iapBubbleScale = iap.bubble;
    auto iapText = widgets::displayText(iap.view.content, "Text", "Buy coins and spin the wheel again!",
                                        {580, 64}, widgets::whiteText(34));
    iapText->node()->setAnchoredPosition({0, 90});
    // Collects the two captions so they can be given to the board after the loop; index 0 becomes
    // leftBtnText and index 1 rightBtnText.
    std::array<Ref<engine::Text>, 2> captions;
    for (int i = 0; i < 2; ++i) {
        auto buy = widgets::button(
            iap.view.content, i == 0 ? "BuyLeft" : "BuyRight", widgets::Tone::Green, "",
            [board, i] {
                if (board) board->Buy(i);
            },
            {520, 84}, widgets::Shape::Pill);
        // The buttons are stacked at y 4 and -96; at 84 high, that leaves 16 units between them.
        buy.node->setAnchoredPosition({0, 4 - 100 * float(i)});
        captions[std::size_t(i)] = buy.caption;
    }
    board->leftBtnText = captions[0];
    board->rightBtnText = captions[1];
    iap.view.close.button->onClick.add(widgets::bind(board, &WinMulitipilerBoard::clickClose));
    return root;
}

// Returns an empty reference when no board could be made, so callers must test the result before
// using it.
Ref<WinMulitipilerBoard> showMultiplierWheel(Ref<engine::Node> canvas, bool high, int indexAtActions,
                                             Continuation::Function next, std::int64_t win) {
    auto node = engine::resources(canvas->world()).instantiate(multiplierWheelTemplate, canvas);
    auto board = node ? node->get<WinMulitipilerBoard>() : Ref<WinMulitipilerBoard>();
    if (!board) {
        // No wheel to show: the chain cannot stop here.
        if (next) next();
        return board;
    }
    // Sets the root to full size whatever scale it had after being placed under the canvas.
    node->setLocalScale(1);
    board->HighReward(high);
    board->money(win);
    board->indexAtActions = indexAtActions;
    // The continuation is moved into the board last; `next` must not be used after this point.
    board->deliverAction.add(std::move(next));
    return board;
}

// Uses the same constant as showMultiplierWheel, so the name registered and the name looked up
// cannot drift apart.
void registerWheelTemplates(engine::World& world) {
    engine::resources(world).registerTemplate(
        multiplierWheelTemplate, [](Ref<engine::Node> parent) { return buildMultiplierWheel(parent); });
}

} // namespace commerce
