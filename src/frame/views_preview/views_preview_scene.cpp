/*
 * Builds a scene for looking at the lobby's views without the lobby itself. The ViewsPreview
 * component on the canvas holds the chosen machine type and the views opened last, and the row of
 * buttons calls its methods. Choosing a machine also writes the type to the UISwitchManager, so
 * that lookups of the current machine follow the preview. Each open method destroys its earlier
 * view and builds a new one under the canvas. The sign in the middle and the top bar are built
 * once with the scene.
 */
#include "frame/views_preview/views_preview_scene.h"

#include "engine/ui/canvas.h"
#include "frame/decoration/lobby_decoration.h"
#include "frame/paytable/paytable_page.h"
#include "frame/player_data.h"
#include "frame/popups/gui_view.h"
#include "frame/profile/lobby_top_bar.h"
#include "frame/slot_scene_info.h"
#include "frame/ui_switch_manager.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/cover.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/scale_to_fit.h"

namespace frame {

using engine::Node;
using engine::Ref;
using engine::Vec2;
using widgets::Align;
using widgets::Tone;

namespace {

constexpr int sceneTypes = 21;
// The first three-reel type, not how many there are: type 9 opens the classic paytable and type 10
// the three-reel one.
constexpr int threeReelTypes = 10;
constexpr Vec2 stageSize{1270, 520};
constexpr Vec2 signSize{560, 250};
// The AddCoins button spells this amount out in its own caption, so the two must change together.
constexpr std::int64_t coinGift = 2'400;

// The preview's own state: which machine's pages the buttons open.
class ViewsPreview : public engine::Component {
public:
    Ref<Node> canvas;
    Ref<engine::Text> machineLabel;
    // The views opened last, one field for each kind, kept so that the next press can remove the
    // old one.
    Ref<Node> page;
    Ref<Node> oldView;
    Ref<Node> infoViews;
    int sceneType = 1;

    void choose(int type) {
        // Wraps round at both ends: stepping back from 1 gives 0, and (0 + 20) % 21 + 1 = 21;
        // stepping on from 21 gives 22, and 42 % 21 + 1 = 1. The added 20 keeps the left side of
        // the remainder from going negative for type 0.
        sceneType = (type + sceneTypes - 1) % sceneTypes + 1;
        // Stored before the label is written, since getSceneName is given no type of its own.
        if (auto switcher = UISwitchManager::Instance()) switcher->sceneType = sceneType;
        if (machineLabel) machineLabel->setText(SlotSceneInfo::getSceneName());
    }
    void previous() { choose(sceneType - 1); }
    void next() { choose(sceneType + 1); }

    // The paged view finds its pages when it starts, so each machine gets a fresh page.
    void openPaytable() {
        engine::destroy(page);
        using Machine = NewPaytableViewController::Machine;
        auto parts = buildPaytablePage(
            canvas, {.machine = sceneType < threeReelTypes ? Machine::Classic : Machine::ThreeReel,
                     .packageName = {}});
        page = parts.node;
        GUIView::DisplayExistedView(page, {1, 1, 1}, 0, true, false, true);
    }
    void openOldPaytable() {
        engine::destroy(oldView);
        oldView = buildSlotPaytableView(canvas)->node();
        GUIView::DisplayExistedView(oldView, {1, 1, 1}, 0, true, false, true);
    }
    void openInfo() {
        engine::destroy(infoViews);
        infoViews =
            widgets::backdrop(canvas, "MachineInfo", {.color = widgets::dimColor.withAlpha(0.7f)}).node;
        // The two views stand side by side: this one spans -570 to -10 and the rules 50 to 550,
        // within the 1280 wide canvas.
        widgets::place(buildFeatureView(infoViews, {560, 420})->node(), Align::Center, {-290, 0});
        widgets::place(buildRuleView(infoViews, {500, 420})->node(), Align::Center, {300, 0});
        // The button captures a copy of this reference, not the component's field, so it closes
        // the view it sits on whatever the field refers to by then.
        Ref<Node> views = infoViews;
        auto close = widgets::button(infoViews, "Close", Tone::Red, "OK", [views] { engine::destroy(views); },
                                     {160, 60});
        widgets::place(close, Align::Bottom, {0, 20});
    }
    void addCoins() {
        if (auto profile = PlayerData::Instance()) profile->credit(coinGift, CoinReason::Developer);
    }
    void addExperience() {
        // Adds 30% of LevelupEX per press, so a value of 1000 gives 300 and repeated presses can
        // show a level-up.
        if (auto profile = PlayerData::Instance())
            profile->Experience(profile->Experience() + profile->LevelupEX() * 0.3f);
    }
};

// Looks for the service root by name among the persistent roots, so opening the preview again, or
// from a running game, keeps the manager already there.
void ensureServiceRoot(engine::World& world) {
    for (auto& root : world.persistentScene().roots())
        if (root->name() == serviceRootName) return;
    world.createRoot(serviceRootName)->add<UISwitchManager>();
}

void buildBackdrop(engine::World& world) {
    auto back = world.createRoot("Background");
    auto canvas = back->add<engine::Canvas>();
    canvas->referenceSize = {1280, 720};
    // Draws the lobby picture behind the main canvas.
    canvas->sortingOrder = -1;
    auto picture = widgets::image(back, "Picture", "backgrounds/lobby", {1600, 720});
    picture->raycastTarget = false;
    picture->owner().add<widgets::ScaleToFit>()->cover = true;
    buildHomeBackground(back);
}

// A lit sign in the middle: a lamp chain round a panel, a bulb ring round a cover inside it, and a
// chasing border round the title.
void buildSign(Ref<Node> stage) {
    auto sign = widgets::box(stage, "Sign", signSize);
    widgets::place(sign, Align::Center, {0, 40});
    // 530 by 220, the same size the lamp chain is given at the end; change one without the other
    // and the lamps leave the rim.
    auto panel = widgets::panel(sign, "Panel", signSize - Vec2{30, 30}, {.tone = Tone::Purple, .deep = true});
    auto cover =
        widgets::cover(panel, "Cover", widgets::CoverTone::Blue, "ui/picture/dolphin", "OCEAN WORLD");
    cover->setLocalScale(0.8f);
    widgets::place(cover, Align::Left, {40, 0});
    addTileFlash(cover.node, {1, 1, 0.8f, 1});
    // The ring is a child of the cover, so the 0.8 scale shrinks it too: its 10 units of margin on
    // each side show as 8.
    buildMarqueeRect(cover, "BulbRing", widgets::coverSize + Vec2{20, 20}, 12, 12);
    auto title = widgets::box(panel, "Title", {250, 110});
    widgets::place(title, Align::Right, {-40, 20});
    buildAnimationMarquee(title, "Chaser", {250, 110}, 40);
    widgets::displayText(title, "Text", "JACKPOT", {220, 70}, widgets::goldText(54));
    // The lamps sit on the panel's gold rim.
    buildMarqueeLights(sign, "Lamps", signSize - Vec2{30, 30}, 44);
}

void buildPreview(engine::World& world) {
    engine::World::BuildScope scope(world);
    // Comes first so that choose at the end finds a switcher to store the type in.
    ensureServiceRoot(world);
    buildBackdrop(world);
    // The name matters: createUI looks up "Canvas" to place its pages.
    auto canvas = world.createRoot("Canvas");
    canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
    auto main = canvas->addChild("mainUI");
    main->stretch();
    // Sits on the canvas, not on mainUI, so the views it opens become later siblings of mainUI and
    // cover the sign and the controls.
    auto preview = canvas->add<ViewsPreview>();
    preview->canvas = canvas;

    auto stage = widgets::box(main, "Stage", stageSize);
    stage->add<widgets::ScaleToFit>()->margin = {10, 10};
    widgets::place(stage, Align::Bottom, {0, 20});
    buildSign(stage);

    auto row = widgets::box(stage, "Controls", {stageSize.x, 80});
    widgets::place(row, Align::Bottom, {0, 0});
    // Adds one button to the row and binds it to a ViewsPreview method; x is the button's centre
    // measured from the middle of the row, which reaches 635 to each side.
    auto add = [&](const char* name, Tone tone, const char* caption, void (ViewsPreview::*action)(), float x,
                   float width = 170) {
        widgets::place(widgets::button(row, name, tone, caption, widgets::bind(preview, action), {width, 60}),
                       Align::Center, {x, 0});
    };
    add("Previous", Tone::Blue, "<", &ViewsPreview::previous, -520, 60);
    auto label = widgets::well(row, "Machine", {220, 54});
    widgets::place(label, Align::Center, {-360, 0});
    preview->machineLabel = label.label;
    add("Next", Tone::Blue, ">", &ViewsPreview::next, -200, 60);
    add("Paytable", Tone::Green, "PAYTABLE", &ViewsPreview::openPaytable, -60);
    add("OldPaytable", Tone::Purple, "CLASSIC VIEW", &ViewsPreview::openOldPaytable, 130, 190);
    // Spans 225 to 395 and touches both neighbours, so a wider button here means moving the
    // others.
    add("Info", Tone::Orange, "RULES", &ViewsPreview::openInfo, 310);
    add("AddCoins", Tone::Gold, "+2,400", &ViewsPreview::addCoins, 450, 110);
    add("AddExperience", Tone::Blue, "+EXP", &ViewsPreview::addExperience, 570, 110);

    buildLobbyTopBar(main);
    // Runs after machineLabel is set, because choose skips the text while there is no label.
    preview->choose(1);
}

} // namespace

void registerLobbyViews(engine::World& world) {
    world.registerScene(viewsPreviewScene, buildPreview);
}

} // namespace frame
