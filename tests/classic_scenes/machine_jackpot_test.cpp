/*
 * Plays whole spins in a built slot scene and follows a jackpot from the draw to the player's
 * coins. The spin takes the bet and draws at once, the win is held as owed coins while the reels
 * roll, and it is paid with the line win when the round settles or by payUnfinishedRounds at the
 * next launch. Around this, the tests check the panel, the counting board, the messages about
 * other winners and the drawn win lines. A test manager replaces chance with a switch, and it has
 * to be registered before the first frames run.
 */
#include "classic/bets/bet_controller.h"
#include "classic/machine/round_debts.h"
#include "classic/machine/slot_machine.h"
#include "classic/machine/slot_machine_jackpot.h"
#include "classic/scene/payline_control.h"
#include "classic/scene/slots_new_style_scene.h"
#include "classic/state/slot_state.h"
#include "classic_scenes/classic_scene_templates.h"
#include "classic_scenes/jackpot/all_jackpot_controller.h"
#include "classic_scenes/jackpot/jackpot_ui_view_controller.h"
#include "classic_scenes/jackpot/machine_jackpot_managers.h"
#include "classic_scenes/paylines/particle_line_animation.h"
#include "frame/game_test.h"
#include "frame/gui_persistence_data.h"
#include "frame/language_service.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "frame/ui_switch_manager.h"
#include "toolkit/celebrations/animate_score_text_script.h"
#include "toolkit/celebrations/slot_big_win_huge_win_animation_controller.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <limits>

namespace classic {
namespace {

// The scene type of the machine under test, given to UISwitchManager before the scene is built.
constexpr int magicParadise = 2;

// Ocean world's pools, lent to the machine under test: every spin joins, and the player's draw
// always hits while the simulated players' never does.
class LentJackpot : public OceanWorkJackpotManager {
public:
    bool MatchJoinCondition() const override { return true; }
    // A chance of 1 hits on the first try and the largest int practically never does. This is
    // asked only for pools whose dynamicHitChance is on, so SetUp turns that on for the lent
    // pools.
    int UpdateJackPotHitChance(bool realUser) override {
        return realUser && playerHits ? 1 : std::numeric_limits<int>::max();
    }
    // Tests turn this off when a spin has to end without a jackpot.
    bool playerHits = true;
};

class MachineJackpot : public testsupport::GameTest {
protected:
    engine::Ref<slotMachine> machine;
    engine::Ref<BetController> bets;
    engine::Ref<frame::PlayerData> profile;
    engine::Ref<LentJackpot> lent;
    engine::Ref<SlotMachineJackpot> jackpot;

    void SetUp() override {
        GameTest::SetUp();
        root->add<frame::UISwitchManager>()->sceneType = magicParadise;
        profile = frame::PlayerData::Instance();
        profile->Money(1'000'000);
        registerClassicSceneTemplates(world);
        buildSlotsNewStyle(world);
        auto registry = AllJackpotController::Instance();
        // The machines' own simulated players never win here, so nothing else slides in.
        for (auto& m : registry->managers)
            for (auto& pot : m->AllJackPots) {
                // Both fields are needed: the base chance counts only once the dynamic one is off.
                pot->dynamicHitChance = false;
                pot->baseHitChance = std::numeric_limits<int>::max();
            }
        lent = registry->node()->add<LentJackpot>();
        // The manager takes the scene's name and joins the registry before any frame is stepped,
        // so that the machine finds it there when it starts; JackPotModeOn shows that it did.
        lent->JackPotSceneName = "magic paradise";
        lent->FakePlayerBetMoney = 0; // the pools hold still while the spin is checked
        for (auto& pot : lent->AllJackPots)
            pot->dynamicHitChance = true;
        registry->managers.push_back(lent);
        steps(2);
        machine = world.find("slotMachine")->get<slotMachine>();
        bets = world.find("betManager")->get<BetController>();
        jackpot = machine->get<SlotMachineJackpot>();
    }

    // Steps first and looks afterwards, at 60 frames a second, so the default limit is 720 frames.
    // False means the round did not settle in time.
    bool playUntilNormal(double limitSeconds = 12) {
        for (int i = 0; i < int(limitSeconds * 60); ++i) {
            steps(1);
            if (SlotState::getInstance()->State() == SlotState::Normal) return true;
        }
        return false;
    }
};

TEST_F(MachineJackpot, AWonJackpotIsPaidOnceWithTheLineWinAndShownAsPaid) {
    ASSERT_TRUE(jackpot->JackPotModeOn);
    ASSERT_TRUE(jackpot->jackpotUIVC());
    EXPECT_TRUE(jackpot->jackpotUIVC()->node()->activeSelf());
    auto& mega = *lent->AllJackPots[2];
    // Taken before the spin, because the bet leaves the player's coins as soon as the reels start.
    const std::int64_t before = profile->Money();
    const std::int64_t bet = bets->betMoney();
    const int hitsBefore = profile->JackpotHitCnt();

    machine->spinPanels();
    EXPECT_TRUE(jackpot->ShouldShowPlayerGetJackpotAnimation()) << "the draw comes with the bet";
    EXPECT_EQ(lent->wonIndex, 2) << "the highest pool is drawn first";
    // Must be read before the round settles, as the payout lowers the pool that the share is taken
    // from.
    const std::int64_t promised = lent->AmountForPlayer(2);
    EXPECT_TRUE(frame::OwedCoins(jackpotRound).holdsFeature()) << "held from the draw";
    // Read after the draw, so this spin's own contribution is already inside and the payout is the
    // only change left to measure.
    const std::int64_t poolBefore = mega.TotalPotMoney();
    ASSERT_TRUE(playUntilNormal());
    // Keys under "owed." hold coins due from an unfinished round; one left here would be paid
    // again at the next launch.
    EXPECT_TRUE(services->preferences.keysStartingWith("owed.").empty()) << "handed over";

    const std::int64_t shown = jackpot->animateScore->Score();
    EXPECT_EQ(shown, promised);
    EXPECT_GT(shown, 0);
    // The balance is the old coins less the bet, plus the jackpot, plus the line win of this
    // round. With 1,000,000 coins, a bet of 200, a jackpot of 500 and a line win of 40 it would be
    // 1,000,340.
    EXPECT_EQ(profile->Money(), before - bet + shown + machine->scoreGetThisRound);
    EXPECT_EQ(mega.TotalPotMoney(), poolBefore - shown);
    EXPECT_EQ(profile->JackpotHitCnt(), hitsBefore + 1);
    EXPECT_FALSE(jackpot->ShouldShowPlayerGetJackpotAnimation()) << "paid once";

    // The next spin draws afresh; a miss pays nothing more.
    lent->playerHits = false;
    const std::int64_t next = profile->Money();
    machine->spinPanels();
    EXPECT_FALSE(jackpot->ShouldShowPlayerGetJackpotAnimation());
    ASSERT_TRUE(playUntilNormal());
    EXPECT_EQ(profile->Money(), next - bet + machine->scoreGetThisRound);
}

// A game killed while the reels roll after the draw gets the jackpot at the next launch, with the
// spin's line win, exactly once, and the pool gives it up as it does when the spin settles.
TEST_F(MachineJackpot, AJackpotCutWhileTheReelsRollIsPaidAtTheNextLaunch) {
    // Tells payUnfinishedRounds how to settle a round stored under the jackpot's name.
    frame::registerFeatureSettler(std::string(jackpotRound), settleHeldPayout);
    const std::int64_t before = profile->Money();
    machine->spinPanels();
    const std::int64_t promised = lent->AmountForPlayer(lent->wonIndex);
    const auto& pool = *lent->AllJackPots[std::size_t(lent->wonIndex)];
    const std::int64_t poolAtDraw = pool.TotalPotMoney();
    ASSERT_GE(poolAtDraw, promised);
    steps(10);
    // Proves that the cut falls inside the round: once the last reel stops, the ordinary payout
    // could already be under way.
    ASSERT_TRUE(machine->Lines.back()->Rolling());
    const auto lineWin = frame::OwedCoins(lineWinRound).amount();
    // What the last step committed is what a kill leaves.
    services->preferences = platform::Preferences::openInFolder(folder.path()).value();
    EXPECT_EQ(frame::payUnfinishedRounds(world.random()), promised + lineWin);
    EXPECT_EQ(profile->Money(), before - bets->betMoney() + promised + lineWin);
    // The settler works on stored data, so the pool is read from storage and not from the manager.
    // The default of -1 would expose a missing key.
    EXPECT_EQ(frame::GUIPersistenceData::GetLong(pool.jackpotName, -1), poolAtDraw - promised);
    EXPECT_EQ(frame::payUnfinishedRounds(world.random()), 0) << "paid once";
}

// The panel sits in the top bar, between the coins and the level, and hides none of the symbols.
TEST_F(MachineJackpot, ThePanelLiesInTheTopBarClearOfTheReels) {
    auto panel = jackpot->jackpotUIVC();
    ASSERT_TRUE(panel);
    // Takes the lowest and highest of the corners, so it does not depend on their order.
    auto span = [](const engine::Node& node) {
        const auto corners = node.worldCorners();
        float low = corners[0].y, high = corners[0].y;
        for (const auto& c : corners)
            low = std::min(low, c.y), high = std::max(high, c.y);
        return std::pair{low, high};
    };
    const auto [panelLow, panelHigh] = span(*panel->node());
    const auto [barLow, barHigh] = span(*world.find("Canvas/TopBar"));
    const auto [reelsLow, reelsHigh] = span(*world.find("Canvas/SlotArea/Reels"));
    EXPECT_GE(panelLow, barLow - 0.5f);
    EXPECT_LE(panelHigh, barHigh + 0.5f);
    // World y grows upwards, so the panel's bottom edge has to lie above the top of the reels.
    EXPECT_GT(panelLow, reelsHigh);
}

TEST_F(MachineJackpot, TheBoardIsCountingWhenItsPopupShowsAndEndsOnTheExactAmount) {
    auto board = jackpot->animateScore;
    auto popup = jackpot->jackpotWin;
    ASSERT_TRUE(board && popup);
    EXPECT_FALSE(board->node()->isChildOf(*popup)) << "the score is set before the popup shows";
    ASSERT_TRUE(board->BigWinController);
    EXPECT_TRUE(board->BigWinController->node()->isChildOf(*popup)) << "the title plays its intro when shown";

    machine->spinPanels();
    const std::int64_t promised = lent->AmountForPlayer(lent->wonIndex);
    int waited = 0;
    // Waits at most 12 s of frames; the assertion after it tells a popup that opened from a wait
    // that ran out.
    while (!popup->activeSelf() && waited++ < 12 * 60)
        steps(1);
    ASSERT_TRUE(popup->activeSelf());
    EXPECT_TRUE(board->node()->activeInHierarchy());
    EXPECT_TRUE(board->scoreText->enabled()) << "already counting as the popup appears";
    EXPECT_GT(board->node()->localScale().x, 0);
    EXPECT_EQ(board->Score(), promised);

    std::string shown;
    for (int i = 0; i < 4 * 60 && popup->activeSelf(); ++i) {
        steps(1);
        // Remembers the last text seen while the score was visible, since it cannot be read
        // reliably once the board has closed.
        if (board->scoreText->enabled()) shown = board->scoreText->text();
    }
    // The board shows plain digits without grouping commas, unlike the ticker and the messages.
    EXPECT_EQ(shown, std::to_string(promised)) << "the count ends on the amount won";
}

TEST_F(MachineJackpot, OthersWinsSlideInAndLeavingStopsListening) {
    auto panel = jackpot->OthersWinPanel;
    ASSERT_TRUE(panel);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, SlotMachineJackpot::othersWinHiddenX);
    world.setTimeScale(0); // a popup has paused the game; the message still comes and goes
    // Raised straight on the manager, so no simulated bet is needed. Index 1 of several pools
    // reads as Major and index 0 as Minor.
    lent->OthersWinEvent.raise(123'456'789, 1, true, "ocean world");
    seconds(0.6);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, SlotMachineJackpot::othersWinShownX);
    const auto text = jackpot->othersWinText->text();
    EXPECT_NE(text.find("won Major in ocean world"), std::string::npos) << text;
    EXPECT_NE(text.find("123,456,789"), std::string::npos) << text;
    // The amount's size and colour tags are read, not shown as typed.
    auto label = jackpot->othersWinText;
    // Wrapping is off so that the preferred width is that of an unbroken line. With rich text off
    // the tags count as characters, which makes the typed width clearly larger; both settings are
    // put back afterwards.
    label->style.wrap = false;
    const float read = label->preferredSize().x;
    label->style.richText = false;
    const float typed = label->preferredSize().x;
    label->style.richText = true;
    label->style.wrap = true;
    EXPECT_LT(read, typed * 0.8f);
    // With the 0.6 s already passed this makes 4.2 s, enough for the message to slide in, stay and
    // leave.
    seconds(3.6);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, SlotMachineJackpot::othersWinHiddenX);

    // Told in the player's language.
    auto& language = frame::Language::LanguageService::Instance();
    language.Language(frame::Language::LanguageInfo("German"));
    lent->OthersWinEvent.raise(1'000, 0, true, "ocean world");
    const auto german = jackpot->othersWinText->text();
    // The message is built when the event is raised, so the language can go back at once, and
    // must, because the service is shared.
    language.Language(frame::Language::LanguageInfo::English);
    EXPECT_NE(german.find("gewinnt Minor in ocean world"), std::string::npos) << german;
    seconds(4.2);

    auto other = AllJackpotController::Instance()->managers.front();
    jackpot->CleanManagerEvent();
    // Emptied first, so that any handler still attached would betray itself by writing a message.
    jackpot->othersWinText->setText("");
    other->OthersWinEvent.raise(5, 0, false, "gems world");
    EXPECT_EQ(jackpot->othersWinText->text(), "");
}

TEST_F(MachineJackpot, WonLinesAreDrawnOverTheDimmedReelsUntilTheNextSpin) {
    // Keeps the jackpot popup out of the way, so only line wins are shown.
    lent->playerHits = false;
    auto control = world.find("PaylineController")->get<PaylineControl>();
    auto particles = engine::Ref<ParticleLineAnimation>(
        dynamic_cast<ParticleLineAnimation*>(control->paylineAnimation.get()));
    ASSERT_TRUE(particles) << "magic paradise draws particle lines";
    bool drawn = false;
    // Wins are left to chance, so up to 40 spins are tried. The inner loop leaves as soon as lines
    // are drawn, while they can still be inspected, or when the round ends without any.
    for (int spin = 0; spin < 40 && !drawn; ++spin) {
        machine->spinPanels();
        for (int i = 0; i < 12 * 60; ++i) {
            steps(1);
            drawn = !particles->flashSymbolLines.empty() && !particles->drawLines.empty();
            if (drawn || SlotState::getInstance()->State() == SlotState::Normal) break;
        }
    }
    ASSERT_TRUE(drawn) << "a line win within 40 spins";
    auto panel = world.find("Canvas/SloViewObject/paylinesSymbolPanel");
    EXPECT_GT(panel->childCount(), 0u) << "the won symbols are lit above the reels";
    EXPECT_FLOAT_EQ(particles->tileImages.front()->alpha(), particles->ignoreSymbolAlpha);
    ASSERT_TRUE(playUntilNormal(60));
    // No frame is stepped after this call, so the lines must be cleared and the symbols lit again
    // by the spin itself.
    machine->spinPanels();
    EXPECT_TRUE(particles->drawLines.empty()) << "the next spin clears the lines";
    EXPECT_TRUE(particles->flashSymbolLines.empty());
    EXPECT_FLOAT_EQ(particles->tileImages.front()->alpha(), 1);
}

// Needs no scene, as the message is built by a static function. The empty tier leaves two spaces
// after "won", and the amount gets its commas.
TEST(OthersWinMessage, FillsTheNameAmountMachineAndTier) {
    EXPECT_EQ(SlotMachineJackpot::othersWinMessage(SlotMachineJackpot::othersWinMessageFallback, "Guest 1234",
                                                   2'500'000, "gems world", ""),
              "Guest 1234 won  in gems world \n <size=28><color=#FCFC0CFF>2,500,000</color></size>");
}

} // namespace
} // namespace classic
