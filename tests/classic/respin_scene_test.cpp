// The two respin machines on the real classic scene: what a respin shows while it runs, and the
// multiplier marks of the held wilds in free spins.
#include "classic/state/slot3x5f_game_event_handler.h"
#include "classic_scene_fixture.h"
#include "engine/ui/text.h"

#include <gtest/gtest.h>

namespace classic {
namespace {

using namespace testing;

constexpr int leprechaun = 8, luckyAndWinnie = 9;

class RespinMachine : public ClassicMachine, public ::testing::WithParamInterface<int> {
protected:
    RespinMachine() { sceneTypeToPlay = GetParam(); }

    bool shown(const char* path) {
        auto node = world.find(path);
        return node && node->activeInHierarchy();
    }
    bool respinEffectsOn() {
        bool on = shown("Canvas/SlotArea/Reels/Line0/FrontAnimation");
        for (auto& line : machine->Lines)
            on = on && line->SpecialBG->node()->activeSelf();
        return on;
    }
};

// A respin says what it is in place of MAX BET until the chain ends; the held-wild machine also
// binds its first reel and lights every reel while it runs.
TEST_P(RespinMachine, ARespinShowsItsIndicatorUntilTheChainEnds) {
    const bool heldWilds = GetParam() == luckyAndWinnie;
    if (heldWilds) {
        // A wild on each of reels 2 to 5 starts the respin; the respins bring none, so it ends.
        baseStrips({{2, 3, 4}, {wild, 5, 6}});
        respinStrips({{2, 3, 4}, {5, 6, 7}});
    } else {
        // A fifth reel of wilds starts the wild streak; the respin wins nothing, so it ends.
        baseStrips({{2, 3, 4}, {5, 6, 7}, {2, 3, 4}, {5, 6, 7}, {wild}});
        wildStreakStrips({{2, 3, 4}, {5, 6, 7}});
    }
    const char* indicator =
        heldWilds ? "BottomBar/SpecialIndicator/Respin" : "BottomBar/SpecialIndicator/WildStreak";
    std::string path = std::string("Canvas/") + indicator;
    machine->spinPanels();
    ASSERT_TRUE(playUntil([&] { return machine->reSpinOn; }, 20));
    EXPECT_TRUE(shown(path.c_str()));
    EXPECT_FALSE(shown("Canvas/BottomBar/MaxBet"));
    if (heldWilds) {
        EXPECT_TRUE(respinEffectsOn());
    }

    ASSERT_TRUE(playUntilNormal(30));
    steps(40);
    EXPECT_FALSE(machine->reSpinOn);
    EXPECT_FALSE(shown("Canvas/BottomBar/SpecialIndicator"));
    EXPECT_TRUE(shown("Canvas/BottomBar/MaxBet"));
    EXPECT_FALSE(shown("Canvas/SlotArea/Reels/Line0/FrontAnimation"));
    for (auto& line : machine->Lines)
        EXPECT_FALSE(line->SpecialBG->node()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(BothMachines, RespinMachine, ::testing::Values(leprechaun, luckyAndWinnie));

class HeldWildFreeSpins : public ClassicMachine {
protected:
    HeldWildFreeSpins() { sceneTypeToPlay = luckyAndWinnie; }
};

// A held wild that a free spin lands on again shows its new multiplier on the reel, x2 then x3, and
// the machine, having no frames of its own for the marks, keeps the wild's own picture.
TEST_F(HeldWildFreeSpins, AWildLandingAgainShowsItsMultiplier) {
    baseStrips({{scatter}, {scatter}, {scatter}, {2, 3, 4}, {5, 6, 7}});
    freeStrips({{2, 3, 4}, {wild}, {5, 6, 7}, {2, 3, 4}, {5, 6, 7}});
    int results = 0;
    auto id =
        Slot3x5FGameEventHandler::Instance()->onSpinResultCreated.add([&](const SlotResult&) { ++results; });
    machine->spinPanels();
    ASSERT_TRUE(playUntil([this] { return startPanelShown(); }, 30));
    handler->startFreeSpinAndDismissFreeSpinStartPanel();
    results = 0;
    auto& reel = *machine->Lines[1];
    auto caption = [&](int row) {
        auto mark = reel.wildXImage[std::size_t(row)];
        return mark ? mark->node()->find("Times")->get<engine::Text>()->text() : std::string("no mark");
    };
    for (auto [spins, multiplier, text] : {std::tuple{1, 1, ""}, {2, 2, "x2"}, {3, 3, "x3"}, {4, 3, "x3"}}) {
        ASSERT_TRUE(playUntil([&] { return results == spins; }, 30)) << "free spin " << spins;
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(reel.specialResult[std::size_t(row)], multiplier) << "free spin " << spins;
            EXPECT_EQ(caption(row), text) << "free spin " << spins << ", row " << row;
            EXPECT_FALSE(reel.wildXImage[std::size_t(row)]->enabled());
        }
    }
    Slot3x5FGameEventHandler::Instance()->onSpinResultCreated.remove(id);
}

} // namespace
} // namespace classic
