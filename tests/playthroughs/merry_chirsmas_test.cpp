// MerryChirsmas played from the lobby as a player would: a downloaded file in which every reel stops
// on a gift-carrying seven fills the collector on the third spin; the gift boxes and the wheel, each
// with one weighted choice, pay a known bonus, the remainder is stored with the coins, and the next
// spin collects again. And a long seeded run of spins, quick stops, auto spins, bet changes and
// re-entries in which every round ends, the coins add up and the reels show what was scored.
#include "frame/gui_persistence_data.h"
#include "frame/player_data.h"
#include "platform/temp_folder.h"
#include "reels3/gui_bottom_bar_controller.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_bet_info.h"
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_animation.h"
#include "reels3_themes_bonus/merry_chirsmas/present_collect_view.h"
#include "support/lobby_entry.h"
#include "support/long_runs.h"
#include "support/playtest.h"
#include "support/three_reel_play.h"

#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>

namespace {

using reels3::GUISlotMachine;
using reels3::SlotBetInfo;
using reels3::merry_chirsmas::presentCollectView;

// Every reel stops on a seven, and every symbol carries a gift (r = 1): three gifts a spin, eight
// fill the collector. A seven line pays two bets; the box can only show x3 and the wheel (with the
// shipped multipliers its art shows) only land on x10.
constexpr const char* giftsEverySpin = R"({
 "symbols": [{"id": 0, "type": "normal", "category": ["ghost"]},
             {"id": 1, "type": "wild", "category": ["wild"], "wildMultiplier": 2},
             {"id": 2, "type": "normal", "category": ["seven"]}],
 "paylines": [[1, 1, 1]], "payways": [[2, 2, 2]], "paybacks": [2], "payways_multiply_wild_multiplier": [1],
 "bonus_wheel_multiplier": [[2, 3, 5, 8, 10, 15, 20, 40]],
 "bonus_wheel_probability": [[0, 0, 0, 0, 7, 0, 0, 0]],
 "bonus_gift_box_multiplier": [[3, 5, 1]],
 "bonus_gift_box_probability": [[4, 0, 0]],
 "symbol_carry_gift_probability_reciprocal": [1],
 "gift_box_number_to_trigger_bonus": 8,
 "allWheels": [{"wheels": {"base_wheel": [[2, 0, 2, 0], [2, 0, 2, 0], [2, 0, 2, 0]]}}],
 "allMaps": [{"probability": 1, "wheels": {"base_map": [[1, 0, 1, 0], [1, 0, 1, 0], [1, 0, 1, 0]]}}],
 "window": {"width": 3, "height": 3}
})";

// A game launched on a data folder holding a machine file, in the lobby.
class MerryChirsmasFixturePlaythrough : public testing::Test {
protected:
    playtest::Driver& enterWithGiftsEverySpin(std::uint64_t seed) {
        return enterWithFile(giftsEverySpin, seed);
    }
    // Enters the machine and plays two spins, which leave six of the eight gifts collected.
    playtest::Driver& enterAndCollectSixGifts() {
        auto& game = enterWithGiftsEverySpin(7);
        EXPECT_EQ(testsupport::enterMachine(game, "MerryChirsmas"), "Slot33_2\n");
        for (int spin = 1; spin <= 2; ++spin) {
            game.tap("Buttom/Spin");
            EXPECT_TRUE(testsupport::playOut(game)) << spin;
        }
        return game;
    }
    playtest::Driver& enterWithFile(const char* machineFile, std::uint64_t seed) {
        playtest::installGameHooks();
        {
            std::ofstream file(folder.path() / "MerryChirsmas_online.json");
            file << machineFile;
        }
        playtest::Options options;
        options.seed = seed;
        options.dataFolder = folder.path();
        driver.emplace(options);
        driver->setInt("level", 30);
        driver->launch();
        testsupport::passLobbyEntry(*driver);
        return *driver;
    }

    platform::testing::TempFolder folder;
    std::optional<playtest::Driver> driver;
};

int storedGifts() {
    return presentCollectView::storedCount(reels3::GUIBottomBarController::Instance()->curBetIdx());
}

TEST_F(MerryChirsmasFixturePlaythrough,
       ADownloadedFileFillsTheCollectorWhoseGiftBoxesAndWheelPayAndTheNextSpinWorks) {
    auto& driver = enterWithGiftsEverySpin(7);
    ASSERT_EQ(testsupport::enterMachine(driver, "MerryChirsmas"), "Slot33_2\n");
    auto profile = frame::PlayerData::Instance();
    const std::int64_t bet = SlotBetInfo::TotalBet();
    ASSERT_GT(bet, 0);
    ASSERT_EQ(storedGifts(), 0);
    // Two spins collect three gifts each.
    for (int spin = 1; spin <= 2; ++spin) {
        const std::int64_t before = profile->Money();
        driver.tap("Buttom/Spin");
        ASSERT_TRUE(testsupport::playOut(driver)) << spin;
        EXPECT_EQ(profile->Money(), before - bet + 2 * bet) << spin;
        EXPECT_EQ(storedGifts(), 3 * spin);
        EXPECT_EQ(presentCollectView::Instance()->currentGiftBox(), 3 * spin);
    }
    // The third fills it: the gift boxes open over the machine.
    const std::int64_t before = profile->Money();
    driver.tap("Buttom/Spin");
    for (int step = 0; step < 60 * 20 && !driver.findOrNone("gift_boxes/Box2"); ++step)
        driver.steps(1);
    ASSERT_TRUE(driver.findOrNone("gift_boxes/Box2"));
    driver.wait(0.5);
    driver.shot("merry_chirsmas_boxes.png");
    // Whichever box is tapped shows the one multiplier that can be drawn.
    driver.tap("gift_boxes/Box2");
    for (int step = 0; step < 60 * 10 && !driver.findOrNone("wheelPage/SpinWheel"); ++step)
        driver.steps(1);
    driver.wait(0.6);
    driver.shot("merry_chirsmas_wheel.png");
    driver.tap("wheelPage/SpinWheel");
    driver.wait(6.5);
    driver.shot("merry_chirsmas_result.png");
    // The remainder is stored with the bonus's coins, before the celebration ends, so leaving in
    // between cannot award the bonus again.
    const std::int64_t paid = before - bet + 2 * bet + 3 * 10 * bet;
    for (int step = 0; step < 60 * 10 && profile->Money() < paid; ++step)
        driver.steps(1);
    ASSERT_EQ(profile->Money(), paid);
    EXPECT_EQ(storedGifts(), 1);
    EXPECT_EQ(presentCollectView::Instance()->currentGiftBox(), 9);
    ASSERT_TRUE(testsupport::playOut(driver));
    EXPECT_EQ(profile->Money(), before - bet + 2 * bet + 3 * 10 * bet);
    EXPECT_EQ(GUISlotMachine::Instance()->Settle().extraIncome, 30 * bet);
    EXPECT_FALSE(driver.world().find("Canvas")->findDeep("BonusGame(Clone)"));
    EXPECT_EQ(storedGifts(), 1);
    EXPECT_EQ(presentCollectView::Instance()->currentGiftBox(), 1);
    // The next spin is paid and collects again.
    const std::int64_t after = profile->Money();
    driver.tap("Buttom/Spin");
    EXPECT_EQ(profile->Money(), after - bet);
    ASSERT_TRUE(testsupport::playOut(driver));
    EXPECT_EQ(profile->Money(), after + bet);
    EXPECT_EQ(storedGifts(), 4);
    driver.check();
    driver.quit();
}

// The game closed while the wheel turns: the next launch pays the bonus once, and the count left at
// the bet is the remainder, so the bonus is not awarded again.
TEST_F(MerryChirsmasFixturePlaythrough, ABonusCutAfterItsWheelSpinIsPaidOnceAndNotAwardedAgain) {
    auto& driver = enterAndCollectSixGifts();
    auto profile = frame::PlayerData::Instance();
    const std::int64_t bet = SlotBetInfo::TotalBet();
    const int betIndex = reels3::GUIBottomBarController::Instance()->curBetIdx();
    const std::int64_t before = profile->Money();
    driver.tap("Buttom/Spin");
    for (int step = 0; step < 60 * 20 && !driver.findOrNone("gift_boxes/Box2"); ++step)
        driver.steps(1);
    driver.wait(0.5);
    driver.tap("gift_boxes/Box2");
    for (int step = 0; step < 60 * 10 && !driver.findOrNone("wheelPage/SpinWheel"); ++step)
        driver.steps(1);
    driver.wait(0.6);
    driver.tap("wheelPage/SpinWheel");
    driver.wait(1);
    ASSERT_EQ(profile->Money(), before - bet + 2 * bet);
    testsupport::expectCoinsAtEachRelaunch(driver, before - bet + 2 * bet + 3 * 10 * bet);
    driver.launch();
    EXPECT_EQ(presentCollectView::storedCount(betIndex), 1);
    driver.quit();
}

// The game closed or killed after the spin whose gifts fill the collector is scored and before they
// land: the gifts stay collected, so the next launch finds the count full at that bet and the next
// spin there starts the bonus, which pays as it would have.
TEST_F(MerryChirsmasFixturePlaythrough, GiftsCutBeforeTheyLandStayCollectedAndTheirBonusComesNext) {
    auto& first = enterAndCollectSixGifts();
    auto profile = frame::PlayerData::Instance();
    const std::int64_t bet = SlotBetInfo::TotalBet();
    const int betIndex = reels3::GUIBottomBarController::Instance()->curBetIdx();
    const std::int64_t before = profile->Money();
    first.tap("Buttom/Spin");
    auto machine = GUISlotMachine::Instance();
    for (int step = 0; step < 60 * 20 && machine->CurrentState() != &machine->Settle(); ++step)
        first.steps(1);
    ASSERT_EQ(machine->CurrentState(), &machine->Settle());
    first.steps(2);
    ASSERT_EQ(presentCollectView::Instance()->currentGiftBox(), 6) << "the gifts are still in flight";
    const std::int64_t spun = before - bet + 2 * bet;
    ASSERT_EQ(profile->Money(), spun);
    platform::testing::TempFolder killed;
    std::filesystem::copy(folder.path(), killed.path(), std::filesystem::copy_options::recursive);
    first.quit();
    auto options = first.options();
    options.dataFolder = killed.path();
    playtest::Driver afterKill(options);
    for (auto* game : {&first, &afterKill}) {
        SCOPED_TRACE(game == &first ? "quit" : "kill");
        game->launch();
        EXPECT_EQ(frame::PlayerData::Instance()->Money(), spun);
        EXPECT_EQ(presentCollectView::storedCount(betIndex), 9);
        testsupport::passLobbyEntry(*game);
        ASSERT_EQ(testsupport::enterMachine(*game, "MerryChirsmas"), "Slot33_2\n");
        ASSERT_EQ(reels3::GUIBottomBarController::Instance()->curBetIdx(), betIndex);
        // The next spin's gifts land on the full count and the bonus follows: 3 x 10 bets.
        game->tap("Buttom/Spin");
        for (int step = 0; step < 60 * 20 && !game->findOrNone("gift_boxes/Box2"); ++step)
            game->steps(1);
        ASSERT_TRUE(game->findOrNone("gift_boxes/Box2"));
        ASSERT_TRUE(testsupport::playOut(*game));
        EXPECT_EQ(frame::PlayerData::Instance()->Money(), spun - bet + 2 * bet + 3 * 10 * bet);
        EXPECT_EQ(presentCollectView::storedCount(betIndex), 12 % 8);
        game->check();
        game->quit();
    }
}

// Counts are kept per bet: gifts collected at one bet are there again after a visit to another,
// and a full count stored at a bet never starts the bonus on a bet change, only at the next settle.
TEST_F(MerryChirsmasFixturePlaythrough, CountsArePerBetAndAFullCountWaitsForTheNextSettle) {
    auto& driver = enterWithGiftsEverySpin(8);
    ASSERT_EQ(testsupport::enterMachine(driver, "MerryChirsmas"), "Slot33_2\n");
    auto bar = reels3::GUIBottomBarController::Instance();
    const int first = bar->curBetIdx();
    driver.tap("Buttom/Spin");
    ASSERT_TRUE(testsupport::playOut(driver));
    ASSERT_EQ(storedGifts(), 3);
    // A full count left at the next bet, as a bonus left unfinished would leave it.
    frame::GUIPersistenceData::SetInt(presentCollectView::keyFor(first + 1), 9);
    driver.wait(0.3);
    driver.tap("Buttom/BetPlus");
    ASSERT_EQ(bar->curBetIdx(), first + 1);
    driver.wait(1);
    EXPECT_EQ(presentCollectView::Instance()->currentGiftBox(), 9);
    EXPECT_FALSE(driver.findOrNone("gift_boxes/Box0"));
    driver.tap("Buttom/BetMinus");
    EXPECT_EQ(presentCollectView::Instance()->currentGiftBox(), 3);
    driver.wait(0.3);
    driver.tap("Buttom/BetPlus");
    // The next spin at the full bet starts the bonus after its own gifts have landed.
    driver.tap("Buttom/Spin");
    for (int step = 0; step < 60 * 20 && !driver.findOrNone("gift_boxes/Box0"); ++step)
        driver.steps(1);
    EXPECT_TRUE(driver.findOrNone("gift_boxes/Box0"));
    ASSERT_TRUE(testsupport::playOut(driver));
    // 9 + 3 gifts, one bonus: 12 mod 8.
    EXPECT_EQ(storedGifts(), 4);
    driver.check();
    driver.quit();
}

// Santa plays over every centre wild, and the next spin start removes his animations, the first one
// too while it still plays, and shows the wilds' tiles again.
constexpr const char* wildsInTheCentre = R"({
 "symbols": [{"id": 0, "type": "normal", "category": ["ghost"]},
             {"id": 1, "type": "wild", "category": ["wild"], "wildMultiplier": 2},
             {"id": 2, "type": "normal", "category": ["seven"]}],
 "paylines": [[1, 1, 1]], "payways": [[1, 1, 1]], "paybacks": [1], "payways_multiply_wild_multiplier": [0],
 "bonus_wheel_multiplier": [[2, 3, 5, 8, 10, 15, 20, 40]],
 "bonus_wheel_probability": [[1, 1, 1, 1, 1, 1, 1, 1]],
 "bonus_gift_box_multiplier": [[3, 5, 1]],
 "bonus_gift_box_probability": [[1, 1, 1]],
 "symbol_carry_gift_probability_reciprocal": [1000000],
 "gift_box_number_to_trigger_bonus": 8,
 "allWheels": [{"wheels": {"base_wheel": [[1, 0, 1, 0], [1, 0, 1, 0], [2, 0, 1, 0]]}}],
 "allMaps": [{"probability": 1, "wheels": {"base_map": [[1, 0, 1, 0], [1, 0, 1, 0], [1, 0, 0, 0]]}}],
 "window": {"width": 3, "height": 3}
})";

TEST_F(MerryChirsmasFixturePlaythrough, TheNextSpinRemovesSantaAndShowsTheWildsAgain) {
    auto& driver = enterWithFile(wildsInTheCentre, 9);
    ASSERT_EQ(testsupport::enterMachine(driver, "MerryChirsmas"), "Slot33_2\n");
    auto santa = reels3::merry_chirsmas::MerryChirsmasAnimationController::Instance();
    const auto& lines = GUISlotMachine::Instance()->AllLines;
    const auto captionNode = lines[0]->tiles[1]->additionImage->node();
    const auto placeInTile = std::make_tuple(captionNode->anchoredPosition(), captionNode->sizeDelta(),
                                             captionNode->anchorMin(), captionNode->anchorMax());
    driver.tap("Buttom/Spin");
    for (int step = 0; step < 60 * 10 && santa->frameAnimations.empty(); ++step)
        driver.steps(1);
    // Two wilds in the centre: two Santas, shaking their sacks over the hidden wilds.
    ASSERT_EQ(santa->frameAnimations.size(), 2u);
    EXPECT_FALSE(lines[0]->tiles[1]->baseImage->enabled());
    EXPECT_TRUE(lines[2]->tiles[1]->baseImage->enabled());
    driver.shot("merry_chirsmas_santa.png");
    std::vector<engine::Ref<engine::Node>> shown;
    for (auto& animation : santa->frameAnimations)
        shown.push_back(engine::Ref<engine::Node>(&animation->owner()));
    // The wild's "x2" stays readable: its overlay draws after Santa's frames, then after the
    // breathing Santa that follows.
    const auto caption = lines[0]->tiles[1]->additionImage;
    auto drawnOverSanta = [&] {
        const auto& rect = santa->animationRect[0];
        return caption->enabled() && caption->node()->parent() == rect && rect->childCount() >= 2 &&
               caption->node()->siblingIndex() == int(rect->childCount()) - 1;
    };
    EXPECT_TRUE(drawnOverSanta());
    for (int step = 0; step < 60 * 10 && santa->frameAnimations.size() < 4; ++step)
        driver.steps(1);
    ASSERT_EQ(santa->frameAnimations.size(), 4u);
    EXPECT_TRUE(drawnOverSanta());
    ASSERT_TRUE(testsupport::playOut(driver));
    driver.tap("Buttom/Spin");
    driver.steps(2);
    for (auto& node : shown)
        EXPECT_FALSE(node);
    for (const auto& line : lines) {
        EXPECT_TRUE(line->tiles[1]->baseImage->enabled());
        EXPECT_EQ(line->tiles[1]->additionImage->node()->parent(), line->tiles[1]->node());
    }
    EXPECT_EQ(std::make_tuple(captionNode->anchoredPosition(), captionNode->sizeDelta(),
                              captionNode->anchorMin(), captionNode->anchorMax()),
              placeInTile);
    ASSERT_TRUE(testsupport::playOut(driver));
    driver.check();
    driver.quit();
}

TEST(MerryChirsmasPlaythrough, TwoThousandSeededSpinsWithQuickStopsAutoSpinBetChangesAndReentryAllEnd) {
    testsupport::MixedRun run;
    run.machine = "MerryChirsmas";
    testsupport::playSeededMixedRun(41, run, testsupport::longRun(2000, 10));
}

} // namespace
