/*
 * Builds the baccarat table in code: the scene, the templates for chips, cards and the result
 * banner, and the views that open over the table. registerBaccarat ties the scene builder and the
 * three templates to their names. buildBaccaratScene makes the controller early and hands it the
 * card areas, texts, lights and views as they are created, while the deal, clean and roads buttons
 * call back into it. The preview and the road view share one RoadPaper, so the paper comes before
 * the view. Later children are drawn over earlier ones, which makes the building order the layer
 * order too.
 */
#include "tables/baccarat/baccarat_scene.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/animator.h"
#include "engine/scene/physics.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/canvas.h"
#include "frame/player_data.h"
#include "frame/startup/loading_scene.h"
#include "frame/switching/loading_page.h"
#include "frame/switching/ui_switch_controller.h"
#include "progression/levelup/level_up_layouts.h"
#include "tables/baccarat/baccarat_switch_scene_controller.h"
#include "tables/baccarat/bjl_bet_button.h"
#include "tables/baccarat/bjl_bet_panel_setting.h"
#include "tables/baccarat/bjl_game_controller.h"
#include "tables/baccarat/bjl_move_trigger.h"
#include "tables/baccarat/card_aera.h"
#include "tables/baccarat/card_image.h"
#include "tables/baccarat/deck.h"
#include "tables/baccarat/road_paper.h"
#include "tables/baccarat/road_paper_ui.h"
#include "tables/baccarat/select_colleder.h"
#include "tables/common/table_layout.h"
#include "tables/common/table_round.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/scale_to_fit.h"
#include "toolkit/widgets/well.h"

#include <array>
#include <memory>
#include <string>

namespace tables {

using engine::Ref;
using engine::Vec2;
using namespace widgets;

namespace {

constexpr const char* textFile = "baccarat";
constexpr float bottomBarHeight = tableBottomBarHeight;
constexpr Vec2 chipSize{84, 84};
// The chip's collider is small, so that it lies in one area at a time.
constexpr float chipColliderRadius = 10;
constexpr Vec2 cardSize{100, 140};

const engine::Color playerBlue{0.45f, 0.72f, 1, 1};
const engine::Color bankerRed{1, 0.42f, 0.4f, 1};
const engine::Color tieGreen{0.5f, 1, 0.55f, 1};
const engine::Color pairPurple{0.9f, 0.6f, 1, 1};

// Makes a label take its text from the table's text file, keeping the English one it was made with.
void localize(const Ref<engine::Text>& label, std::string key) {
    // The call is qualified because a plain `localize` would find this two-argument helper first
    // and stop there.
    tables::localize(label, textFile, std::move(key));
}

Ref<engine::Text> localizedText(Ref<engine::Node> parent, std::string name, std::string key,
                                std::string english, Vec2 size, const DisplayStyle& style) {
    auto label = displayText(parent, std::move(name), std::move(english), size, style);
    localize(label, std::move(key));
    // Labels lie on top of what they name, so they are taken out of hit testing; otherwise a label
    // could catch a press meant for the area below it.
    label->raycastTarget = false;
    return label;
}

// ---- templates ----

Ref<engine::Node> buildChip(Ref<engine::Node> parent) {
    // The flash is drawn at 84 * 1.5 = 126 units, wider than the chip, while the collider stays at
    // a radius of 10. What the chip looks like and where it counts as lying are therefore set
    // apart.
    return buildTableChip<BJLMoveTrigger>(parent, {.size = chipSize,
                                                   .face = "Baccarat/chip/0",
                                                   .faceSize = chipSize,
                                                   .flashSize = chipSize * 1.5f,
                                                   .valueSize = {70, 34},
                                                   .valueFont = 30,
                                                   .colliderRadius = chipColliderRadius});
}

std::shared_ptr<const engine::AnimatorController> cardFlip() {
    // Made on the first call and shared by the cards built afterwards; a change to the controller
    // at run time would show on all of them.
    static auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState flip;
        flip.name = "Flip";
        flip.length = 0.4f;
        // The width shrinks to 0 at 0.2 s and grows back by 0.4 s, which looks like a card turning
        // about its upright axis.
        flip.floats.push_back({.path = "",
                               .property = "localScale.x",
                               .curve = engine::AnimationCurve{{0, 1}, {0.2f, 0}, {0.4f, 1}}});
        // Half of the 0.4 s length is 0.2 s, the moment the width is 0, so the change of picture
        // cannot be seen. If the curve or the length changes, this point must move with it.
        flip.events.push_back({.normalizedTime = 0.5f, .name = "Faceup"});
        made->states.push_back(flip);
        return made;
    }();
    return controller;
}

Ref<engine::Node> buildCard(Ref<engine::Node> parent) {
    auto node = box(parent, "Card", cardSize);
    auto picture = node->add<engine::Image>();
    // The card starts with its back up; the picture changes when the "Faceup" event reaches
    // CardImage.
    picture->sprite = sprite(node, CardImage::backPath);
    picture->raycastTarget = false;
    // Out of the shoe the card lies turned; the drop turns it straight.
    node->setLocalEulerAngles({0, 0, -90});
    auto image = node->add<CardImage>();
    auto animator = node->add<engine::Animator>();
    animator->controller = cardFlip();
    // Kept off so that the flip does not play as soon as the card exists; it has to be enabled
    // when the card is to turn.
    animator->setEnabled(false);
    // The handler is registered with the image as its owner and checks its reference before use.
    // The name must match the event set in cardFlip, or the card would turn and still show its
    // back.
    animator->onEvent.addFor(*image, [image](const std::string& name) {
        if (image && name == "Faceup") image->setFaceup();
    });
    return node;
}

std::shared_ptr<const engine::AnimatorController> bannerFlight() {
    static auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState fly;
        fly.name = "Show";
        fly.length = 1.5f;
        // The banner grows from 0.3 to 1.1 of its size in 0.25 s, settles at 1 by 0.4 s and holds
        // there to the end. Width and height have equal keys, so it keeps its proportions; a
        // change to one curve belongs in the other too.
        fly.floats.push_back(
            {.path = "",
             .property = "localScale.x",
             .curve = engine::AnimationCurve{{0, 0.3f}, {0.25f, 1.1f}, {0.4f, 1}, {1.5f, 1}}});
        fly.floats.push_back(
            {.path = "",
             .property = "localScale.y",
             .curve = engine::AnimationCurve{{0, 0.3f}, {0.25f, 1.1f}, {0.4f, 1}, {1.5f, 1}}});
        // Rises from 20 to 40 while the banner grows, then drifts on to 70 over the remaining 1.1
        // s.
        fly.floats.push_back({.path = "",
                              .property = "anchoredPosition.y",
                              .curve = engine::AnimationCurve{{0, 20}, {0.4f, 40}, {1.5f, 70}}});
        made->states.push_back(fly);
        return made;
    }();
    return controller;
}

Ref<engine::Node> buildResultBanner(Ref<engine::Node> parent) {
    auto node = box(parent, "ResultBanner", {520, 110});
    auto ribbon = image(node, "Ribbon", "ui/popup/ribbon_gold", {520, 96});
    ribbon->raycastTarget = false;
    // Built empty, since one template serves all results and the words are known only when a round
    // ends.
    auto label = displayText(node, "Text", "", {440, 64}, goldText(54));
    label->raycastTarget = false;
    place(label->node(), Align::Center, {0, 6});
    auto animator = node->add<engine::Animator>();
    animator->controller = bannerFlight();
    // Off until the banner is shown, as with the card's flip.
    animator->setEnabled(false);
    return node;
}

// ---- scene parts ----

struct AreaLook {
    // Counts from 1, not from 0: buildAreas stores the area's light at index number - 1 and gives
    // the number itself to the SelectColleder.
    int number;
    const char* name;
    const char* art;
    const char* key;
    const char* english;
    // Text for the label alone; buildAreas draws it and takes no payout from it.
    const char* pays;
    engine::Color tint;
    Vec2 at;
    Vec2 size;
};

// Five areas in a row along the arc, with gaps between them so that a chip lies in one at a time.
const std::array<AreaLook, area::count> areas{{
    {area::playerPair,
     "PlayerPair",
     "Baccarat/area/pair",
     "baccarat_player_pair",
     "P. PAIR",
     "11:1",
     pairPurple,
     {-470, -60},
     {180, 136}},
    {area::player,
     "Player",
     "Baccarat/area/player",
     "Player",
     "Player",
     "1:1",
     playerBlue,
     {-232, -84},
     {260, 140}},
    {area::tie, "Tie", "Baccarat/area/tie", "Tie", "Tie", "8:1", tieGreen, {0, -92}, {176, 140}},
    {area::banker,
     "Banker",
     "Baccarat/area/banker",
     "Banker",
     "Banker",
     "0.95:1",
     bankerRed,
     {232, -84},
     {260, 140}},
    {area::bankerPair,
     "BankerPair",
     "Baccarat/area/pair",
     "baccarat_banker_pair",
     "B. PAIR",
     "11:1",
     pairPurple,
     {470, -60},
     {180, 136}},
}};

void buildAreas(Ref<engine::Node> table, BJLGameController& controller) {
    auto row = box(table, "Areas", {});
    row->stretch();
    for (const auto& look : areas) {
        auto frame = image(row, look.name, look.art, look.size);
        frame->node()->setAnchoredPosition(look.at);
        auto light = image(frame->node(), "Light", "Baccarat/area/light", look.size + Vec2{34, 34});
        light->setColor(look.tint);
        light->raycastTarget = false;
        // Starts hidden; the tween below swings its alpha to 0.55 and back in steps of 0.5 s
        // without end, so the light needs no new tween when it is shown.
        light->node()->setActive(false);
        engine::tween::to(
            light->node(), [light] { return light->alpha(); }, [light](float a) { light->setAlpha(a); },
            0.55f, 0.5f)
            .yoyoForever();
        // Slots follow the area number and not the order of `areas`, so the rows of that table may
        // be moved without lighting the wrong area.
        controller.ResultHighlightMasks[std::size_t(look.number - 1)] = light->node();

        // The name along the top and the odds along the bottom leave the middle free for chips.
        auto title = localizedText(frame->node(), "Title", look.key, look.english,
                                   {look.size.x - 30, look.size.y * 0.28f}, tintedText(look.tint));
        place(title->node(), Align::Top, {0, -2});
        auto pays = displayText(frame->node(), "Pays", look.pays, {look.size.x - 40, 24}, whiteText(22));
        pays->raycastTarget = false;
        place(pays->node(), Align::Bottom, {0, 6});

        // The collider is 4 units smaller than the picture on each side. Player ends at x = -102
        // and Tie begins at -88, a gap of 14 that becomes 22 between the colliders, just more than
        // the chip's 20 across. Wider areas or a larger chip radius would let one chip touch two
        // areas.
        auto collider = frame->node()->add<engine::BoxCollider>();
        collider->size = look.size - Vec2{8, 8};
        frame->node()->add<SelectColleder>()->SelectAera = look.number;
    }
}

// Builds one side's place for cards: slot picture, title, score badge and a stretched "Cards"
// node. The returned CardAera holds the badge and its text, which is how the score can be filled
// in later.
Ref<CardAera> buildCardArea(Ref<engine::Node> table, const char* name, const char* key, const char* english,
                            engine::Color tint, const char* discArt, Vec2 at) {
    auto node = box(table, name, {260, 150});
    node->setAnchoredPosition(at);
    image(node, "Slot", "Baccarat/card_slot", {260, 150})->raycastTarget = false;
    auto title = localizedText(node, "Title", key, english, {220, 40}, tintedText(tint, 34));
    place(title->node(), Align::Top, {0, 46});

    auto badge = box(node, "Score", {64, 64});
    place(badge, Align::Bottom, {0, -50});
    auto disc = image(badge, "Disc", discArt, {64, 64});
    disc->raycastTarget = false;
    auto score = displayText(badge, "Value", "0", {48, 44}, whiteText(38));
    score->raycastTarget = false;
    // Hidden at first, so the "0" the score is made with is not shown before there are cards to
    // count.
    badge->setActive(false);

    auto cards = box(node, "Cards", {});
    cards->stretch();
    auto areaComponent = node->add<CardAera>();
    areaComponent->scoreText = score;
    areaComponent->scoreBadge = badge;
    return areaComponent;
}

// A chip button shows a glow behind it while it is the selected one.
void ringChipButton(BJLBetButton& button) {
    auto ring = glow(button.node(), "Highlight", chipSize * 1.55f, {1, 0.9f, 0.4f, 1});
    // Moved to the front of the child list to be drawn first. At 84 * 1.55, about 130 units, it is
    // wider than the chip and would otherwise cover the face and the value.
    ring->node()->setAsFirstSibling();
    ring->node()->setActive(false);
    button.highlight = ring->node();
}

void buildBottomBar(Ref<engine::Node> canvas, BJLGameController& controller) {
    auto bottom = buildTableBottomBar(canvas);

    // Six steps of 92 give the row its width of 552, and a chip of 84 leaves 8 units between
    // neighbours. ringChipButton is passed along to give a button its glow.
    buildChipRow<BJLBetPanelSetting, BJLBetButton>(bottom,
                                                   {.art = "Baccarat/chip",
                                                    .size = {6 * 92.f, 96},
                                                    .at = {24, 0},
                                                    .firstX = 4,
                                                    .pitch = 92,
                                                    .buttonSize = chipSize,
                                                    .valueSize = {64, 32},
                                                    .valueFont = 28},
                                                   ringChipButton);

    // Two wells of 40 in a height of 92 leave 12 units between the bet and the win.
    auto wells = box(bottom, "Totals", {220, 92});
    place(wells, Align::Center, {30, 0});
    auto bet = well(wells, "TotalBet", {220, 40});
    place(bet, Align::Top, {0, 0});
    auto win = well(wells, "TotalWin", {220, 40});
    place(win, Align::Bottom, {0, 0});
    controller.totalBetText = bet.label;
    controller.totalWinText = win.label;

    // The buttons outlive this function's parameters, so they are bound to a Ref of the controller
    // and not to the plain reference.
    Ref<BJLGameController> table(&controller);
    controller.cleanButtonTitle = buildRoundButtons(bottom,
                                                    {.cleanLabel = "CLEAN",
                                                     .playName = "Deal",
                                                     .playLabel = "DEAL",
                                                     .playCaption = {textFile, "baccarat_deal", ""}},
                                                    bind(table, &BJLGameController::CleanOrRepeat),
                                                    bind(table, &BJLGameController::TryToPlayGame));
}

void buildTopBar(Ref<engine::Node> canvas, BaccaratSwitchSceneController& exit,
                 BJLGameController& controller) {
    const auto parts = buildTableTopBar(canvas, exit, "BACCARAT", 190);
    localize(parts.title, "baccarat_title");
    const auto& top = parts.bar;
    Ref<BJLGameController> table(&controller);
    auto roads =
        button(top, "Roads", Tone::Purple, "ROADS", bind(table, &BJLGameController::ShowRoadView), {150, 50});
    place(roads, Align::Right, {-20, 2});
    localize(roads.caption, "baccarat_roads");
}

// The table's messages lie over a violet dim.
Ref<engine::Node> buildMessage(Ref<engine::Node> canvas, std::string name, const TableMessageText& text,
                               BJLGameController& controller) {
    // The dismiss handler is the controller's own, so closing a message goes through DismissView
    // and not through the message node.
    return buildTableMessage(canvas, std::move(name), text, {0.05f, 0.02f, 0.1f, 0.6f}, controller,
                             &BJLGameController::DismissView);
}

// The warning before a large bet, which nothing shows: back to the bets (OK), or play at once.
Ref<engine::Node> buildWarning(Ref<engine::Node> canvas, BJLGameController& controller) {
    auto view = buildMessage(canvas, "WarningView",
                             {textFile, "baccarat_warning", "Your bet is larger than usual. Play anyway?"},
                             controller);
    // The frame and its close button are found by the names buildTableMessage gave them. The frame
    // is used unchecked, so that name must stay; a missing "Close" is merely passed over.
    auto frame = view->find("Frame");
    if (auto back = frame->find("Close")) place(back, Align::Bottom, {-100, 24});
    Ref<BJLGameController> table(&controller);
    // The message comes with one button in the middle. That one has moved to -100, and this one,
    // 180 wide around 100, covers 10 to 190, so the two stay apart.
    auto play = button(frame, "ContinueAnyway", Tone::Orange, "PLAY",
                       bind(table, &BJLGameController::ContinueAnyway), {180, 66});
    place(play, Align::Bottom, {100, 24});
    localize(play.caption, "baccarat_play_anyway");
    return view;
}

// A board of the road view: paper that clips its cells, with a content node the cells hang from.
Ref<engine::Node> roadBoard(Ref<engine::Node> parent, std::string name, std::string_view art, Vec2 size,
                            Vec2 topLeft) {
    auto board = image(parent, std::move(name), art, size);
    board->raycastTarget = false;
    auto node = board->node();
    // Anchor and pivot both sit in the top left corner, so `topLeft` counts from the frame's
    // corner and a negative y leads downwards.
    node->setAnchors({0, 1}, {0, 1});
    node->setPivot({0, 1});
    node->setAnchoredPosition(topLeft);
    node->add<engine::RectMask>();
    auto content = node->addChild("Cells");
    content->stretch();
    // Returns the inner node and not the board: cells added to it lie under the mask and are cut
    // off at the paper's edge.
    return content;
}

Ref<engine::Node> buildRoadView(Ref<engine::Node> canvas, RoadPaper& paper) {
    auto view = backdrop(canvas, "RoadView", {.color = {0.05f, 0.02f, 0.1f, 0.7f}}).node;
    auto frame = panel(view, "Frame", {1180, 540}, {.tone = Tone::Purple, .deep = true});
    auto title =
        localizedText(frame, "Title", "baccarat_roads_title", "SCORE ROADS", {420, 50}, goldText(42));
    place(title->node(), Align::Top, {0, -10});

    auto ui = view->add<RoadPaperUI>();
    // View and paper refer to each other: the view reads its data here, and `paper.UI` is set
    // below once the boards and sprites are in place.
    ui->DataModel = Ref<RoadPaper>(&paper);
    // Bead road on the left: six rows of 45.3, ten columns shown.
    ui->ZhuLu = roadBoard(frame, "BeadRoad", "Baccarat/road/grid_bead", {462, 278}, {24, -70});
    // Big road on the right: six rows of 32.9.
    ui->DaLu = roadBoard(frame, "BigRoad", "Baccarat/road/grid_big", {666, 204}, {496, -70});
    // The three derived roads below it, three rows of 30.6 each.
    ui->DaYanZai = roadBoard(frame, "BigEyeRoad", "Baccarat/road/grid_derived_wide", {666, 96}, {496, -282});
    // The two narrow boards line up with the wide one above: the first runs from 496 to 828, the
    // second from 830 to 1162, which is also 496 + 666. Downwards, 282 + 96 + 8 gives their top at
    // 386.
    ui->XiaoLu = roadBoard(frame, "SmallRoad", "Baccarat/road/grid_derived", {332, 96}, {496, -386});
    ui->XiaoQiangLu = roadBoard(frame, "CockroachRoad", "Baccarat/road/grid_derived", {332, 96}, {830, -386});
    // The file name is the index, so bead pictures 0 to 11 must all exist and keep their order.
    for (int i = 0; i < 12; ++i)
        ui->recordImage[std::size_t(i)] = sprite(view, "Baccarat/road/bead/" + std::to_string(i));
    // The position in this list matters: banker is first and player second.
    ui->daluImages = {sprite(view, "Baccarat/road/banker"), sprite(view, "Baccarat/road/player")};

    auto counts = displayText(frame, "Counts", "", {440, 44}, whiteText(30));
    counts->raycastTarget = false;
    place(counts->node(), Align::TopLeft, {34, -386});
    ui->RecordText = counts;
    paper.UI = ui;

    Ref<RoadPaperUI> close(ui);
    auto shut = iconButton(
        frame, "Close", Icon::Close, Tone::Red,
        [close] {
            if (close) close->DismissSelf();
        },
        56);
    place(shut, Align::TopRight, {10, 10});
    // Closed from the start, after all its parts are made; the roads button opens it through the
    // controller.
    view->setActive(false);
    return view;
}

} // namespace

void buildBaccaratScene(engine::World& world) {
    // Stays in force until the function returns, so the whole scene is put together inside it.
    engine::World::BuildScope scope(world);
    auto scene = buildTableSceneFrame(world, "Baccarat/felt");
    auto controllerNode = scene.controllerNode;
    controllerNode->add<Deck>();
    auto controller = controllerNode->add<BJLGameController>();
    auto exit = addTableSwitch<BaccaratSwitchSceneController>(scene, progression::baccaratLevelUpTemplate,
                                                              baccaratRound);
    // These are the names registerBaccarat registers the builders under; the controller gets names
    // and not nodes because chips, cards and banners are made during play.
    controller->triggleTemplate = baccaratChipTemplate;
    controller->cardTemplate = baccaratCardTemplate;
    controller->ResultDisplayTemplate = baccaratResultTemplate;

    auto canvas = scene.canvas;
    auto table = scene.table;
    // The table spans 1280 units from pair to pair and shoe, and fits between the bars in height: a
    // narrower screen (4:3) draws it smaller rather than cutting its edges.
    table->setSizeDelta({1280, 560});
    table->add<ScaleToFit>();
    // The shoe stands at the table's upper right, low enough to keep clear of the top bar on a
    // short screen (20:9), where the table is not drawn smaller.
    auto shoeImage = image(table, "Shoe", "Baccarat/shoe", {150, 120});
    shoeImage->raycastTarget = false;
    shoeImage->node()->setAnchoredPosition({556, 190});

    // The two card areas mirror each other at -300 and 300. Each is 260 wide, so their inner edges
    // lie at -170 and 170.
    controller->PlayerCardsAera =
        buildCardArea(table, "PlayerCards", "Player", "Player", playerBlue, "Baccarat/chip/0", {-300, 132});
    controller->BankerCardsAera =
        buildCardArea(table, "BankerCards", "Banker", "Banker", bankerRed, "Baccarat/chip/1", {300, 132});

    // At 300 wide the text covers -150 to 150 and leaves 20 units to the card area on either side.
    auto result = displayText(table, "ResultText", "", {300, 60}, goldText(46));
    result->raycastTarget = false;
    result->node()->setAnchoredPosition({0, 150});
    controller->ResultText = result;

    // Built before the chip layer so that chips are drawn over the areas.
    buildAreas(table, *controller);

    // The chip layer lies over the areas and is centred on the screen, so a chip's anchored position
    // is its local point.
    auto chips = box(table, "Chips", {1280, 720});
    controller->canvasRect = chips;

    // The bead-road preview on the table, in the lower left corner above the chips, in the room
    // under the player's pair; on a short screen (20:9) that room is lower, and the preview smaller.
    constexpr Vec2 paperSize{270, 116};
    constexpr float paperMargin = 8;
    const auto& pair = areas.front();
    // The pair's lower edge, from the table's middle: -60 - 136 / 2 = -128.
    const float pairBottom = pair.at.y - pair.size.y / 2;
    auto paperRoom = canvas->addChild("RoadPaperRoom");
    // The room is tied to the lower half of the canvas, so its height follows the screen.
    paperRoom->setAnchors({0, 0}, {0, 0.5f});
    paperRoom->setPivot({0, 0});
    paperRoom->setAnchoredPosition({paperMargin, bottomBarHeight + paperMargin / 2});
    // With stretched anchors this height is added to half the canvas height. The bar and margin
    // taken off again make up for the raised lower edge, so the top ends at 128 + 8 = 136 below
    // the middle, just under the pair.
    paperRoom->setSizeDelta(
        {paperSize.x + paperMargin, pairBottom - paperMargin - (bottomBarHeight + paperMargin / 2)});
    auto paperNode = paperRoom->addChild("RoadPaper");
    paperNode->setAnchors({0, 0}, {0, 0});
    // The pivot in the lower left corner keeps the paper in that corner when ScaleToFit draws it
    // smaller.
    paperNode->setPivot({0, 0});
    paperNode->setSizeDelta(paperSize);
    paperNode->setAnchoredPosition({0, 0});
    paperNode->add<ScaleToFit>();
    auto preview = image(paperNode, "Paper", "Baccarat/road/grid_preview", paperSize);
    preview->raycastTarget = false;
    // Cells that run past the small paper are cut off here, as on the boards of the road view.
    preview->node()->add<engine::RectMask>();
    auto previewCells = preview->node()->addChild("Cells");
    previewCells->stretch();
    auto paper = paperNode->add<RoadPaper>();
    paper->RecordPreview = previewCells;

    buildBottomBar(canvas, *controller);
    buildTopBar(canvas, *exit, *controller);

    // The views come after the table and both bars, so an open one covers them; the loading page
    // is added last and lies over everything.
    controller->RoadView = buildRoadView(canvas, *paper);
    controller->NotBetYetView =
        buildMessage(canvas, "NotBetYetView",
                     {textFile, "baccarat_no_bet", "Place a chip on the table first!"}, *controller);
    controller->OutOfMoneyView = buildTableOutOfCoins(canvas, *controller, &BJLGameController::DismissView);
    controller->WarningView = buildWarning(canvas, *controller);

    frame::buildLoadingPage(canvas, frame::loadingHandler::loadType::Home);
}

// Has to run before the scene is opened or a chip, card or banner is made, since all of them are
// looked up by the names given here.
void registerBaccarat(engine::World& world) {
    world.registerScene(baccaratScene, buildBaccaratScene);
    auto& resources = engine::resources(world);
    resources.registerTemplate(baccaratChipTemplate, buildChip);
    resources.registerTemplate(baccaratCardTemplate, buildCard);
    resources.registerTemplate(baccaratResultTemplate, buildResultBanner);
}

} // namespace tables
