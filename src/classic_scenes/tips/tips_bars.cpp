/*
 * Holds the tip lines of the classic machines and builds the two tips bars of the scene.
 * registerTipsTemplates turns each table row into a template, stored under the path that
 * SlotTopTips later asks for, so it must run before a top bar awakes. buildTipsBars then creates
 * both bars, and hands the bottom one the text widgets it writes to.
 */
#include "classic_scenes/tips/tips_bars.h"

#include "classic_scenes/classic_text.h"
#include "engine/assets/resources.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/well.h"

#include <array>
#include <vector>

namespace classic {

namespace {

using engine::Ref;
using engine::Vec2;

constexpr Vec2 tipSize{620, 42};

// A tip's key in the classic texts, and its English words.
struct Tip {
    const char* key;
    const char* english;
};

// One machine's row; sceneName has to equal the slotID in the scene info exactly, since both go
// through templatePath and a mismatch leaves the bar without tips.
struct MachineTips {
    const char* sceneName;
    std::vector<Tip> lines;
};

constexpr Tip freeSpins{"tip_scatters_free_spins", "3 OR MORE SCATTERS ANYWHERE WIN FREE SPINS"};
constexpr Tip wilds{"tip_wild_substitutes", "WILD STANDS IN FOR EVERY SYMBOL BUT THE SCATTER"};
constexpr Tip jackpot{"tip_jackpot_share", "A BIGGER BET WINS A BIGGER SHARE OF THE JACKPOT"};
constexpr Tip doublingWild{"tip_doubling_wild", "FREE SPINS BRING THE DOUBLING WILD"};

// The array's size is fixed at 9, so adding a machine means raising it too. The order of a row's
// lines is the order in which its panels are cycled.
const std::array<MachineTips, 9> machineTips{{
    {"ocean world", {freeSpins, doublingWild, jackpot}},
    {"magic paradise", {freeSpins, wilds, {"tip_retrigger_50", "RETRIGGER FREE SPINS UP TO 50"}}},
    {"pirate",
     {{"tip_bonus_pick", "3 OR MORE BONUS SYMBOLS OPEN THE TREASURE PICK"},
      {"tip_pick_chests", "PICK CHESTS FOR COINS AND MULTIPLIERS"},
      wilds}},
    {"gems world", {freeSpins, wilds, jackpot}},
    {"dragon legend", {freeSpins, {"tip_five_scatters", "5 SCATTERS PAY FREE SPINS AT X5"}, jackpot}},
    {"luxurious life", {freeSpins, doublingWild, wilds}},
    {"PartyofFruits", {freeSpins, wilds, {"tip_free_spins_double", "EVERY WIN IN FREE SPINS PAYS DOUBLE"}}},
    {"leprechaun",
     {{"tip_wild_streak", "3 WILDS ON REEL 5 START THE WILD STREAK"},
      {"tip_scatter_reels", "SCATTERS LAND ON REELS 1, 3 AND 5"},
      jackpot}},
    {"luckyandwinnie",
     {{"tip_sticky_respins", "WILDS ON REELS 2 TO 5 START STICKY RESPINS"},
      {"tip_wild_reels", "WILDS LAND ON REELS 2 TO 5 ONLY"},
      freeSpins}},
}};

// Each panel is a direct child of the root because SlotTopTips::Setup takes exactly those children
// as its tips. A row of three lines gives Tip0, Tip1 and Tip2, each with a text area of 580 by 32
// inside the 620 by 42 pill.
Ref<engine::Node> buildTips(Ref<engine::Node> parent, const MachineTips& tips) {
    auto root = widgets::box(parent, "Tips", tipSize);
    int k = 0;
    for (const Tip& line : tips.lines) {
        auto panel = widgets::well(root, "Tip" + std::to_string(k++), tipSize, {}, widgets::Shape::Pill);
        widgets::displayText(panel.node, "Text", classicText(line.key, line.english),
                             {tipSize.x - 40, tipSize.y - 10}, widgets::goldText());
    }
    return root;
}

} // namespace

void registerTipsTemplates(engine::World& world) {
    // The builder keeps a reference to the row and runs later, which works because machineTips
    // lives as long as the program; a row from a local table would dangle.
    for (const auto& tips : machineTips)
        engine::resources(world).registerTemplate(
            SlotTopTips::templatePath(tips.sceneName),
            [&tips](Ref<engine::Node> parent) { return buildTips(parent, tips); });
}

TipsBars buildTipsBars(Ref<engine::Node> canvas) {
    engine::World::BuildScope scope(canvas->world());
    TipsBars bars;
    auto top = widgets::box(canvas, "SlotTopTips", tipSize);
    widgets::place(top, widgets::Align::Top, {0, -68});
    bars.top = top->add<SlotTopTips>();

    auto bottom = widgets::box(canvas, "SlotBottomTips", {900, 28});
    widgets::place(bottom, widgets::Align::Bottom, {0, 106});
    bars.bottom = bottom->add<SlotBottomTips>();
    bars.bottom->bottomMidTipsText =
        widgets::displayText(bottom, "MidTips", classicText("tips_play_now", "Game over - Play Now"),
                             {420, 28}, widgets::whiteText());
    // The win text starts empty and disabled, as no line has won yet when the scene is built.
    auto win = widgets::displayText(bottom, "WinLine", "", {280, 28}, widgets::goldText());
    widgets::place(win->node(), widgets::Align::Right);
    win->setEnabled(false);
    bars.bottom->winText = win;
    return bars;
}

} // namespace classic
