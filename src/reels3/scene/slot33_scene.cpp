/*
 * Builds the node tree that every three-reel machine plays in, and registers that scene with the
 * templates it opens at run time. The builders pass around handles: the machine, view and halo
 * components are created first, then the machine and bar builders fill their lists and fields as
 * the nodes appear. Reel order is the shared key between those lists, so index 0 is the left reel
 * in each of them. Some nodes are found later by path, so their names and parents are part of the
 * contract with the theme code. No theme art is chosen here; theme classes dress the finished tree
 * through the handles and paths it leaves behind.
 */
#include "reels3/scene/slot33_scene.h"

#include "frame/sound/background_music.h"
#include "frame/sound/button_sounds.h"
#include "frame/switching/scene_fade_in_out.h"
#include "reels3/gui_bottom_bar_controller.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/gui_slot_result_handler.h"
#include "reels3/gui_spin_btn_controller.h"
#include "reels3/gui_state_button.h"
#include "reels3/gui_top_bar_controller.h"
#include "reels3/line_halo_mask.h"
#include "reels3/scene/victory_board_layout.h"
#include "reels3/slot_game_view_controller.h"
#include "reels3/slot_line.h"
#include "reels3/slot_scene_manager.h"
#include "reels3/sprite_array_image_replacement.h"

#include "engine/assets/resources.h"
#include "engine/ui/canvas.h"
#include "frame/language_service.h"
#include "frame/paytable/paytable_page.h"
#include "frame/player_data.h"
#include "frame/profile/machine_bars.h"
#include "frame/sound/sound_clips.h"
#include "frame/switching/loading_page.h"
#include "progression/rewards/reward_layouts.h"
#include "toolkit/animation/material_property_animation.h"
#include "toolkit/layout/canvas_script.h"
#include "toolkit/numbers/jump_money_controller.h"
#include "toolkit/timers/gui_count_down.h"
#include "toolkit/widgets/bar.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/level_badge.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/scale_to_fit.h"
#include "toolkit/widgets/well.h"

#include <fmt/format.h>

namespace reels3 {
namespace {

using engine::Ref;
using engine::Vec2;
using namespace widgets;

// The machine is laid out at its art's size and shown a little smaller, so the logo fits above it.
constexpr Vec2 containerSize{980, 423};
constexpr float machineScale = 0.84f;
// Moving or scaling the machine shifts the top of its frame, so this value, machineScale and
// bigHaloSize.y have to change together with machineFrameTop in the header.
constexpr float machineY = -26;
constexpr Vec2 reelFrameSize{288, 423};
constexpr float reelFrameInset = 41;
constexpr Vec2 haloSize{448, 498.1f};
constexpr Vec2 bigHaloSize{1054.9f, 517.9f};
constexpr int reelCount = 3;
// Half the frame's scaled height plus the offset gives its top above the screen centre: 0.84 *
// 517.9 / 2 - 26 = 191.518, within half a unit of the 191.5 in machineFrameTop. The two conditions
// together test the distance in both directions, since each one alone would accept any error of
// the opposite sign.
static_assert(machineY + machineScale * bigHaloSize.y / 2 - machineFrameTop < 0.5f &&
                  machineFrameTop - machineY - machineScale * bigHaloSize.y / 2 < 0.5f,
              "the logo's band ends at the frame's top");

// The machines' music: silent when the scene opens; the machine plays it and it fades in.
constexpr const char* musicClip = "sounds/music/three_reel";
constexpr float musicAppearSeconds = 2;

// The bars' words in the player's language; the classic bar and the reward popup use the same keys.
std::string barText(std::string_view key, std::string_view english) {
    return frame::Language::LanguageService::Instance().GetStringByKey(key, english);
}

// Adds an image that lets taps through, so pictures laid over one another do not block the
// controls. The sprite is left unset for the caller or a later component to fill.
Ref<engine::Image> bareImage(Ref<engine::Node> node) {
    auto image = node->add<engine::Image>();
    image->raycastTarget = false;
    return image;
}

// The cell template: the symbol picture, an overlay the themes switch on, the tile and the pulse
// its win animation runs.
Ref<engine::Node> buildTile(Ref<engine::Node> parent) {
    auto node = parent->addChild("Image");
    auto tile = node->add<SlotTile>();
    tile->baseImage = bareImage(node);
    auto overlay = node->addChild("overlay");
    overlay->stretch();
    tile->additionImage = bareImage(overlay);
    // Switches off the picture and not its node, so a theme shows the overlay by enabling this one
    // component.
    tile->additionImage->setEnabled(false);
    node->add<toolkit::MaterialPropertyAnimation>();
    return node;
}

// Handles shared by the machine builders. All three must be set before buildMachine runs, because
// it and buildReel push into their lists without testing them.
struct MachineParts {
    Ref<GUISlotMachine> machine;
    Ref<SlotGameViewController> view;
    Ref<LineHaloMask> halos;
};

// One reel: a frame (the reel's backing art) whose child 0 is the masked window holding the
// rolling tiles, and the reel's anticipation sound.
Ref<SlotLine> buildReel(Ref<engine::Node> container, int index, MachineParts& parts) {
    auto frame = container->addChild(fmt::format("LineFrame{}", index + 1));
    frame->setSizeDelta(reelFrameSize);
    // The outer frames hold to the container's edges, the middle one to its centre.
    const float x = index == 0 ? 0.f : index == 1 ? 0.5f : 1.f;
    // Using the same x for anchor and pivot sets each frame flush with its reference point. In the
    // 980-wide container the frames cover 0 to 288, 346 to 634 and 692 to 980, which leaves 58
    // units between neighbours.
    frame->setAnchors({x, 0.5f}, {x, 0.5f});
    frame->setPivot({x, 0.5f});
    parts.view->lineFrames.push_back(bareImage(frame));
    parts.view->LineFramesRTs.push_back(frame);

    auto window = frame->addChild("mask");
    window->stretch(6, 6, 6, 6);
    auto backing = bareImage(window);
    // White at zero alpha keeps the window itself invisible, so the frame's art shows through
    // behind the tiles.
    backing->setColor({1, 1, 1, 0});
    parts.view->lineMasks.push_back(backing);
    // The mask sits on the window and not on the frame: tiles rolling past the opening are
    // clipped, while the frame's own art is drawn whole.
    window->add<engine::RectMask>();
    auto reel = window->addChild(fmt::format("line{}", index + 1));
    reel->stretch();
    auto line = reel->add<SlotLine>();
    // This has to be the same key under which registerSlot33 registers buildTile, hence the shared
    // constant.
    line->tileTemplate = tileTemplatePath;
    auto& resources = engine::resources(reel->world());
    // Each reel has its own stop sounds, numbered from 1: index 0 asks for "NEW/reel_stop_01". The
    // zero is part of the text, so the pattern suits reel numbers of one digit.
    line->normalStopClip = resources.clip(frame::bakedSoundFor(fmt::format("NEW/reel_stop_0{}", index + 1)));
    line->scatterStopClip =
        resources.clip(frame::bakedSoundFor(fmt::format("NEW/scatter_stop_0{}", index + 1)));

    auto sound = reel->addChild("anticipation")->add<engine::AudioSource>();
    sound->playOnAwake = false;
    // The sound repeats until it is stopped, so whoever starts it for a reel must also stop it.
    sound->loop = true;
    sound->clip = resources.clip("sounds/sfx/reel_anticipation");
    parts.halos->lineAudio.push_back(sound);
    return line;
}

// Builds the machine in layers from back to front: frame, addon-middle, reels with the payline,
// then halos. Adding a child elsewhere in this order changes what it covers.
void buildMachine(Ref<engine::Node> canvas, MachineParts& parts) {
    // This name and LineContainerAnimationPanel below form the path in animationPanelRootName,
    // where theme animation singletons look for their node. Renaming either one leaves that lookup
    // without a result.
    auto object = canvas->addChild("slotMachineObject");
    object->setSizeDelta(containerSize);
    object->setAnchoredPosition({0, machineY});
    // The scale applies to everything beneath, so sizes inside stay in art units: the 980 by 423
    // container appears at about 823 by 355.
    object->setLocalScale(machineScale);

    auto frame = object->addChild("machineFrame");
    frame->setSizeDelta(bigHaloSize);
    parts.view->slotFrame = bareImage(frame);
    auto middle = object->addChild("addon-middle");
    middle->stretch();

    auto container = object->addChild("LineContainer");
    container->stretch();
    for (int i = 0; i < reelCount; ++i) {
        auto line = buildReel(container, i, parts);
        // Reels are added left to right, in step with the frames, masks and anticipation sounds
        // that buildReel has just pushed.
        parts.machine->AllLines.push_back(line);
    }
    auto overlay = container->addChild("overlay");
    overlay->stretch();
    auto payline = overlay->addChild("payline");
    // 980 - 40 = 940 units, so the line stops 20 units short of the container's edge on each side.
    payline->setSizeDelta({containerSize.x - 40, 6});
    parts.view->paylineImage = bareImage(payline);
    parts.view->paylineImage->sprite = engine::resources(canvas->world()).sprite("ui/white");
    parts.view->paylineImage->setColor({0.95f, 0.1f, 0.12f, 0.7f});
    parts.view->paylineImage->setEnabled(false);

    // Halos over the reels, centre-anchored; the big one over all three.
    auto panel = object->addChild("LineContainerAnimationPanel");
    panel->stretch();
    for (int i = 0; i < reelCount; ++i) {
        auto halo = panel->addChild(fmt::format("line{}", i + 1));
        halo->setSizeDelta(haloSize);
        halo->setAnchoredPosition({(float(i) - 1) * (reelFrameSize.x + 13), 0});
        auto image = bareImage(halo);
        // Halos start transparent but enabled, so raising the alpha is enough to show one.
        image->setAlpha(0);
        parts.halos->lineHalo.push_back(image);
        parts.view->LineHaloRTS.push_back(halo);
    }
    auto big = panel->addChild("bigHalo");
    // Same size as machineFrame and also centred on the machine, so it covers the frame exactly.
    big->setSizeDelta(bigHaloSize);
    parts.halos->bigImage = bareImage(big);
    parts.halos->bigImage->setAlpha(0);
    parts.view->bigHaloRT = big;
    (void)reelFrameInset;
}

void buildTopBar(Ref<engine::Node> canvas, Ref<SlotSceneManager> scene) {
    // Without player data the coin well starts at 0.
    auto profile = frame::PlayerData::Instance();
    auto bar = widgets::image(canvas, "TopBar", "ui/bar/top", {});
    spanWidth(bar->node(), Align::Top, frame::machineTopBarHeight);
    auto node = bar->node();
    auto controller = node->add<GUITopBarController>();

    auto back = iconButton(
        node, "Back", Icon::Home, Tone::Blue,
        [scene] {
            // The click comes long after the build, so the captured handle is tested again before
            // use.
            if (scene) scene->SwitchToScene(SlotSceneManager::homeScene);
        },
        54);
    place(back, Align::Left, {24, 2});
    back->add<GUIStateButton>();

    auto game = box(node, "GameTop", {300, 44});
    place(game, Align::Left, {100, 2});
    auto coins = coinWell(game, "Coins", {300, 42}, profile ? profile->Money() : 0);
    coins.coin->node()->setName("Image");
    auto wave = coins->addChild("WaveParent");
    wave->setSizeDelta({42, 42});
    place(wave, Align::Left, {0, 0});
    controller->moneyDisplayBoard = coins.label;

    // The 15-minute gift: a countdown, then a collect button.
    auto gift = box(node, "FreeCoins", {190, 48});
    place(gift, Align::Center, {0, 2});
    controller->FreeCoins = gift;
    auto timer = well(gift, "Timer", {150, 40}, "15:00", Shape::Pill);
    controller->nogoruJiGan = timer.label;
    // The countdown component lives on the gift node, while the text it belongs with is the timer
    // well's label, handed to the controller separately.
    controller->fifteenMinutesReward = gift->add<toolkit::GUICountDown>();
    auto light = widgets::glow(gift, "lightAROUND", {240, 90});
    light->node()->setActive(false);
    controller->lightAROUND = light->node();
    auto collect = button(gift, "Collect", Tone::Green, barText("reward_collect", "COLLECT"), {}, {170, 46},
                          Shape::Pill);
    // The button is created with an empty handler and gets its action here, through a controller
    // handle that is checked at click time.
    collect.button->onClick.add([controller] {
        if (controller) controller->CollectRewardAndShowFinishAnimation();
    });
    // The timer and the collect button share the gift box, so the button starts hidden and the
    // timer is what shows first.
    collect->setActive(false);
    controller->getFreeCoins = collect.node;

    frame::buildMachineLevelProgress(node);
    auto jackpot = box(node, "Jackpot", {0, 0});
    jackpot->setActive(false);
    controller->jackpotObject = jackpot;
}

// Gives a bar button its state and sprite replacement components, and with shine also a material
// of its own. The controller and the image hold the same material object, so a change made through
// the controller shows on the button; a fresh one per call keeps that change from reaching other
// buttons.
void stateButton(const ButtonParts& parts, bool shine) {
    parts->add<GUIStateButton>();
    parts->add<SpriteArrayImageReplacement>();
    if (!shine) return;
    auto glowing = parts->add<BottomBtnShineController>();
    glowing->BtnMaterial = std::make_shared<engine::Material>("bar button");
    parts.image->material = glowing->BtnMaterial;
}

void buildBottomBar(Ref<engine::Node> canvas, Ref<SlotGameViewController> view) {
    // The bar's picture hangs on the canvas and not on the scaled node below, so it still spans
    // the full width when the controls shrink.
    auto back = widgets::image(canvas, "BottomBarBack", "ui/bar/bottom", {});
    spanWidth(back->node(), Align::Bottom, frame::machineBottomBarHeight);
    // The bar's controls are laid out for 1280 units and shrink whole on narrower screens.
    auto node = canvas->addChild("Buttom");
    node->setAnchors({0.5f, 0}, {0.5f, 0});
    // The pivot at the bottom centre keeps the controls on the screen's lower edge and in the
    // middle when they are scaled down.
    node->setPivot({0.5f, 0});
    node->setSizeDelta({1280, frame::machineBottomBarHeight});
    node->add<ScaleToFit>();
    auto controller = node->add<GUIBottomBarController>();
    auto barRef = widgets::bind(controller, &GUIBottomBarController::DisplayPaytable);

    auto info = iconButton(node, "Paytable", Icon::Info, Tone::Blue, barRef, 64);
    place(info, Align::Left, {30, -4});
    stateButton(info, false);
    auto minus = iconButton(node, "BetMinus", Icon::Minus, Tone::Purple,
                            widgets::bind(controller, &GUIBottomBarController::minusBet), 64);
    place(minus, Align::Left, {128, -4});
    stateButton(minus, false);
    controller->betText =
        frame::labelledWell(node, "TotalBet", barText("bar_total_bet", "TOTAL BET").c_str(), {190, 66}, -330);
    auto plus = iconButton(node, "BetPlus", Icon::Plus, Tone::Purple,
                           widgets::bind(controller, &GUIBottomBarController::addBet), 64);
    place(plus, Align::Left, {418, -4});
    stateButton(plus, false);
    controller->winText = frame::labelledWell(node, "Win", barText("bar_win", "WIN").c_str(), {280, 72}, 10);

    auto maxBet = button(node, "MaxBet", Tone::Orange, barText("bar_max_bet", "MAX BET"),
                         widgets::bind(controller, &GUIBottomBarController::MaxBet), {170, 70});
    place(maxBet, Align::Right, {-300, -4});
    stateButton(maxBet, true);
    frame::setClickSound(*minus.node, frame::MarivossUIAFX::smaller_bet);
    frame::setClickSound(*plus.node, frame::MarivossUIAFX::bigger_bet);
    frame::setClickSound(*maxBet.node, frame::MarivossUIAFX::max_bet);
    // Reads back the component that stateButton added, so it must run after those calls. The queue
    // order is paytable, minus, plus, max bet; the spin button is not in it.
    for (auto* parts : {&info, &minus, &plus, &maxBet})
        view->imagesQueue.push_back((*parts)->get<SpriteArrayImageReplacement>());

    // The spin button: tap to spin or stop, hold for auto spin.
    auto spin = button(node, "Spin", Tone::Green, "SPIN", {}, {250, 92});
    place(spin, Align::Right, {-24, -2});
    // The spin button is built without a click handler because this controller tells a tap from a
    // hold, and it needs the button, caption and image to do so.
    auto spinner = spin->add<GUISpinBtnController>();
    spinner->SPIN_BUTTON = spin.button;
    spinner->SPIN_TITLE = spin.caption;
    spinner->SPIN_BTN_IMAGE = spin.image;
    auto& resources = engine::resources(canvas->world());
    spinner->greenSprite = resources.sprite(buttonSprite(Shape::Rounded, Tone::Green));
    spinner->orangeSprite = resources.sprite(buttonSprite(Shape::Rounded, Tone::Orange));
    // The caption moves up to leave room for the hint beneath it, and a long word shrinks to the
    // button's width (its box stretches over the button, so this is a size, not a size delta).
    spin.caption->node()->setAnchoredPosition({0, 10});
    spin.caption->node()->setSize({210, 64});
    auto hint = displayText(spin.node, "SubTitle", "HOLD FOR AUTO", {200, 22}, whiteText(17));
    place(hint->node(), Align::Bottom, {0, 8});
    spinner->SUB_SPIN_TITLE = hint;
    // The spin button sets up its shine here instead of through stateButton, so it gets neither
    // GUIStateButton nor SpriteArrayImageReplacement.
    auto shine = spin->add<BottomBtnShineController>();
    shine->isMaterialForSpinBtn = true;
    shine->BtnMaterial = std::make_shared<engine::Material>("spin button");
    spin.image->material = shine->BtnMaterial;
}

// "BackgroundMusic": the machine starts it when sound is on, and it follows the sound switch.
Ref<engine::AudioSource> buildMusic(Ref<engine::Node> canvas) {
    auto node = canvas->addChild("BackgroundMusic");
    auto music = node->add<engine::AudioSource>();
    music->clip = engine::resources(canvas->world()).clip(musicClip);
    music->channel = engine::AudioChannel::Music;
    music->loop = true;
    music->playOnAwake = false;
    // Starting at zero gives the fade in its starting point; raising this value would make the
    // music begin with a jump.
    music->volume = 0;
    node->add<frame::DOSoundController>()->musicAppearTime = musicAppearSeconds;
    return music;
}

} // namespace

void buildSlot33(engine::World& world) {
    engine::World::BuildScope scope(world);
    auto canvas = frame::buildMachineCanvas(world);
    // Created first: it opens the machine's package before anything reads the art.
    auto scene = world.createRoot("SlotSceneManager")->add<SlotSceneManager>();
    world.createRoot("SlotResult")->add<GUISlotResultHandler>();
    // Left empty on purpose of lookup: winSymbolAnimationRootName names this root, and a role that
    // cannot find its root logs a message and returns an empty handle.
    world.createRoot("SlotWinSymbolAnimation");
    // The multiplier wheel offer rolls its win through it.
    world.createRoot("JumpMoneyController")->add<toolkit::JumpMoneyController>();

    MachineParts parts;
    parts.machine = world.createRoot(GUISlotMachine::nodeName)->add<GUISlotMachine>();
    parts.view = canvas->add<SlotGameViewController>();
    parts.machine->bgm = buildMusic(canvas);

    parts.view->background = frame::buildScreenBackground(canvas, "background");

    canvas->addChild("Top")->stretch();
    auto halosNode = canvas->addChild("LineHaloMask");
    // Must be set before buildMachine, which pushes reel sounds and halo images into it.
    parts.halos = halosNode->add<LineHaloMask>();
    buildMachine(canvas, parts);
    // Decoration over the machine (its logo above the frame).
    auto decoration = canvas->addChild("slotFrame");
    decoration->stretch();
    // addMachineLogo finds this node as "Canvas/slotFrame/addon-top". Both levels are stretched
    // because the logo's band is anchored from the centre to the top edge: on a canvas 720 units
    // high it gets 360 - 191.5 = 168.5 units, less the top bar's height.
    decoration->addChild("addon-top")->stretch();
    canvas->addChild("Board")->stretch();
    buildTopBar(canvas, scene);
    buildBottomBar(canvas, parts.view);
    progression::placeRewardAnimateLayer(canvas);
    // The fade comes after the bars and the reward layer, and the loading page after the fade, so
    // each can cover what was built before it.
    frame::buildSceneFade(canvas);
    // Leaving the machine fades its music out under the loading page.
    frame::buildLoadingPage(canvas, frame::loadingHandler::loadType::Home).handler->musicToSilence =
        parts.machine->bgm;
}

// Stores builder functions under their keys and builds nothing yet, so it has to run before the
// scene is opened or a template is requested.
void registerSlot33(engine::World& world) {
    world.registerScene(threeReelSceneName, buildSlot33);
    auto& resources = engine::resources(world);
    resources.registerTemplate(tileTemplatePath, buildTile);
    resources.registerTemplate(VictorAnimationController::templatePath, buildVictoryBoard);
    // The page builder returns a set of parts, while a template must yield its root node, so the
    // lambda picks that out.
    resources.registerTemplate(GUIBottomBarController::newPaytableTemplatePath, [](Ref<engine::Node> parent) {
        return frame::buildPaytablePage(parent).node;
    });
    // The older view may come back empty; the lambda then returns an empty node handle instead of
    // calling node() on it.
    resources.registerTemplate(GUIBottomBarController::oldPaytableTemplatePath, [](Ref<engine::Node> parent) {
        auto view = frame::buildSlotPaytableView(parent);
        return view ? view->node() : Ref<engine::Node>();
    });
}

} // namespace reels3
