// TopCash played from the lobby as a player would: a downloaded file that stops the bonus symbol in
// the centre of the third reel on every spin forces the amazing cash bonus, whose offers can only
// draw a 3-bet cash item and a x2 multiplier; trying again once and taking the second offer pays six
// bets, the machine scrolls back into place, and the next spin works. And a long seeded run of
// spins, quick stops, auto spins, bet changes and re-entries in which every round ends, the coins
// add up and the reels show what was scored.
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "frame/player_data.h"
#include "platform/temp_folder.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_bet_info.h"
#include "reels3/symbol_entity_manager.h"
#include "reels3_themes_bonus/top_cash/amazing_cash_bonus.h"
#include "reels3_themes_bonus/top_cash/top_cash_animation.h"
#include "reels3_themes_bonus/top_cash/top_cash_settle.h"
#include "support/lobby_entry.h"
#include "support/long_runs.h"
#include "support/playtest.h"
#include "support/three_reel_play.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using reels3::GUISlotMachine;
using reels3::SlotBetInfo;

// The built-in file with reels that always show seven, triple bar, bonus (no line pays) and offers
// of the two items 2 (3 bets) and 6 (x2).
nlohmann::json bonusEverySpin() {
    auto file = reels3::SymbolEntityManager::builtInJsonForScene("TopCash");
    file["allWheels"] = {{{"wheels", {{"base_wheel", {{2, 0, 2, 0}, {3, 0, 3, 0}, {6, 0, 6, 0}}}}}}};
    file["allMaps"] = {
        {{"probability", 1}, {"wheels", {{"base_map", {{1, 0, 1, 0}, {1, 0, 1, 0}, {1, 0, 1, 0}}}}}}};
    file["offer_items_probability"] = {{0, 0, 5, 0, 0, 0, 5, 0}};
    file["offer_select_item_number"] = {{2}};
    file["offer_select_item_number_probability"] = {{1}};
    return file;
}

// Runs until the bonus's buttons take a decision.
bool waitForDecision(playtest::Driver& driver) {
    for (int step = 0; step < 60 * 30; ++step) {
        if (auto take = driver.findOrNone("gameview/TakeOffer"))
            if (auto button = take->get<engine::Button>(); button && button->interactable()) return true;
        driver.steps(1);
    }
    return false;
}

playtest::Options freshGame(const platform::testing::TempFolder& folder) {
    playtest::installGameHooks();
    playtest::Options options;
    options.seed = 11;
    options.dataFolder = folder.path();
    return options;
}

// Launches at level 30 and enters TopCash with a downloaded file that brings the cash bonus on every
// spin (the machine reads its file when it is entered); returns the scene entered.
std::string enterWithTheBonusOnEverySpin(playtest::Driver& driver,
                                         const platform::testing::TempFolder& folder) {
    driver.setInt("level", 30);
    driver.launch();
    std::ofstream(folder.path() / "TopCash_online.json") << bonusEverySpin().dump();
    testsupport::passLobbyEntry(driver);
    return testsupport::enterMachine(driver, "TopCash");
}

TEST(TopCashPlaythrough, ADownloadedFileForcesTheCashBonusWhoseTakenOfferPaysAndTheNextSpinWorks) {
    platform::testing::TempFolder folder;
    playtest::Driver driver(freshGame(folder));
    ASSERT_EQ(enterWithTheBonusOnEverySpin(driver, folder), "Slot33_2\n");
    auto profile = frame::PlayerData::Instance();
    const std::int64_t bet = SlotBetInfo::TotalBet();
    ASSERT_GT(bet, 0);
    const auto bar = driver.world().find("Canvas/Buttom");
    const float barY = bar->anchoredPosition().y;
    const std::int64_t before = profile->Money();
    auto canvas = driver.world().find("Canvas");
    auto decoration = canvas->getInChildren<reels3::top_cash::TopCashSceneDecoration>(true);
    ASSERT_TRUE(decoration);
    ASSERT_FALSE(decoration->shinyMoney.empty());
    const auto moneyLit = [&decoration] {
        for (const auto& light : decoration->shinyMoney)
            if (!light->enabled()) return false;
        return true;
    };
    EXPECT_FALSE(decoration->shinyMoney.front()->enabled());
    driver.tap("Buttom/Spin");
    // The money lights shine while the reels roll and go out as they stop.
    EXPECT_TRUE(moneyLit());
    auto machine = GUISlotMachine::Instance();
    for (int step = 0; step < 60 * 10 && machine->CurrentState() == &machine->Spin(); ++step)
        driver.steps(1);
    EXPECT_FALSE(decoration->shinyMoney.front()->enabled());
    // While an offer's items are revealed the display's frame lights blink and race; they stop when
    // the player may decide.
    engine::Ref<reels3::top_cash::AmazingCashBonus> bonus;
    for (int step = 0; step < 60 * 20; ++step, driver.steps(1)) {
        bonus = canvas->getInChildren<reels3::top_cash::AmazingCashBonus>(true);
        if (bonus && bonus->displayBoard->enabled()) break;
    }
    ASSERT_TRUE(bonus && bonus->displayBoard->enabled());
    ASSERT_EQ(bonus->frameLightAnchor.size(), 2u);
    driver.wait(0.5);
    EXPECT_TRUE(bonus->frameLightAnchor.front()->enabled());
    EXPECT_TRUE(bonus->frameLightAlpha.front()->enabled());
    const float runnerX = bonus->frameLightAnchor.front()->owner().anchoredPosition().x;
    driver.shot("top_cash_reveal.png");
    driver.wait(0.3);
    EXPECT_NE(bonus->frameLightAnchor.front()->owner().anchoredPosition().x, runnerX)
        << "the spark does not run";
    EXPECT_TRUE(bonus->titleScaleAnimation->enabled());
    ASSERT_TRUE(waitForDecision(driver));
    for (const auto& light : bonus->displayFrameLights)
        EXPECT_FALSE(light->enabled());
    EXPECT_FALSE(bonus->frameLightAnchor.front()->enabled());
    EXPECT_FALSE(bonus->frameLightAlpha.front()->enabled());
    driver.shot("top_cash_offer.png");
    // The machine has scrolled out of view below the bonus.
    EXPECT_LT(bar->anchoredPosition().y, barY - 700);
    driver.tap("gameview/TryAgain");
    ASSERT_TRUE(waitForDecision(driver));
    driver.tap("gameview/TakeOffer");
    ASSERT_TRUE(testsupport::playOut(driver));
    EXPECT_EQ(profile->Money(), before - bet + 6 * bet);
    EXPECT_EQ(GUISlotMachine::Instance()->Settle().extraIncome, 6 * bet);
    EXPECT_FALSE(driver.world().find("Canvas")->findDeep("AmazingCashBonus(Clone)"));
    EXPECT_FLOAT_EQ(bar->anchoredPosition().y, barY);
    driver.shot("top_cash_back.png");
    // The next spin is paid and brings the bonus again.
    driver.tap("Buttom/Spin");
    EXPECT_EQ(profile->Money(), before + 5 * bet - bet);
    ASSERT_TRUE(waitForDecision(driver));
    driver.tap("gameview/TakeOffer");
    ASSERT_TRUE(testsupport::playOut(driver));
    EXPECT_EQ(profile->Money(), before + 10 * bet);
    driver.check();
    driver.quit();
}

// On screens wider or squarer than 16:9 the board is kept whole and the rest is the bonus's own
// backdrop: nothing of the machine below, its top bar included, shows or takes a tap beside it.
TEST(TopCashPlaythrough, OnEveryScreenShapeTheCashBonusCoversTheWholeMachine) {
    for (const engine::Vec2 size : {engine::Vec2{1600, 720}, engine::Vec2{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        platform::testing::TempFolder folder;
        auto options = freshGame(folder);
        options.screenSize = size;
        playtest::Driver driver(options);
        ASSERT_EQ(enterWithTheBonusOnEverySpin(driver, folder), "Slot33_2\n");
        const auto back = driver.find("TopBar/Back");
        driver.tap("Buttom/Spin");
        ASSERT_TRUE(waitForDecision(driver));
        auto bonus = driver.world().find("Canvas")->findDeep("AmazingCashBonus(Clone)");
        ASSERT_TRUE(bonus);
        auto& screen = engine::ui(driver.world());
        for (const engine::Vec2 point : {driver.centreOnScreen(*back), engine::Vec2{size.x / 2, size.y - 2},
                                         engine::Vec2{2, size.y / 2}}) {
            auto hit = screen.hitTest(point);
            EXPECT_TRUE(hit && (hit == bonus || hit->isChildOf(*bonus)))
                << "at (" << point.x << ", " << point.y << ") " << (hit ? hit->path() : "nothing");
        }
        driver.tap("gameview/TakeOffer");
        ASSERT_TRUE(testsupport::playOut(driver));
        driver.check();
        driver.quit();
    }
}

// The game closed while the reels that start the bonus still roll, or while the bonus shows, before
// its first offer is drawn or after the take and before the payment: the next launch pays it once, a
// drawn offer of six bets (every offer of this file), the spin's stake gone.
TEST(TopCashPlaythrough, ACashBonusCutBeforeItsFirstOfferOrAfterTheTakeIsPaidOnceAtTheNextLaunch) {
    enum class Cut { Rolling, BeforeFirstOffer, Taken };
    for (const Cut cut : {Cut::Rolling, Cut::BeforeFirstOffer, Cut::Taken}) {
        SCOPED_TRACE(cut == Cut::Rolling            ? "while the reels roll"
                     : cut == Cut::BeforeFirstOffer ? "before the first offer"
                                                    : "after the take");
        platform::testing::TempFolder folder;
        playtest::Driver driver(freshGame(folder));
        ASSERT_EQ(enterWithTheBonusOnEverySpin(driver, folder), "Slot33_2\n");
        const std::int64_t bet = SlotBetInfo::TotalBet();
        const std::int64_t before = frame::PlayerData::Instance()->Money();
        driver.tap("Buttom/Spin");
        if (cut == Cut::Rolling) {
            driver.wait(0.5);
            auto machine = reels3::GUISlotMachine::Instance();
            ASSERT_EQ(machine->CurrentState(), &machine->Spin()) << "the reels still roll";
        } else if (cut == Cut::Taken) {
            ASSERT_TRUE(waitForDecision(driver));
            driver.tap("gameview/TakeOffer");
            driver.wait(1);
        } else {
            for (int step = 0; step < 60 * 20 && !driver.findOrNone("AmazingCashBonus(Clone)"); ++step)
                driver.steps(1);
            ASSERT_TRUE(driver.findOrNone("AmazingCashBonus(Clone)"));
        }
        EXPECT_EQ(frame::PlayerData::Instance()->Money(), before - bet) << "nothing paid before the cut";
        testsupport::expectCoinsAtEachRelaunch(driver, before - bet + 6 * bet);
    }
}

// The back control taken right after a spin that brings the cash bonus, before it greys out: its
// offer of six bets is paid when the machine is entered again, before a new spin could replace it.
TEST(TopCashPlaythrough, ACashBonusLeftByTheBackControlIsPaidWhenTheMachineIsEnteredAgain) {
    platform::testing::TempFolder folder;
    playtest::Driver driver(freshGame(folder));
    ASSERT_EQ(enterWithTheBonusOnEverySpin(driver, folder), "Slot33_2\n");
    const std::int64_t bet = SlotBetInfo::TotalBet();
    const std::int64_t before = frame::PlayerData::Instance()->Money();
    ASSERT_TRUE(testsupport::leaveOnceTheSpinHolds(driver, reels3::top_cash::cashBonusRound));
    ASSERT_EQ(testsupport::enterMachine(driver, "TopCash"), "Slot33_2\n");
    EXPECT_EQ(frame::PlayerData::Instance()->Money(), before - bet + 6 * bet);
    testsupport::expectNothingOwed("TopCash");
}

TEST(TopCashPlaythrough, TwoThousandSeededSpinsWithQuickStopsAutoSpinBetChangesAndReentryAllEnd) {
    testsupport::MixedRun run;
    run.machine = "TopCash";
    testsupport::playSeededMixedRun(43, run, testsupport::longRun(2000, 10));
}

} // namespace
