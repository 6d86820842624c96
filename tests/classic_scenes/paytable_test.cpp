/*
 * Checks the paytable at two levels: the pure rules that order and place pay rows and word the
 * scatter text, and the panel inside a built classic scene. The scene tests share a fixture that
 * builds the machine for a scene type, finds the inactive or active panel under the canvas and
 * opens it through its real button. The views read the SymbolManager, SceneInfoManager and
 * SlotState singletons, so the tests steer them by changing those and then stepping the world.
 */
#include "classic/config/symbol_manager.h"
#include "classic/scene/scene_info_manager.h"
#include "classic/scene/slots_new_style_scene.h"
#include "classic/state/slot_state.h"
#include "classic_scenes/paytable/payline_collection_view.h"
#include "classic_scenes/paytable/paytable_panel.h"
#include "classic_scenes/paytable/paytable_rules.h"
#include "frame/game_test.h"
#include "frame/ui_switch_manager.h"

#include <gtest/gtest.h>

namespace classic {
namespace {

// An ordinary symbol gets one row per count, while a wild packs two counts into each row.
TEST(PaytableRules, RowsRunFromFiveDownAndWildsTakeTwoColumns) {
    Symbol symbol;
    // The index is the number of matching symbols and the value is the pay. Counts that pay 0 get
    // no row, which leaves 5, 4 and 3.
    symbol.paytable = {0, 0, 0, 20, 60, 250};
    const auto rows = payRows(symbol);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.front().count, 5);
    EXPECT_EQ(rows.front().pay, 250);
    EXPECT_EQ(rows.back().count, 3);

    struct Case {
        bool wild;
        int count;
        float x, y;
    };
    // With rows 30 apart, an ordinary count of 3 sits two rows below 5, at 140 - 2 * 30 = 80. For
    // a wild, 5 and 4 share y = 140 and 3 and 2 share y = 110, the even counts one column step to
    // the right.
    for (auto [wild, count, x, y] : {Case{false, 5, -82, 140}, Case{false, 3, -82, 80},
                                     Case{true, 5, -82, 140}, Case{true, 4, -82 + wildColumnStep, 140},
                                     Case{true, 3, -82, 110}, Case{true, 2, -82 + wildColumnStep, 110}}) {
        const auto place = payRowPlace(wild, count, -82, 140, 30, 1);
        EXPECT_FLOAT_EQ(place.x, x) << wild << count;
        EXPECT_FLOAT_EQ(place.y, y) << wild << count;
    }
}

TEST(PaytableRules, TheScatterNamesItsFreeSpinsUnlessTheMachineHasNone) {
    SymbolTables tables;
    // Indexed by scatter count like a paytable: 3 scatters give 8 spins, 4 give 12 and 5 give 20.
    // Place {0} of the text belongs to five scatters and {2} to three.
    tables.freeSpinNum = std::vector<int>{0, 0, 0, 8, 12, 20};
    EXPECT_EQ(scatterFreeSpinText(tables), "5,4,3 scatter trigger <color=#ffff00>20,12,8</color> free spins");
    // Another language may put the numbers elsewhere; each place takes its own count.
    EXPECT_EQ(scatterFreeSpinText(tables, "{2} / {1} / {0} {0}"), "8 / 12 / 20 20");
    // A table that is absent altogether gives an empty text, not a sentence with zeros.
    tables.freeSpinNum.reset();
    EXPECT_EQ(scatterFreeSpinText(tables), "");
}

// The real classic scene of a machine, with its paytable.
class PaytableInScene : public testsupport::GameTest {
protected:
    engine::Ref<engine::Node> panel;

    // buildSlotsNewStyle receives just the world, so the scene type has to be set on the switch
    // manager before the call.
    void enter(int sceneType) {
        root->add<frame::UISwitchManager>()->sceneType = sceneType;
        buildSlotsNewStyle(world);
        steps(2);
        panel = world.find("Canvas")->find("PaytablePanel");
        ASSERT_TRUE(panel);
    }
    // Goes through the button rather than activating the panel, so the idle check on opening
    // applies here too. The steps give the opened views time to fill in.
    void tapOpen() {
        world.find("Canvas")->find("Paytable")->get<engine::Button>()->press();
        steps(2);
    }
    engine::Ref<PaytableViewCotroller> pages() { return panel->find("Frame")->get<PaytableViewCotroller>(); }
};

TEST_F(PaytableInScene, ItOpensOnlyWhileIdleAndPagesThroughToThePaylines) {
    enter(2);
    // The same button press is tried in both states, so the state is what decides whether the
    // panel opens.
    SlotState::getInstance()->State(SlotState::Spinning);
    steps(1);
    world.find("Canvas")->find("Paytable")->get<engine::Button>()->press();
    steps(2);
    EXPECT_FALSE(panel->activeSelf());
    SlotState::getInstance()->State(SlotState::Normal);
    steps(1);
    tapOpen();
    ASSERT_TRUE(panel->activeSelf());
    auto view = pages();
    EXPECT_FALSE(view->buttons[0]->interactable());
    EXPECT_TRUE(view->buttons[1]->interactable());
    // Three presses from page 0 on a panel whose last page is 2: the third must stop there instead
    // of running past the end.
    view->showPage(true);
    view->showPage(true);
    view->showPage(true);
    steps(2);
    EXPECT_EQ(view->currentPage, 2);
    EXPECT_FALSE(view->buttons[1]->interactable());
    EXPECT_TRUE(view->panels[2]->activeSelf());
    EXPECT_FALSE(view->panels[0]->activeSelf());
    // Payline i shows its number and picture i.
    auto lines = view->panels[2]->children();
    ASSERT_EQ(lines.size(), 20u);
    auto first = lines.front()->get<singlePaylineDisplay>();
    // The numbers shown count from 1, although the lines are indexed from 0.
    EXPECT_EQ(first->paylineIndexText->text(), "1");
    EXPECT_TRUE(first->paylineImage->sprite);
    view->showPage(false);
    EXPECT_EQ(view->currentPage, 1);
}

TEST_F(PaytableInScene, SymbolsShowTheirRowsAndAWildHidesMultiplyingWildsTheSceneLacks) {
    enter(2);
    tapOpen();
    auto wild = panel->find("Frame")
                    ->get<PaytableViewCotroller>()
                    ->panels[0]
                    ->find("Symbol0")
                    ->get<SymbolPayoutView>();
    ASSERT_TRUE(wild);
    EXPECT_TRUE(wild->symbolImage->sprite);
    EXPECT_TRUE(wild->wildImage2->node()->activeSelf());
    // Without sprites for the multiplying wilds, their pictures are hidden rather than blank.
    auto info = SceneInfoManager::Instance();
    // Cutting the shared list to ten entries takes away the multiplying wilds' sprites, while the
    // ordinary icons at the front stay.
    info->iconSprite.resize(10);
    auto symbols = SymbolManager::Instance();
    // The view was already filled when the panel opened, so it has to be filled again to notice
    // the shorter list.
    wild->updateViewForSymbol(symbols->tables.symbol(0));
    steps(1);
    EXPECT_FALSE(wild->wildImage2->node()->activeSelf());
    EXPECT_FALSE(wild->wildImage3->node()->activeSelf());
    // The view has been filled twice by now. Three rows show that the second filling replaced the
    // first set rather than adding to it.
    int rows = 0;
    for (auto& child : wild->node()->children())
        if (child->get<paytableText>()) ++rows;
    EXPECT_EQ(rows, 3);
}

// Leprechaun's symbols are drawn small inside their squares for its large reel cells; its paytable
// shows each cut down to its body, filling its box as another machine's symbols do, with the glow
// around the body left out rather than spilling past the box.
TEST_F(PaytableInScene, AMachineWithSmallSymbolPicturesShowsTheirBodiesFillingTheirBoxes) {
    enter(8);
    tapOpen();
    for (const char* symbol : {"Symbol0", "Symbol1"}) {
        SCOPED_TRACE(symbol);
        auto view = pages()->panels[0]->find(symbol)->get<SymbolPayoutView>();
        ASSERT_TRUE(view && view->symbolImage->sprite);
        const auto& shown = *view->symbolImage->sprite;
        // The view holds an index into the symbol table, whereas the scene's sprites are looked up
        // by symbol id, so the index is translated first.
        const auto id = SymbolManager::Instance()->tables.symbol(view->index).id;
        const auto scene = SceneInfoManager::Instance()->iconSprite.at(static_cast<std::size_t>(id));
        ASSERT_TRUE(scene);
        // The inset is the share of the picture's width and height that the body takes up. With an
        // inset of 0.8, a picture 100 wide would be shown as its middle 80.
        const float inset = scene->inset;
        EXPECT_LT(inset, 1) << "the art draws it small";
        EXPECT_NEAR(shown.uv.width, scene->uv.width * inset, 1e-5f);
        EXPECT_NEAR(shown.uv.height, scene->uv.height * inset, 1e-5f);
        // An unchanged centre means the cut takes equal strips from opposite sides.
        EXPECT_NEAR(shown.uv.center().x, scene->uv.center().x, 1e-5f);
        EXPECT_NEAR(shown.uv.center().y, scene->uv.center().y, 1e-5f);
        EXPECT_NEAR(shown.size.x, scene->size.x * inset, 0.01f);
        EXPECT_NEAR(shown.size.y, scene->size.y * inset, 0.01f);
        // The fit must come from the cut sprite alone; a scale on the node would enlarge the
        // picture a second time.
        EXPECT_EQ(view->symbolImage->node()->localScale().x, 1) << "drawn no larger than its box";
    }
}

} // namespace
} // namespace classic
