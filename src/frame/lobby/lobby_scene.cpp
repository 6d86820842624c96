/*
 * Builds the lobby scene and registers it under its name. buildHomePage makes the canvas and its
 * layers: the background, the main UI with the machine strip and the bars, then the pages and
 * overlays that lie over them. The machine list is read here for the strip, while the carousel
 * reads the same resource for itself, so a button and a card agree by list position. A machine
 * button carries a SlotEnterController that decides what a tap does, and one SlotGuide shared by
 * the machine buttons opens the carousel.
 */
#include "frame/lobby/lobby_scene.h"

#include "classic_scenes/jackpot/all_jackpot_controller.h"
#include "classic_scenes/jackpot/slot_button_manager.h"
#include "commerce/store/lobby_store_buttons.h"
#include "commerce/videos/free_coin_buttons.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "frame/decoration/lobby_decoration.h"
#include "frame/downloads/scene_asset_downloader.h"
#include "frame/home_page_view_controller.h"
#include "frame/language_service.h"
#include "frame/language_text.h"
#include "frame/lobby/lobby_parts.h"
#include "frame/lobby/machine_entry.h"
#include "frame/lobby/slot_enter_controller.h"
#include "frame/lobby/strip_fit.h"
#include "frame/player_data.h"
#include "frame/profile/lobby_top_bar.h"
#include "frame/settings/settings_page.h"
#include "frame/sound/background_music.h"
#include "frame/sound/button_sounds.h"
#include "frame/sound/sound_manager.h"
#include "frame/switching/loading_page.h"
#include "frame/ui_switch_manager.h"
#include "progression/lobby/daily_layouts.h"
#include "progression/rewards/reward_layouts.h"
#include "toolkit/animation/gui_rotate_seqence_animation.h"
#include "toolkit/animation/transform_animation.h"
#include "toolkit/animation/zoom_in_zoom_out.h"
#include "toolkit/widgets/bar.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/click_sound.h"
#include "toolkit/widgets/cover.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/level_badge.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/scale_to_fit.h"
#include "toolkit/widgets/well.h"

namespace frame {

namespace {

using engine::Ref;
using engine::Vec2;
using namespace widgets;

// The strip's area stops this far below the top edge, which leaves the room for the profile bar.
constexpr float topBarHeight = 64;
// The warm light a pressed machine button flashes with.
constexpr engine::Color tileFlashColor{1, 0.93f, 0.7f, 1};
// Used on four sides: before the first and after the last column in the strip's width, and above
// and below the rows in its height.
constexpr float stripMargin = 18;
// Kept free above and below the covers, so the rows never touch the bar or the screen's edge.
constexpr float stripBreathingRoom = 40;
// x is the gap between columns, y the gap between the rows.
constexpr Vec2 coverSpacing{20, 34};
constexpr float titleHeight = 46;
// The height, the column count and the slot arithmetic follow this value, but next() places a
// cover half a step above or below the middle, which fits two rows and no other number.
constexpr int rows = 2;
// The table games sit among the first machines, where a new player sees them.
constexpr int rouletteColumnSlot = 2;
// A column and not a slot: times the two rows it is slot 10, the upper cover of the sixth column.
// Roulette's 2 gives slot 4, the upper cover of the third.
constexpr int baccaratColumnSlot = 5;
constexpr float raysTurnSeconds = 120;
constexpr float gearRestSeconds = 5;
constexpr float downloadBeatScale = 1.12f;

// The block the machine buttons fill: two rows of covers with room for the download marks.
float stripHeight() {
    // With two rows this is 2 * coverSize.y + 34 + 36 + 40, the covers' height plus 110.
    return rows * coverSize.y + (rows - 1) * coverSpacing.y + 2 * stripMargin + stripBreathingRoom;
}

// The rays are made after the picture, so they glow over it, and they turn 360 degrees in 120
// seconds, three degrees a second.
void buildBackground(Ref<engine::Node> canvas) {
    auto back = widgets::image(canvas, "Background", "backgrounds/lobby", {1600, 720});
    back->raycastTarget = false;
    back->node()->add<ScaleToFit>()->cover = true;
    auto rays = glow(canvas, "Rays", {1100, 1100}, {0.8f, 0.55f, 1, 0.16f});
    rays->sprite = engine::resources(canvas->world()).sprite("fx/rays");
    rays->node()->setAnchoredPosition({0, -10});
    auto turn = rays->node()->add<toolkit::TransformAnimation>();
    turn->type = toolkit::TransformAnimation::Type::rotate;
    turn->targetValue = {0, 0, 360};
    turn->duration = raysTurnSeconds;
    turn->loops = -1;
}

// The profile bar, with the settings button at its right end.
// Returns the sale button, when a sale window is open.
Ref<engine::Node> buildTopBar(Ref<engine::Node> mainUI, Ref<engine::Node> settingsPage) {
    // The settings button and the store buttons hang on the bar's gameTop node, so the bar has to
    // exist first.
    auto bar = buildLobbyTopBar(mainUI);
    auto settings = iconButton(bar.gameTop, "Settings", Icon::Gear, Tone::Blue, {}, 54);
    place(settings, Align::Right, {-24, 2});
    // Now and then the gear gives a turn.
    auto gear = settings.icon->node()->add<toolkit::GUIRotateSeqenceAnimation>();
    // A single step: one full turn in 1.2 seconds that starts and ends softly.
    gear->allSequence = {
        {.rotateValue = {0, 0, -360}, .duration = 1.2f, .rotateMode = 1, .ease = engine::Ease::InOutQuad}};
    gear->isLoop = true;
    gear->interval = gearRestSeconds;
    gear->loops = -1;
    // The same rest goes before the first turn, so the gear does not spin the moment the lobby
    // appears.
    gear->delay = gearRestSeconds;
    settings.button->onClick.add([settingsPage] {
        // The switch manager is looked up at the press and not kept from building time; without
        // one the press does nothing.
        if (auto switcher = UISwitchManager::Instance()) switcher->ShowUI(settingsPage);
    });
    return commerce::buildLobbyStoreButtons(bar.gameTop, mainUI).sale;
}

// One machine's or table's button: its own cover, its name in gold, and, as it needs them, the lock
// with the level that opens it and the download mark.
struct MachineButton {
    // The cover's root node, onto which buildMachineButton hangs the lock, the jackpot bar and the
    // download mark.
    Ref<engine::Node> node;
    Ref<engine::Button> button;
};

// Makes what machine and table buttons share: the cover that takes the press, the click sound, the
// flash and the title. The click handler is left to the caller, since a table, a built-in machine
// and a machine with a package react differently.
MachineButton coverButton(Ref<engine::Node> parent, std::string name, std::string_view coverPath,
                          std::string title) {
    auto background = widgets::image(parent, std::move(name), coverPath, coverSize);
    auto button = background->node()->add<engine::Button>();
    button->targetGraphic = background;
    button->look.pressedScale = 0.96f;
    setClickSound(*background->node(), MarivossUIAFX::slot_click);
    addTileFlash(background->node(), tileFlashColor);
    // The title box is 12 narrower than the cover, six on either side, so a long name keeps off
    // the rim.
    auto label = box(background->node(), "Title", {coverSize.x - 12, titleHeight});
    place(label, Align::Bottom, {0, 10});
    auto text = label->add<engine::Text>();
    text->setText(std::move(title));
    applyDisplayStyle(*text, goldText(31), titleHeight);
    return {background->node(), button};
}

// Builds the lock whatever the player's level is; SlotEnterController::onStart hides it when the
// level is reached. The caption is written from enter.aviliableLevel, so that field must be set
// before this call.
void addLock(Ref<engine::Node> cover, std::string_view coverPath, SlotEnterController& enter) {
    // The shade is the cover's own art darkened, so it keeps the rounded rim.
    auto shade = widgets::image(cover, "Lock", coverPath, coverSize);
    shade->setColor({0.1f, 0.03f, 0.16f, 0.6f});
    auto lock = shade->node();
    shade->raycastTarget = false;
    auto padlock = picture(lock, "Padlock", "icons/lock", 84);
    padlock->node()->setAnchoredPosition({0, 22});
    // The number is put into the translated pattern; with the fallback text, level 20 gives "LEVEL
    // 20".
    const auto caption = Language::LanguageService::formatOne(
        Language::LanguageService::Instance().GetStringByKey("lobby_level", "LEVEL {0}"),
        std::to_string(enter.aviliableLevel));
    auto level = displayText(lock, "Level", caption, {coverSize.x - 30, 38}, whiteText(30));
    level->owner().setAnchoredPosition({0, -38});
    // A locked cover must still take the tap, as that tap opens the view naming the level to
    // reach, so no graphic of the lock may catch it.
    for (auto& graphic : lock->getAllInChildren<engine::Graphic>(true))
        graphic->raycastTarget = false;
    enter.levelImage = lock;
}

// Joins one list entry to its button. Both tap handlers lead to tryEnterSlot; a machine with a
// package goes through the download check first.
void buildMachineButton(Ref<engine::Node> grid, const SlotIntroduceEntity& entity, int position,
                        Ref<SlotGuide> guide) {
    auto made = coverButton(grid, "Machine" + std::to_string(position + 1), entity.imagePath,
                            machineTitle(entity.slotID));
    auto enter = made.node->add<SlotEnterController>();
    enter->sg = guide;
    enter->aviliableLevel = entity.enableLevel;
    // Counts from 1, and OpenGuideForSlot takes the 1 off again: the entry at position 4 is
    // "Machine5" with target 5 and opens carousel index 4.
    enter->targetSlot = position + 1;
    addLock(made.node, entity.imagePath, *enter);
    // The slotID is also the name the jackpot is kept under, so it goes in unchanged and not in
    // the capitals of the title.
    if (entity.haveJackpot) classic::addMachineJackpotBar(made.node, entity.slotID, entity.BannerStyle);
    if (entity.assetOnServer) {
        enter->downloadAssetName = entity.downloadAssetName;
        // Built whether or not the package is already on the device; the controller's onStart
        // hides the mark when it is.
        auto mark = buildDownloadProgress(made.node);
        place(mark, Align::Top, {0, -4});
        // The mark beats gently, inviting the download.
        auto beat = mark->add<toolkit::ZoomInZoomOut>();
        beat->rt = mark;
        beat->outVec = {downloadBeatScale, downloadBeatScale, 1};
        // The mark lies on the cover, and a tap on it has to reach the button to start the
        // download.
        for (auto& graphic : mark->getAllInChildren<engine::Graphic>(true))
            graphic->raycastTarget = false;
        enter->downloadIndicator = mark->get<DownloadProgress>();
        made.button->onClick.add(widgets::bind(enter, &SlotEnterController::tryEnterResourcesOnlineSlot));
    } else {
        made.button->onClick.add(widgets::bind(enter, &SlotEnterController::tryEnterSlot));
    }
}

// The first strings dress the button, while game is the id handed to the switch manager at the
// press. No SlotEnterController is added, so a table has neither a level lock nor a download.
void buildTableButton(Ref<engine::Node> grid, const char* name, const char* cover, const char* title,
                      const char* key, const char* game) {
    auto made = coverButton(grid, name, cover, title);
    auto text = made.node->find("Title")->add<Language::LanguageText>();
    text->File = "lobby";
    text->Key = key;
    // The handler keeps its own string, so it does not depend on the caller's pointer staying
    // valid.
    made.button->onClick.add([game = std::string(game)] {
        if (auto switcher = UISwitchManager::Instance()) switcher->ShowSubSelectPanelForGame(game);
    });
}

// The machine and table buttons in two rows that scroll sideways, read column by column.
void buildMachineStrip(Ref<engine::Node> mainUI, const std::vector<SlotIntroduceEntity>& entities,
                       Ref<SlotGuide> guide) {
    auto area = box(mainUI, "Machines", {});
    // The insets keep the strip between the bottom bar and the top bar.
    area->stretch(0, progression::bottomBarHeight, 0, topBarHeight);
    auto fit = box(area, "Fit", {1280, stripHeight()});
    // The box, StripFit and the content below take the same stripHeight(); change one alone and
    // the rows no longer fill the box they are scaled with.
    fit->add<StripFit>()->designHeight = stripHeight();
    auto view = fit->add<engine::ScrollView>();
    view->vertical = false;
    fit->add<engine::RectMask>();
    auto catcher = fit->add<engine::Image>();
    // Fully transparent, it gives the view a surface in the gaps between covers too, so a drag can
    // begin there.
    catcher->setColor({0, 0, 0, 0});

    // The two table buttons are counted in with the machines, so the width has room for them.
    const int count = int(entities.size()) + 2;
    // Rounds up, so an odd last cover gets its own column: 19 machines and 2 tables are 21
    // buttons, (21 + 1) / 2 = 11 columns.
    const int columns = (count + rows - 1) / rows;
    // For 11 columns that is 11 covers, 10 gaps of 20 and a margin of 18 at both ends.
    const float width = float(columns) * coverSize.x + float(columns - 1) * coverSpacing.x + 2 * stripMargin;
    auto content = box(fit, "Content", {width, stripHeight()});
    // Tied to the left edge, with the pivot there too, so position 0 shows the first column and
    // the extra width runs off to the right.
    content->setAnchors({0, 0.5f}, {0, 0.5f});
    content->setPivot({0, 0.5f});
    content->setAnchoredPosition({0, 0});
    view->content = content;

    int slot = 0;
    // Hands out places column by column, upper row first, and moves on by one with each call. Slot
    // 5 is column 2, row 1: the lower cover of the third column.
    auto next = [&] {
        const int column = slot / rows;
        const int row = slot % rows;
        ++slot;
        return Vec2{stripMargin + coverSize.x / 2 + float(column) * (coverSize.x + coverSpacing.x),
                    (row == 0 ? 1 : -1) * (coverSize.y + coverSpacing.y) / 2};
    };
    // Moves the child added last, so it has to follow directly on the call that built the button.
    auto placeLast = [&](Vec2 at) { content->children().back()->setAnchoredPosition(at); };
    // position counts machines and slot counts places, and they part once a table is put in:
    // positions 0 to 3 take slots 0 to 3, roulette takes slot 4, and position 4 lands on slot 5.
    for (int position = 0; position < int(entities.size()); ++position) {
        if (slot == rouletteColumnSlot * rows) {
            const auto at = next();
            buildTableButton(content, "Roulette", "ui/cover/machine/roulette", "ROULETTE", "lobby_roulette",
                             "roulette");
            placeLast(at);
        }
        // Slot 10 comes up before the machine at position 9, as roulette has already used one
        // place.
        if (slot == baccaratColumnSlot * rows) {
            const auto at = next();
            buildTableButton(content, "Baccarat", "ui/cover/machine/baccarat", "BACCARAT", "lobby_baccarat",
                             "bacarrat");
            placeLast(at);
        }
        const auto at = next();
        buildMachineButton(content, entities[std::size_t(position)], position, guide);
        placeLast(at);
    }
    // The places from next() count x from the content's left edge and y from its middle, so the
    // buttons need these anchors to land there.
    for (auto& child : content->children())
        child->setAnchors({0, 0.5f}, {0, 0.5f});
}

Ref<engine::AudioSource> buildMusic(Ref<engine::Node> canvas) {
    return buildBackgroundMusic(canvas, "sounds/music/lobby");
}

} // namespace

// Parts are built before whatever refers to them: the carousel before the guide, the guide before
// the strip, the settings page before the gear that opens it, and the music before the loading
// page that silences it.
void buildHomePage(engine::World& world) {
    engine::World::BuildScope scope(world);
    auto canvas = world.createRoot("Canvas");
    canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
    auto home = canvas->add<HomePageViewController>();
    buildBackground(canvas);
    buildHomeBackground(canvas);
    auto mainUI = canvas->addChild("mainUI");
    mainUI->stretch();

    auto text = engine::resources(world).text(slotIntroducePath);
    // Without the list the lobby still comes up, with no machines on the strip.
    const auto entities = text ? readSlotIntroduce(*text) : std::vector<SlotIntroduceEntity>{};

    auto carousel = buildIntroducePage(mainUI, canvas);
    carousel->hpvc = home;
    auto guide = mainUI->add<SlotGuide>();
    guide->vc = carousel;
    // go is the page's node, which gets shown; vc is the script on that same node, which is told
    // the index first.
    guide->go = engine::Ref<engine::Node>(&carousel->owner());
    buildMachineStrip(mainUI, entities, guide);

    auto settings = buildSettingsPage(canvas);
    auto saleButton = buildTopBar(mainUI, settings.node);
    // Moved to the front of the strip and the bar, as the pages lie over them.
    guide->go->setAsLastSibling();
    // The table-room picker comes from the table games when they are part of the game.
    auto& resources = engine::resources(world);
    // Either way a node named "SubselectPanel" ends up under mainUI, stretched and hidden.
    auto rooms = resources.hasTemplate(roomPickerTemplate) ? resources.instantiate(roomPickerTemplate, mainUI)
                                                           : mainUI->addChild("SubselectPanel");
    rooms->setName("SubselectPanel");
    rooms->stretch();
    rooms->setActive(false);
    buildLevelNotEnoughView(mainUI);
    // The settings page is a child of the canvas beside mainUI, so this lifts it over the pages
    // inside mainUI. Layers added to the canvas further down come after it and lie over it in
    // turn.
    settings.node->setAsLastSibling();

    classic::buildJackpotRegistry(world);
    auto music = buildMusic(canvas);
    // The bottom bar made here carries the free-coin buttons, and the sale button comes from
    // buildTopBar, so this call has to stand between the two.
    auto daily = progression::placeLobbyDaily(canvas, mainUI, saleButton);
    commerce::placeLobbyFreeCoinButtons(daily.bottomBar);
    progression::placeRewardAnimateLayer(canvas);
    // Entering a machine fades the lobby's music out under the loading page.
    buildLoadingPage(canvas, loadingHandler::loadType::Slot).handler->musicToSilence = music;
}

const std::vector<std::string>& lobbyPictures() {
    // Built on the first call and then kept, so the returned reference stays valid.
    static const std::vector<std::string> pictures{
        "ui/white", "ui/panel/purple", "ui/button/rounded/green", "ui/button/square/red",
        "ui/button/pill/green", "ui/popup/frame", "ui/bar/top", "ui/well/pill", "ui/lobby/arrow_left",
        "ui/cover/machine/oceanworld", "ui/cover/machine/topcash", "home/homepage/1", "home/task/goals_1",
        "frame/decoration/bulb_pink", "frame/profile/exp_border_bright", "roulette/chip/0",
        "progression/red_dot", "progression/wheel/board", "progression/curtain/left",
        "progression/curtain/right", "commerce/video/clapper", "celebrations/coin_spin(1)",
        // the hidden settings page's sound switch and the hidden loading page's lights
        "游戏界面/soundon", "ui/loading/lights_on"};
    return pictures;
}

// Hands over the builder and the picture list without building anything; buildHomePage is run
// later, through the registration.
void registerHomePage(engine::World& world) {
    world.registerScene(homePageScene, buildHomePage);
    engine::resources(world).setScenePictures(homePageScene, lobbyPictures());
}

} // namespace frame
