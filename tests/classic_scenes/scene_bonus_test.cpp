#include "classic/bets/bet_controller.h"
#include "classic/bonus/bonus_manager.h"
#include "classic/classic_scene_fixture.h"
#include "classic/machine/game_handler.h"
#include "classic_scenes/scene_bonus/bonus2_ui_script.h"
#include "classic_scenes/scene_bonus/guess_button.h"
#include "classic_scenes/scene_bonus/pick_games.h"
#include "classic_scenes/scene_bonus/scene_bonus_rules.h"
#include "classic_scenes/scene_bonus/slot_two_wilds.h"
#include "frame/game_test.h"
#include "frame/player_data.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace classic {
namespace {

TEST(SceneBonusRules, EachGameDealsItsTableWithItsStopAndDoublePicks) {
    engine::Random random(5);
    for (int level = 0; level < 3; ++level) {
        const auto bonus5 = dealPickValues(PickGame::Bonus5, level, random);
        ASSERT_EQ(bonus5.size(), 15u);
        EXPECT_EQ(std::ranges::count(bonus5, doublePick), level + 1);
        EXPECT_EQ(std::ranges::count(bonus5, 0), 6 - (level + 1));
    }
    const auto bonus6 = dealPickValues(PickGame::Bonus6, 0, random);
    EXPECT_EQ(std::ranges::count(bonus6, 0), 2);
    EXPECT_EQ(std::ranges::max(bonus6), 100);
    // The dealing shuffle never leaves the last entry where it was.
    for (int deal = 0; deal < 50; ++deal) {
        const auto bonus3 = dealPickValues(PickGame::Bonus3, 0, random);
        ASSERT_EQ(bonus3.size(), 15u);
        EXPECT_EQ(std::ranges::count(bonus3, 0) >= 6, true);
        EXPECT_NE(bonus3.back(), std::ranges::max(bonus3));
    }
}

TEST(SceneBonusRules, PicksCollectAndAFinishedGamePaysTheBetPerLineTimesIt) {
    // A "Double" pick adds 50 before any stop pick and doubles after one.
    EXPECT_EQ(collectedAfterPick(30, doublePick, 0), 80);
    EXPECT_EQ(collectedAfterPick(30, doublePick, 1), 60);
    EXPECT_EQ(collectedAfterPick(30, 45, 1), 75);
    // Two stop picks before anything else: the fallback.
    EXPECT_EQ(pickGamePayout(PickGame::Bonus3, 0, 50), 2000);
    EXPECT_EQ(pickGamePayout(PickGame::Bonus5, 0, 50), 500);
    EXPECT_EQ(pickGamePayout(PickGame::Bonus6, 110, 100'000'000), 11'000'000'000);
    EXPECT_EQ(freeSpinRatesFor(7), (std::vector<int>{3, 4, 6}));
    EXPECT_TRUE(freeSpinRatesFor(8).empty());
}

// A pick game on a screen of its own, with the bet selector of the game handler on "Player".
class PickGameScreen : public testsupport::GameTest {
protected:
    engine::Ref<frame::PlayerData> profile;

    template <class Game>
    engine::Ref<Game> open(int buttons) {
        profile = frame::PlayerData::Instance();
        profile->Money(1000);
        auto bets = world.createRoot("betManager")->add<BetController>();
        world.createRoot("Player")->add<GameHandler>()->BetHandler(bets);
        auto root = world.createRoot("PickGame");
        auto game = root->add<Game>();
        for (int i = 0; i < buttons; ++i) {
            auto node = root->addChild("Button" + std::to_string(i));
            node->add<engine::Image>();
            auto button = node->add<GuessButton>();
            button->HiddenImage = node->addChild("Stop");
            button->HiddenText = node->addChild("Value");
            button->HiddenText->add<engine::Text>();
            game->allButtons.push_back(node);
        }
        steps(1);
        // After the selector has chosen its start bet.
        bets->BET_PER_LINE = 50;
        return game;
    }
    // Picks the first unpicked button holding `value` (0 a stop pick).
    void pick(const PickGameUIScript& game, int value) {
        for (auto& node : game.allButtons) {
            auto button = node->get<GuessButton>();
            if (button->Reward() == value && button->MaskImage->enabled()) {
                button->clickBtn();
                return;
            }
        }
        FAIL() << "no button holds " << value;
    }
};

TEST_F(PickGameScreen, TwoStopPicksFirstPayTheFallbackOnceAndLaterTapsPayNothingMore) {
    auto game = open<Bonus3UIScript>(15);
    EXPECT_EQ(game->stopTarget, 2);
    pick(*game, 0);
    pick(*game, 0);
    EXPECT_EQ(game->paid, 50 * 40);
    EXPECT_EQ(profile->Money(), 1000 + 2000);
    pick(*game, 0);
    EXPECT_EQ(profile->Money(), 3000);
}

TEST_F(PickGameScreen, TheDoublingGameDoublesEveryValueOnAStopPick) {
    auto game = open<Bonus6UIScript>(9);
    pick(*game, 20);
    pick(*game, 0);
    // The 45 still hidden is 90 now.
    pick(*game, 90);
    EXPECT_EQ(game->WinCount(), 110);
    EXPECT_EQ(game->LostCount(), 1);
    EXPECT_EQ(profile->Money(), 1000);
    pick(*game, 0);
    EXPECT_EQ(profile->Money(), 1000 + 50 * 110);
}

TEST_F(PickGameScreen, ADoublePickBeforeTheStopAddsFifty) {
    BonusManager::BonusLevl(2);
    auto game = open<Bonus5UIScript>(15);
    pick(*game, doublePick);
    EXPECT_EQ(game->WinCount(), 50);
    pick(*game, 0);
    EXPECT_EQ(profile->Money(), 1000 + 50 * 50);
    BonusManager::BonusLevl(0);
}

// The free-spin choice placed over the real classic scene: choosing a count hands its multipliers to
// the wild count shared with the steering, and every settlement of the free spins shows that count.
class FreeSpinChoice : public testing::ClassicMachine {
protected:
    engine::Ref<Bonus2UIScript> screen;

    void SetUp() override {
        ClassicMachine::SetUp();
        auto node = world.find("Canvas")->addChild("FreeSpinChoice");
        screen = node->add<Bonus2UIScript>();
        for (auto& text : screen->ratesTexts)
            text = node->addChild("Rate")->add<engine::Text>();
        for (auto& indicator : screen->nanguatou) {
            indicator = node->addChild("Wild");
            indicator->setActive(false);
        }
        steps(1);
    }
    void TearDown() override {
        SlotTwoWilds::count = 0;
        SlotTwoWilds::multiples.clear();
        ClassicMachine::TearDown();
    }
    std::size_t indicatorsShown() const {
        return std::size_t(std::ranges::count_if(screen->nanguatou, [](auto& n) { return n->activeSelf(); }));
    }
    // The multiplier in force: the one rate text turned red.
    int redRate() const {
        for (std::size_t i = 0; i < screen->ratesTexts.size(); ++i)
            if (screen->ratesTexts[i]->color().g == 0) return int(i);
        return -1;
    }
};

TEST_F(FreeSpinChoice, ChoosingSharesItsMultipliersAndEachSettlementShowsTheSharedWilds) {
    SlotTwoWilds::count = 3;
    screen->SelectRates(7);
    EXPECT_EQ(SlotTwoWilds::multiples, (std::vector<int>{3, 4, 6}));
    ASSERT_TRUE(playUntil([&] { return indicatorsShown() > 0; })) << "no settlement showed the wilds";
    EXPECT_EQ(indicatorsShown(), 4u);
    EXPECT_EQ(redRate(), 2);

    // By wild count: the indicators shown and the multiplier in force.
    struct Case {
        int wilds;
        std::size_t shown;
        int inForce;
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 2, 0}, Case{2, 4, 1}, Case{5, 4, 2}}) {
        SlotTwoWilds::count = c.wilds;
        screen->setBetMultiple();
        EXPECT_EQ(indicatorsShown(), c.shown) << c.wilds << " wilds";
        EXPECT_EQ(redRate(), c.inForce) << c.wilds << " wilds";
    }
}

} // namespace
} // namespace classic
