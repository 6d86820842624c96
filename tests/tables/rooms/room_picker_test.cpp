/*
 * Checks which rooms each game offers and how many coins open them. The first test asks the chip
 * sets directly. The others build the picker from its template under a canvas, show it for a game
 * through the switch manager, and read the result from its buttons. The picker is reused between
 * showings, so labels, visibility and press handlers must all follow the latest game.
 */
#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "frame/game_test.h"
#include "frame/lobby/lobby_scene.h"
#include "frame/player_data.h"
#include "frame/ui_switch_manager.h"
#include "tables/rooms/room_chip_sets.h"
#include "tables/rooms/room_picker_layout.h"
#include "tables/rooms/subselect_panel_controller.h"
#include "tables/roulette/bet_panel_setting.h"

namespace tables {
namespace {

TEST(RoomChipSets, ARoomOpensFromItsSmallestChip) {
    struct Case {
        std::string_view game;
        int room;
        std::int64_t coins;
        bool opens;
    };
    // Rooms count from 0. Room 1 starts at 1000 in both games, so 999 coins are refused and
    // exactly 1000 are enough.
    for (auto [game, room, coins, opens] :
         {Case{rooms::rouletteGame, 0, 999, true}, Case{rooms::baccaratGame, 0, 999, true},
          Case{rooms::rouletteGame, 1, 999, false}, Case{rooms::baccaratGame, 1, 999, false},
          Case{rooms::rouletteGame, 1, 1000, true}, Case{rooms::baccaratGame, 1, 1000, true},
          Case{rooms::rouletteGame, 4, 999'999, false}, Case{rooms::rouletteGame, 4, 1'000'000, true}}) {
        auto chips = rooms::roomChips(game, room);
        // An assertion rather than an expectation, because the next line dereferences the result.
        ASSERT_TRUE(chips) << game << " " << room;
        EXPECT_EQ(rooms::canEnter(*chips, coins), opens) << game << " " << room << " with " << coins;
    }
    // These are the first indices past the end: roulette has rooms 0 to 4 and baccarat 0 to 3.
    EXPECT_FALSE(rooms::roomChips(rooms::rouletteGame, 5));
    EXPECT_FALSE(rooms::roomChips(rooms::baccaratGame, 4));
    EXPECT_FALSE(rooms::roomChips("baccarat", 0)); // the picker's game is "bacarrat"
    EXPECT_EQ(rooms::roomChips(rooms::rouletteGame, 2)->back(), 1'000'000);
}

class RoomPickerTest : public testsupport::GameTest {
protected:
    engine::Ref<frame::UISwitchManager> switcher;
    engine::Ref<SubselectPanelController> picker;

    void SetUp() override {
        GameTest::SetUp();
        switcher = root->add<frame::UISwitchManager>();
        // Registers the picker's template, which has to happen before it is instantiated below.
        registerRoomPicker(world);
        auto canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
        auto mainUI = canvas->addChild("mainUI");
        mainUI->stretch();
        auto node = engine::resources(world).instantiate(frame::roomPickerTemplate, mainUI);
        ASSERT_TRUE(node);
        node->setName("SubselectPanel");
        picker = node->get<SubselectPanelController>();
        steps(1);
    }
    // Counts active buttons instead of taking the list's size, since a game with fewer rooms
    // leaves its spare buttons in the list, switched off.
    std::size_t shownRooms() {
        std::size_t shown = 0;
        for (auto& button : picker->buttons)
            shown += button->activeSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(RoomPickerTest, EachShowingListsTheGamesRoomsWithOneHandlerEach) {
    // Reads the label anew on each call, so the same button can be checked after the game changes.
    auto stakes = [&](std::size_t i) { return picker->buttons[i]->get<SelectButton>()->stakes->text(); };
    switcher->ShowSubSelectPanelForGame("roulette");
    steps(1);
    EXPECT_EQ(shownRooms(), 5u);
    EXPECT_EQ(stakes(0), "10 - 5K");
    EXPECT_EQ(stakes(4), "1M - 100M");
    picker->HideSelf();
    switcher->ShowSubSelectPanelForGame("bacarrat");
    steps(1);
    EXPECT_EQ(shownRooms(), 4u);
    EXPECT_EQ(stakes(0), "50 - 10K") << "each room shows its own game's stakes";
    EXPECT_EQ(stakes(3), "100K - 10M");
    // Shown again without being hidden first. Handlers must be replaced, not added, or one press
    // would run several of them.
    switcher->ShowSubSelectPanelForGame("bacarrat");
    steps(1);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(picker->handlersOn(i), 1u) << i;
    // Roulette used this fifth button earlier. Baccarat has four rooms, so the old handler must be
    // gone.
    EXPECT_EQ(picker->handlersOn(4), 0u);
}

TEST_F(RoomPickerTest, APlayerShortOfARoomsSmallestChipIsToldSoAndStays) {
    // One coin short of the 1000 that room 1, pressed below, asks for.
    frame::PlayerData::Instance()->Money(999);
    switcher->ShowSubSelectPanelForGame("roulette");
    steps(1);
    picker->buttons[1]->get<engine::Button>()->press();
    steps(1);
    EXPECT_TRUE(picker->NoMoneyPanel->activeSelf());
    EXPECT_EQ(BetPanelSetting::BetButtonInfo().back(), 100'000);
    // The load type is static and outlasts the picker. Still being Slot, it shows that the refused
    // press did not go on to roulette.
    EXPECT_EQ(frame::HomePageViewController::loadType, frame::HomePageViewController::LoadGame::Slot);
}

} // namespace
} // namespace tables
