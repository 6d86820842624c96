/*
 * Registers a scene whose builder creates a canvas and hands it to one function per region, then
 * to buildSound(). The regions share the bar heights, so the cover area ends where the bars begin.
 * Background and light are added before the covers and bars and lie behind them. Cover taps lead
 * to openMachinePopup(), which builds a fresh popup on the canvas; the sound step points the kit's
 * click hook at an audio source in this scene.
 */
#include "toolkit/widgets/gallery.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "toolkit/widgets/bar.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/click_sound.h"
#include "toolkit/widgets/cover.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/level_badge.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/popup.h"
#include "toolkit/widgets/scale_to_fit.h"
#include "toolkit/widgets/sparkle.h"
#include "toolkit/widgets/well.h"

#include <array>

// The gallery shows the widget kit as one screen in the lobby's manner: a background with depth,
// the top bar, a grid of machine covers and the bottom bar. It has no behaviour beyond the buttons'
// own press looks and one popup, which a tap on any cover opens.
namespace toolkit {

using namespace engine;
using namespace widgets;

namespace {

// Both heights are used twice, for the bars themselves and for the insets of the cover area, which
// keeps the two in agreement.
constexpr float topBarHeight = 64;
constexpr float bottomBarHeight = 100;
constexpr Vec2 coverSpacing{20, 30};
// Space for the jackpot pills of the top row, which cover() raises by 17.6 over the cover's edge.
constexpr float jackpotRoom = 18;
constexpr int coverColumns = 5;

struct CoverEntry {
    const char* title;
    const char* picture;
    CoverTone tone;
    std::int64_t jackpot = 0;
    int lockedLevel = 0;
};

// Ten entries in five columns fill two rows. The block height in buildCovers() counts on exactly
// two, so an eleventh entry needs that sum changed as well.
constexpr std::array<CoverEntry, 10> covers{{
    {"OCEAN WORLD", "ui/picture/dolphin", CoverTone::Blue, 3'000'000},
    {"HOT SEVEN", "ui/picture/fire", CoverTone::Red},
    {"PIRATE", "ui/picture/parrot", CoverTone::Orange},
    {"GEMS WORLD", "ui/picture/gem-stone", CoverTone::Pink, 6'703'701},
    {"TOP CASH", "ui/picture/money-bag", CoverTone::Green},
    {"ROULETTE", "ui/picture/game-die", CoverTone::Teal},
    {"MAGIC PARADISE", "ui/picture/crystal-ball", CoverTone::Purple},
    {"MERRY XMAS", "ui/picture/santa-claus", CoverTone::Red},
    {"DRAGON LEGEND", "ui/picture/dragon", CoverTone::Orange, 12'876'536, 18},
    {"LEPRECHAUN", "ui/picture/four-leaf-clover", CoverTone::Green, 14'111'103, 25},
}};

void buildBackground(Ref<Node> canvas) {
    auto back = widgets::image(canvas, "Background", "backgrounds/lobby", {1600, 720});
    back->raycastTarget = false;
    back->node()->add<ScaleToFit>()->cover = true;
    // Slow turning light behind the covers gives the still background some life.
    auto rays = glow(canvas, "Rays", {1100, 1100}, {0.8f, 0.55f, 1, 0.16f});
    // Replaces the glow's sprite but keeps its additive material, so the rays brighten the
    // background instead of covering it.
    rays->sprite = resources(canvas->world()).sprite("fx/rays");
    rays->node()->setAnchoredPosition({0, -10});
    // A full 360 needs the mode that does not take the shortest way, since start and end are the
    // same angle. Linear easing hides the seam between the endless turns.
    tween::rotate(rays->node(), {0, 0, 360}, 120.f, RotateMode::FastBeyond360).ease(Ease::Linear).loops(-1);
}

void buildTopBar(Ref<Node> canvas) {
    auto bar = widgets::image(canvas, "TopBar", "ui/bar/top", {});
    // The image is created with an empty size because its height and width are set here.
    spanWidth(bar->node(), Align::Top, topBarHeight);
    auto top = bar->node();

    // Sized so that the well, the two shop buttons and the level bar still stand apart on a 4:3 screen.
    auto coins = coinWell(top, "Coins", {224, 38}, 1'248'500);
    place(coins, Align::Left, {80, 2});

    // The two shop buttons are 164 wide with centres 176 apart, which leaves a gap of 12 between
    // them.
    place(button(top, "Buy", Tone::Green, "BUY", {}, {164, 50}), Align::Center, {-88, 2});
    place(button(top, "Sale", Tone::Red, "SALE", {}, {164, 50}), Align::Center, {88, 2});

    auto level =
        widgets::bar(top, "LevelProgress", {212, 30}, Tone::Blue, {.showPercent = true, .progress = 0.62f});
    place(level, Align::Right, {-100, 2});
    // The star is a child of the level bar, so it keeps its place over the bar's left end wherever
    // the bar goes.
    auto star = levelBadge(level, "Level", 14, 62);
    place(star, Align::Left, {-38, 1});

    place(iconButton(top, "Settings", Icon::Gear, Tone::Blue, {}, 54), Align::Right, {-24, 2});
}

// The popup hangs on the canvas and not on the cover that was tapped, so the grid neither lays it
// out nor scales it.
void openMachinePopup(Ref<Node> canvas, std::string title) {
    auto shown = popup(canvas, "MachinePopup", std::move(title), {600, 420}, {.ribbon = Tone::Red});
    auto content = shown.content;

    auto prize = box(content, "Prize", {260, 180});
    place(prize, Align::Top, {0, -4});
    // The glow is larger than the 260 by 180 prize box and spills 40 past each side.
    glow(prize, "Glow", {340, 260}, {1, 0.8f, 0.3f, 1});
    coinStack(prize, "Coins", 170);
    place(sparkle(prize, "SparkleA", 42)->node(), Align::TopRight, {-30, -10});
    place(sparkle(prize, "SparkleB", 28)->node(), Align::Left, {30, -20});

    auto amount = coinWell(content, "Jackpot", {380, 58}, 250'000'000'000);
    // A twelve-digit amount shows how the well copes with a long number.
    place(amount, Align::Center, {14, -50});

    auto play = button(content, "Play", Tone::Green, "PLAY", bind(shown.popup, &Popup::close), {210, 68});
    place(play, Align::Bottom, {-120, 6});
    auto video = button(content, "Video", Tone::Purple, "x2 VIDEO", {}, {210, 68});
    place(video, Align::Bottom, {120, 6});
    // Shows the disabled look: the grey art comes from the engine button, and ButtonFace turns the
    // caption grey on its next late update.
    video.button->setInteractable(false);
}

void buildCovers(Ref<Node> canvas) {
    auto area = box(canvas, "CoverArea", {});
    area->stretch(0, bottomBarHeight, 0, topBarHeight);
    // Works out to 5 * 222 + 4 * 20 = 1190 wide and 2 * 232 + 30 + 18 = 512 high. On the 1280 by
    // 720 reference the area between the bars is 556 high, so the block fits there.
    const Vec2 block{coverColumns * coverSize.x + (coverColumns - 1) * coverSpacing.x,
                     2 * coverSize.y + coverSpacing.y + jackpotRoom};
    auto grid = box(area, "Covers", block);
    // Scaling the block as a whole keeps the cells at coverSize, so the covers' art is never
    // stretched.
    grid->add<ScaleToFit>()->margin = {20, 10};
    auto layout = grid->add<GridLayout>();
    layout->cellSize = coverSize;
    layout->spacing = coverSpacing;
    layout->padding = {0, 0, 0, jackpotRoom};
    layout->constraint = GridLayout::Constraint::FixedColumnCount;
    layout->constraintCount = coverColumns;

    for (const CoverEntry& entry : covers) {
        // One string serves as the node's name, the visible title and the popup's title. The tap
        // handler captures its own copy because it runs long after this loop has ended.
        std::string title = entry.title;
        cover(grid, title, entry.tone, entry.picture, title,
              [canvas, title] { openMachinePopup(canvas, title); },
              {.jackpot = entry.jackpot, .lockedLevel = entry.lockedLevel});
    }
}

void buildBottomBar(Ref<Node> canvas) {
    auto bar = widgets::image(canvas, "BottomBar", "ui/bar/bottom", {});
    spanWidth(bar->node(), Align::Bottom, bottomBarHeight);
    auto bottom = bar->node();

    place(shortcutButton(bottom, "Tasks", "icons/tasks", "TASKS"), Align::Left, {55, 0});
    place(shortcutButton(bottom, "Mail", "icons/mail", "MAIL"), Align::Left, {185, 0});
    // The right pair is 140 apart where the left pair is 130, so the 110-wide shortcuts have 30
    // between them instead of 20, beside the longest caption.
    place(shortcutButton(bottom, "DailyBonus", "icons/wheel", "DAILY BONUS"), Align::Right, {-205, 0});
    place(shortcutButton(bottom, "Ranks", "icons/trophy", "RANKS"), Align::Right, {-65, 0});

    // For a height of 72 button() insets the caption by 30.24 at each end. The stretch below
    // replaces that with 96 and 40, which leaves 224 of the 360 for the word.
    auto collect = button(bottom, "Collect", Tone::Green, "COLLECT", {}, {360, 72}, Shape::Pill);
    place(collect, Align::Center, {20, -2});
    // The gift overlaps the pill's left end, so the caption moves right of it.
    collect.caption->owner().stretch(96, 6, 40, 6);
    // Being a child of the pill, the gift moves with it. glow() and picture() turn hit testing
    // off, so a tap where the box overlaps the pill still reaches the button.
    auto gift = box(collect, "Gift", {120, 120});
    place(gift, Align::Left, {-62, 14});
    glow(gift, "Glow", {190, 190}, {1, 0.85f, 0.4f, 0.55f});
    picture(gift, "Box", "icons/gift", 112);
    place(sparkle(gift, "Sparkle", 36)->node(), Align::TopRight, {-4, -6});
    place(sparkle(collect, "Sparkle", 24)->node(), Align::TopRight, {-40, 0});
}

} // namespace

// Music under the screen and the kit's click on every button.
void buildSound(Ref<Node> canvas) {
    auto& res = resources(canvas->world());
    auto node = canvas->addChild("Sound");
    auto music = node->add<AudioSource>();
    music->clip = res.clip("sounds/music/lobby");
    music->channel = AudioChannel::Music;
    music->loop = true;
    music->volume = 0.5f;
    music->playOnAwake = true;
    // The click has a source of its own, apart from the music's channel, loop and half volume.
    auto effects = node->add<AudioSource>();
    auto click = res.clip("sounds/sfx/ui_click");
    // The hook lives as long as the process and can outlast this scene. It therefore looks the
    // source up on each click and stays silent once the source is gone. Building the scene again
    // replaces the hook.
    widgets::setClickSound([effects, click] {
        if (auto source = effects.get()) source->playOneShot(click);
    });
}

void registerWidgetGallery(World& world) {
    // Registration only hands over the builder; the world passes itself in when the builder runs.
    world.registerScene(widgetGalleryScene, [](World& w) {
        World::BuildScope scope(w);
        auto canvas = w.createRoot("Canvas");
        // The fixed sizes and offsets of the regions are chosen in units of this 1280 by 720
        // reference.
        canvas->add<Canvas>()->referenceSize = {1280, 720};
        buildBackground(canvas);
        buildCovers(canvas);
        buildTopBar(canvas);
        buildBottomBar(canvas);
        buildSound(canvas);
    });
}

} // namespace toolkit
