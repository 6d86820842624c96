#include "classic/scene/slots_new_style_scene.h"

#include "classic/bets/bet_controller.h"
#include "classic/config/symbol_tables.h"
#include "classic/machine/game_handler.h"
#include "classic/machine/slot_machine.h"
#include "classic/machine/slot_machine_jackpot.h"
#include "classic/reels/all_line_wild_object_controller.h"
#include "classic/reels/line.h"
#include "classic/reels/tile.h"
#include "classic/scene/classic_panels.h"
#include "classic/scene/payline_control.h"
#include "classic/scene/reels_fit.h"
#include "classic/scene/setting.h"
#include "classic/scene/side_panel_fit.h"
#include "classic/scene/slot3x5_game_view_controller.h"
#include "classic/scene/slot_result_animation_controller.h"
#include "classic/spin/spin_manager.h"
#include "classic/state/button_state_controller.h"
#include "classic/state/slot_state.h"
#include "classic_scenes/appearance/appearance_layouts.h"
#include "classic_scenes/classic_text.h"
#include "classic_scenes/gamble/double_up_handler.h"
#include "classic_scenes/gamble/double_up_panel.h"
#include "classic_scenes/jackpot/all_jackpot_controller.h"
#include "classic_scenes/jackpot/jackpot_layouts.h"
#include "classic_scenes/paytable/paytable_panel.h"
#include "classic_scenes/tips/tips_bars.h"
#include "commerce/outofmoney/out_of_money_layouts.h"
#include "engine/assets/resources.h"
#include "engine/ui/canvas.h"
#include "frame/player_data.h"
#include "frame/profile/machine_bars.h"
#include "frame/sound/background_music.h"
#include "frame/sound/button_sounds.h"
#include "frame/sound/sound_manager.h"
#include "frame/switching/loading_handler.h"
#include "frame/switching/loading_page.h"
#include "frame/switching/scene_fade_in_out.h"
#include "frame/switching/ui_switch_controller.h"
#include "progression/levelup/level_up_layouts.h"
#include "progression/rewards/reward_layouts.h"
#include "progression/tournament/tournament_layouts.h"
#include "toolkit/effects/effects_behind_popups.h"
#include "toolkit/numbers/jump_money_controller.h"
#include "toolkit/numbers/number_text.h"
#include "toolkit/widgets/bar.h"
#include "toolkit/widgets/bar_fit.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/level_badge.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/scale_to_fit.h"
#include "toolkit/widgets/well.h"

#include <fmt/format.h>

namespace classic {

namespace {

using engine::Ref;
using engine::Vec2;
using namespace widgets;

using frame::machineBottomBarHeight;
constexpr Vec2 reelSize{168, 402};
constexpr float reelGap = 6;
constexpr float reelsCentreY = 8;
// The frame stands this far out from the reels on every side.
constexpr Vec2 frameMargin{34, 30};
// The symbol cell the reels copy: the symbol art is drawn 170 units square.
constexpr float cellArt = 170;
constexpr Vec2 maxBetSize{170, 70};
// The tournament's side bar at the screen's left edge, 120 units of its 1920-unit layout, and a gap.
constexpr float tournamentSideBarRoom = 120 * 720.f / 1080.f + 6;

Vec2 reelsSize() {
    return {reelSize.x * float(reelCount) + reelGap * float(reelCount - 1), reelSize.y};
}

// The cell template under "GameSetting": an image 170 units wide with its `Tile`.
void buildGameSetting(engine::World& world) {
    auto node = world.createRoot("GameSetting");
    auto setting = node->add<Setting>();
    auto cell = node->addChild("Icon");
    cell->setSizeDelta({cellArt, cellArt});
    auto image = cell->add<engine::Image>();
    image->raycastTarget = false;
    auto tile = cell->add<Tile>();
    tile->img = image;
    cell->setActive(false);
    setting->iconTemplate = cell;
}

// The overlay that turns a whole reel wild, inactive until a respin policy calls for it.
Ref<engine::Node> buildAllLineWild(Ref<engine::Node> reel, Ref<Line> line) {
    auto& res = engine::resources(reel->world());
    auto overlay = reel->addChild("AllLineWildObject");
    overlay->stretch();
    auto alc = overlay->add<AllLineWildObjectController>();
    auto layer = [&](const char* name, engine::Color tint) {
        auto child = overlay->addChild(name);
        child->stretch();
        auto image = child->add<engine::Image>();
        image->sprite = res.sprite("ui/white");
        image->setColor(tint);
        image->raycastTarget = false;
        return image;
    };
    alc->appearImage = layer("appear", {0.75f, 0.35f, 1, 0.55f});
    alc->appear = alc->appearImage->node();
    alc->display = layer("display", {0.75f, 0.35f, 1, 0.55f})->node();
    alc->disappearImage = layer("disappear", {0.75f, 0.35f, 1, 0.55f});
    alc->disappear = alc->disappearImage->node();
    alc->appearParticle = widgets::image(alc->appear, "particle", "fx/glow", {200, 120})->node();
    alc->disappearParticle = widgets::image(alc->disappear, "particle", "fx/glow", {200, 120})->node();
    overlay->setActive(false);
    line->alc = alc;
    return overlay;
}

// One reel: its backing, a mask, the moving strip (top-centre anchor and pivot, so one pitch of
// travel scrolls exactly one symbol) and its own sound channel.
Ref<engine::Node> buildReel(Ref<engine::Node> reels, int index) {
    auto reel = widgets::box(reels, fmt::format("Line{}", index), reelSize);
    const float left = -reelsSize().x / 2 + reelSize.x / 2;
    reel->setAnchoredPosition({left + float(index) * (reelSize.x + reelGap), 0});
    auto backing = reel->add<engine::Image>();
    backing->raycastTarget = false;
    reel->add<engine::RectMask>();
    auto line = reel->add<Line>();
    line->reelBackground = backing;
    line->lineSound = reel->add<engine::AudioSource>();
    line->lineSound->playOnAwake = false;

    // Lit behind the symbols while a respin holds wilds; the machine's package may bring its own.
    auto special = widgets::image(reel, "SpecialBG", "fx/glow_gold", {});
    special->node()->stretch();
    special->raycastTarget = false;
    special->node()->setActive(false);
    line->SpecialBG = special;

    // Two moving strips: leprechaun's, whose wilds and scatters stand larger than their cells, and
    // every other machine's.
    auto strip = [&](const char* parent) {
        auto holder = reel->addChild(parent);
        holder->stretch();
        auto move = holder->addChild("moveRT");
        move->setAnchors({0.5f, 1}, {0.5f, 1});
        move->setPivot({0.5f, 1});
        move->setSizeDelta(reelSize);
        return move;
    };
    line->moveRTNormal = strip("Normal");
    line->moveRTLepre = strip("Lepre");
    line->allLineWildObject = buildAllLineWild(reel, line);
    // The first reel binds itself in front of its symbols while the held-wild respin rolls it on.
    if (index == 0) {
        auto front = widgets::image(reel, "FrontAnimation", "fx/glow", {});
        front->node()->stretch();
        front->raycastTarget = false;
        front->node()->setActive(false);
        line->AnimationImage = front;
    }
    return reel;
}

void buildReels(Ref<engine::Node> canvas, Ref<slotMachine> machine, Ref<Slot3x5GameViewController> view) {
    auto area = widgets::box(canvas, "SlotArea", reelsSize() + frameMargin * 2.f);
    area->setAnchoredPosition({0, reelsCentreY});
    auto frame = widgets::image(area, "Frame", "frames/machine", area->sizeDelta() + Vec2{24, 24});
    frame->raycastTarget = false;
    auto reels = widgets::box(area, "Reels", reelsSize());
    view->lineParentRT = reels;
    for (int i = 0; i < reelCount; ++i) {
        auto reel = buildReel(reels, i);
        machine->panels.push_back(reel);
        view->lineRTs.push_back(reel);
    }
    // Where the won paylines and their symbols are drawn over the reels.
    auto views = canvas->addChild("SloViewObject");
    views->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    views->setSizeDelta(reelsSize());
    views->setAnchoredPosition({0, reelsCentreY});
    for (const char* name : {"paylinePanel", "paylinesSymbolPanel", "addup_front", "addup_background"}) {
        auto panel = views->addChild(name);
        panel->stretch();
    }
}

void buildTopBar(Ref<engine::Node> canvas, Ref<frame::UISwitchController> switcher) {
    auto profile = frame::PlayerData::Instance();
    auto bar = widgets::image(canvas, "TopBar", "ui/bar/top", {});
    spanWidth(bar->node(), Align::Top, frame::machineTopBarHeight);

    auto back = iconButton(
        bar->node(), "Back", Icon::Home, Tone::Blue,
        [switcher] {
            if (switcher) switcher->switchToScene(frame::UISwitchController::homeScene);
        },
        54);
    place(back, Align::Left, {24, 2});
    back->add<ButtonStateController>();

    auto coins = progression::coinCounter(bar->node(), {280, 40}, profile ? profile->Money() : 0);
    place(coins, Align::Left, {110, 2});
    if (profile) {
        auto label = coins.label;
        profile->updateMoneyUI.addFor(*label, [label](std::int64_t amount) {
            if (label) label->setText(toolkit::groupedDigits(amount));
        });
    }
    frame::buildMachineLevelProgress(bar->node());
    bar->node()->add<widgets::BarFit>();
}

// What a respin shows in place of MAX BET while it runs: one caption per kind of respin.
void buildRespinIndicators(Ref<engine::Node> bar, slotMachine& machine, Vec2 size) {
    auto root = widgets::panel(bar, "SpecialIndicator", size, {.tone = Tone::Red, .deep = true});
    place(root, Align::Right, {-300, -4});
    auto caption = [&](const char* name, const std::string& text) {
        auto label = displayText(root, name, text, size - Vec2{12, 12}, goldText(26));
        label->node()->setActive(false);
        return label->node();
    };
    machine.wildSteakObject = caption("WildStreak", classicText("respin_wild_streak", "WILD STREAK"));
    machine.respinIndicatorObject = caption("Respin", classicText("respin_respin", "RESPIN"));
    machine.wildRespinObject = caption("WildRespin", classicText("respin_wild_respin", "WILD RESPIN"));
    root->setActive(false);
    machine.specialIndicatorObject = root;
}

void buildBottomBar(Ref<engine::Node> canvas, Ref<slotMachine> machine, Ref<BetController> bets) {
    auto bar = widgets::image(canvas, "BottomBar", "ui/bar/bottom", {});
    spanWidth(bar->node(), Align::Bottom, machineBottomBarHeight);
    auto node = bar->node();

    // The bet's buttons keep to the bet's well, so they stay beside it on wide screens, a little
    // apart from it.
    auto minus = iconButton(node, "BetMinus", Icon::Minus, Tone::Purple,
                            bind(bets, &BetController::minusBetPerline), 64);
    place(minus, Align::Center, {-568, -4});
    bets->TotalText = frame::labelledWell(node, "TotalBet", classicText("bar_total_bet", "TOTAL BET").c_str(),
                                          {190, 66}, -400);
    auto plus =
        iconButton(node, "BetPlus", Icon::Plus, Tone::Purple, bind(bets, &BetController::addBetPerline), 64);
    place(plus, Align::Center, {-269, -4});
    machine->winScoreText =
        frame::labelledWell(node, "Win", classicText("bar_win", "WIN").c_str(), {330, 72}, -20);

    auto maxBet = button(node, "MaxBet", Tone::Orange, classicText("bar_max_bet", "MAX BET"),
                         bind(bets, &BetController::betMax), maxBetSize);
    place(maxBet, Align::Right, {-300, -4});
    machine->maxbetObject = maxBet.node;
    buildRespinIndicators(node, *machine, {maxBetSize.x, maxBetSize.y - 4});

    // The spin button reads press, release and hold itself; its four looks are tones of one button.
    auto spinWord = classicText("SPIN", "SPIN");
    auto spin = button(node, "Spin", Tone::Green, spinWord, {}, {250, 92});
    place(spin, Align::Right, {-24, -2});
    auto spinManager = spin->add<SpinManager>();
    spinManager->normalCaption = spinManager->spinCaption = spinWord;
    spinManager->prepareAutoCaption = classicText("spin_auto", "AUTO");
    spinManager->autoCaption = classicText("STOP", "STOP");
    spinManager->spinButton = spin.button;
    spinManager->spinBtnImg = spin.image;
    spinManager->spinBtnText = spin.caption;
    auto& res = engine::resources(node->world());
    auto look = [&res](Tone tone) {
        return std::vector<engine::SpritePtr>{res.sprite(buttonSprite(Shape::Rounded, tone)),
                                              res.sprite(buttonSprite(Shape::Rounded, tone, "pressed"))};
    };
    spinManager->normalSprites = look(Tone::Green);
    spinManager->PrepareAutoSprites = look(Tone::Orange);
    spinManager->AutoSprites = look(Tone::Red);
    spinManager->spinSprites = look(Tone::Blue);

    machine->ButtonNeedChangeColor = {spin.image, minus.image, plus.image, maxBet.image};
    frame::setClickSound(*minus.node, frame::MarivossUIAFX::smaller_bet);
    frame::setClickSound(*plus.node, frame::MarivossUIAFX::bigger_bet);
    frame::setClickSound(*maxBet.node, frame::MarivossUIAFX::max_bet);
    for (auto* control : {&minus, &plus, &maxBet})
        (*control)->add<ButtonStateController>();
    node->add<widgets::BarFit>();
}

// The double-up button at the right edge above the bottom bar: it rests at x -26 and hides at x 210,
// past the edge; the settlement slides it in after a won manual round and the next spin out again.
// It opens the gamble with the round's win as the stake.
void buildDoubleUpButton(Ref<engine::Node> canvas, Ref<slotMachine> machine, Ref<DoubleUpHandler> gamble) {
    auto made = button(canvas, "DoubleUp", Tone::Purple, classicText("double_up_title", "DOUBLE UP"),
                       bind(machine, &slotMachine::showDoubleMoneyUI), {180, 76});
    auto node = made.node;
    node->setAnchors({1, 0}, {1, 0});
    node->setPivot({1, 0.5f});
    node->setAnchoredPosition({210, machineBottomBarHeight + 42});
    node->setActive(false);
    machine->doubleMoneyBtn = node;
    machine->doubleMoneyUI = gamble->node();
    machine->startDoubleUp = [](std::int64_t stake) { DoubleUpHandler::takeStake(stake); };
}

// The machine's music, on the music channel; the view controller gives it the machine's loop.
Ref<engine::AudioSource> buildMusic(Ref<engine::Node> canvas) {
    return frame::buildBackgroundMusic(canvas, "");
}

} // namespace

void buildSlotsNewStyle(engine::World& world) {
    engine::World::BuildScope scope(world);
    auto canvas = frame::buildMachineCanvas(world);
    // Wakes first: every other part reads what it prepares.
    auto view = canvas->add<Slot3x5GameViewController>();
    view->backgroundImg = frame::buildScreenBackground(canvas, "Background");
    view->music = buildMusic(canvas);

    // Start order: jackpots, the way out, the controller, the hub, then the bets.
    buildJackpotRegistry(world);
    auto switcher = canvas->add<frame::UISwitchController>();
    switcher->levelupPanel = progression::classicLevelUpTemplate;
    auto machine = world.createRoot("slotMachine")->add<slotMachine>();
    auto stopSound = machine->add<engine::AudioSource>();
    stopSound->playOnAwake = false;
    if (auto sounds = frame::SoundManager::Instance())
        stopSound->clip = sounds->clipForGeneralAudio(frame::SoundManager::Reel_Stop);
    machine->stop = stopSound;
    auto jackpot = machine->add<SlotMachineJackpot>();
    auto music = machine->add<engine::AudioSource>();
    music->playOnAwake = false;
    music->loop = true;
    machine->freeSpinMusic = music;
    auto handler = world.createRoot("Player")->add<GameHandler>();
    auto bets = world.createRoot("betManager")->add<BetController>();
    buildGameSetting(world);
    world.createRoot("PaylineController")->add<PaylineControl>()->Slot = machine;
    auto popup = world.createRoot("winAnimationController")->add<SlotResultAnimationController>();
    popup->bgm = popup->add<engine::AudioSource>();
    popup->bgm->playOnAwake = false;
    world.createRoot("JumpMoneyController")->add<toolkit::JumpMoneyController>();

    buildReels(canvas, machine, view);
    buildSceneDecorations(canvas, canvas->find("SlotArea"));
    buildTipsBars(canvas);
    // Over the top tips bar, which shares its place: free spins show their count and total.
    buildFreeSpinInfo(canvas, *machine);
    buildTopBar(canvas, switcher);
    buildBottomBar(canvas, machine, bets);
    auto fitReels = canvas->find("SlotArea")->add<ReelsFit>();
    fitReels->reels = view->lineParentRT;
    fitReels->frame = canvas->find("SlotArea/Frame");
    fitReels->overReels = canvas->find("SloViewObject");
    fitReels->topBar = canvas->find("TopBar");
    fitReels->bottomBar = canvas->find("BottomBar");
    fitReels->sideRoom = tournamentSideBarRoom;
    buildMachineJackpotParts(canvas, jackpot);
    auto outOfMoney = commerce::buildOutOfMoneyPanel(canvas).panel;
    if (auto spin = canvas->getInChildren<SpinManager>(true)) spin->OutOfMoneyPanel = outOfMoney;
    buildFreeSpinStartPanel(canvas, *handler);
    buildPaytablePanel(canvas);
    // The tournament panel is laid out for a 1920 x 1080 canvas.
    auto tournamentLayer = widgets::box(canvas, "TournamentLayer", {1920, 1080});
    tournamentLayer->setLocalScale(720.f / 1080.f);
    machine->tournamentController = progression::placeTournament(tournamentLayer);
    auto fit = tournamentLayer->add<SidePanelFit>();
    fit->reels = view->lineParentRT;
    if (auto tournament = machine->tournamentController) fit->panels = tournament->node();
    fit->frame = canvas->find("SlotArea/Frame");
    fit->rightControls = {canvas->find("Paytable")};
    buildDoubleUpButton(canvas, machine, buildDoubleUpPanel(canvas));
    frame::buildSceneFade(canvas);
    frame::buildLoadingPage(canvas, frame::loadingHandler::loadType::Home);
    // The won paylines and the scenery's sparkles draw above the whole canvas: whatever covers the
    // reels (the win board, the paytable, the gamble, an offer) puts them out while it is up.
    canvas->add<toolkit::EffectsBehindPopups>()->beneath = {canvas->find("SlotArea"),
                                                            canvas->find("SloViewObject")};
}

void registerSlotsNewStyle(engine::World& world) {
    registerClassicTemplates(world);
    world.registerScene(classicSceneName, buildSlotsNewStyle);
}

} // namespace classic
