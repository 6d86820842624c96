/*
 * Checks the multiplier wheel from its arithmetic up to a played board: the pure rules, the
 * agreement of the art script with the reward tables, and whole spins over a store with
 * preferences and purchases. The fixture puts the wheel first in a chain of two actions, and the
 * tests open it with a win of 1000, spin, wait out the turn and collect. A spin adds the
 * multiplied win less the win itself. Whether it is free or sold hangs on a chance kept in the
 * preferences, so one wheel in a test affects the next.
 */
#include "commerce/offers/slot_action_controller.h"
#include "commerce/store_test.h"
#include "commerce/wheel/bubble_scale.h"
#include "commerce/wheel/multiplier_wheel_layout.h"
#include "commerce/wheel/multiplier_wheel_rules.h"
#include "commerce/wheel/win_mulitipiler_board.h"
#include "engine/ui/canvas.h"
#include "frame/owed_coins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace commerce {
namespace {

using Choice = platform::DesktopPurchases::Choice;

// The first high reward is 200, as 1000 becomes 200'000. 16'777'217 is 2^24 + 1, which a float
// rounds to 16'777'216, so doubling it gives 33'554'432 and not 33'554'434.
TEST(MultiplierWheelRulesTest, SpinArithmetic) {
    EXPECT_EQ(multiplyWin(1000, highWheelFace.rewards[0]), 200'000);
    // Single precision, as the wheel always paid: the last digit of a huge win is lost.
    EXPECT_EQ(multiplyWin(16'777'217, 2), 33'554'432);
    EXPECT_EQ(multiplyWin(0, 50), 0);
    // Slot 0 ends after eight full turns backwards, 8 * 360 = 2880.
    EXPECT_FLOAT_EQ(wheelSpinTarget(0), -2880);
    // fmod keeps the sign of its first argument, so whole turns are added to make the target
    // positive. What remains for slot 7 is 140, that is 7 slots of 20 degrees.
    EXPECT_FLOAT_EQ(std::fmod(wheelSpinTarget(7) + 2880 * 2, 360.f), 140);

    struct Case {
        std::int64_t distance, stepSize, steps, remainder;
    };
    // Up to 60 the count goes by ones. For 1000 the step is 1000 / 60 = 16, sixty steps make 960
    // and 40 remain. A distance of 0 gives no steps at all.
    for (auto c : {Case{30, 1, 30, 0}, Case{60, 1, 60, 0}, Case{1000, 16, 60, 40}, Case{0, 0, 0, 0}}) {
        auto plan = openingCountUp(c.distance);
        EXPECT_EQ(plan.stepSize, c.stepSize) << c.distance;
        EXPECT_EQ(plan.steps, c.steps) << c.distance;
        EXPECT_EQ(plan.remainder, c.remainder) << c.distance;
        // Whatever the rounding, steps and remainder together must land exactly on the distance.
        EXPECT_EQ(plan.stepSize * plan.steps + plan.remainder, c.distance);
    }
}

// The faces are drawn from numbers in the art script: they must be the ones the wheel pays.
TEST(MultiplierWheelRulesTest, TheArtShowsTheTablesThatPay) {
    auto script = std::filesystem::path(SLOTS_SOURCE_DIR) / "content/art/commerce/wheel.mjs";
    std::ifstream file(script);
    ASSERT_TRUE(file) << "the wheel's art script";
    std::stringstream text;
    text << file.rdbuf();
    // Finds "const NAME = [...]" in the script and splits what stands before the first closing
    // bracket at its commas. stof skips leading white space, so the list may run over several
    // lines, but a comma after the last number followed by a line break would leave a blank item,
    // on which stof throws.
    auto listed = [&](const std::string& name) {
        std::smatch m;
        // The match holds iterators into the searched string, so the text needs a named copy that
        // lives as long as m is read.
        auto source = text.str();
        EXPECT_TRUE(std::regex_search(source, m, std::regex("const " + name + " = \\[([^\\]]*)\\]")));
        std::vector<float> values;
        std::stringstream list(m[1].str());
        for (std::string item; std::getline(list, item, ',');)
            values.push_back(std::stof(item));
        return values;
    };
    auto low = listed("LOW"), high = listed("HIGH");
    // Order and length count as well as values, since slot and reward are matched by position.
    EXPECT_EQ(low, std::vector<float>(lowWheelFace.rewards.begin(), lowWheelFace.rewards.end()));
    EXPECT_EQ(high, std::vector<float>(highWheelFace.rewards.begin(), highWheelFace.rewards.end()));
}

class MultiplierWheelTest : public testsupport::StoreTest {
protected:
    engine::Ref<engine::Node> canvas;
    engine::Ref<WinMulitipilerBoard> board;
    int resumed = 0;
    int nextActions = 0;

    void SetUp() override {
        StoreTest::SetUp();
        registerWheelTemplates(world);
        canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
        // A chain of a wheel and one more action, whose hook only counts.
        auto controller = SlotActionController::Instance();
        RealisationSubSituation sub;
        sub.actions.emplace();
        sub.actions->push_back({"show", "small_multiplier_wheel"});
        sub.actions->push_back({"show", "small_pack_coins"});
        // The tests show the wheel themselves with index 0, its place in this list; going on with
        // the chain therefore means reaching the action at index 1.
        controller->Matched_Sub_situation = sub;
        controller->ShowSmallPackCoinAction.add([this](int, Continuation::Function next) {
            ++nextActions;
            next();
        });
    }

    // Opens a wheel and keeps it in board, replacing the one of an earlier call. The assertion
    // leaves only this helper, not the calling test.
    void open(bool high, std::int64_t win) {
        board = showMultiplierWheel(
            canvas, high, 0, [this] { ++resumed; }, win);
        ASSERT_TRUE(board);
        steps(2);
    }
    // An empty reference counts as not shown, so a panel that is gone and one that is inactive
    // read alike.
    bool shown(const engine::Ref<engine::Node>& node) const { return node && node->activeSelf(); }
    // The spin the free panel starts: its exit, then the 5 s turn.
    void spinFree() {
        board->TrySpin();
        steps(1);
        ASSERT_TRUE(shown(board->GiftPanel));
        board->clickFreeSpin();
        seconds(0.8);
    }
    // Skip has two meanings: before a spin it closes the wheel without paying, after the turn it
    // collects. The wait lets the board close and the chain continue.
    void collect() {
        board->Skip();
        seconds(0.6);
    }
};

// With a multiplier of 5, for example, the board would show 5000 and the coins would grow by 4000.
// The test then waits past the automatic collect to see that nothing is paid twice.
TEST_F(MultiplierWheelTest, TheFreeSpinPaysTheMultipliedWinOnceAndGoesOnWithTheChain) {
    open(false, 1000);
    // The ratio belongs to the class, not to one board: it reads 1 for a newly opened wheel and
    // takes the multiplier after the spin.
    EXPECT_EQ(WinMulitipilerBoard::winRatio, 1);
    spinFree();
    EXPECT_EQ(prefs().getInt(WinMulitipilerBoard::leftGiftChanceKey, 1), 0)
        << "written as soon as it is used, so a following wheel cannot reuse it";
    EXPECT_FALSE(board->canTouchSkip) << "nothing may be collected while the wheel turns";
    seconds(WinMulitipilerBoard::spinSeconds + 0.1);
    ASSERT_TRUE(board->canTouchSkip);
    // indexer is the slot the wheel stopped on and picks the reward from the face's table.
    const auto mul = lowWheelFace.rewards[std::size_t(board->indexer)];
    EXPECT_EQ(board->money(), multiplyWin(1000, mul));
    EXPECT_EQ(WinMulitipilerBoard::winRatio, int(mul));
    // Ten full turns are added to keep fmod's result positive; the wheel must rest at 20 degrees
    // for each slot.
    EXPECT_NEAR(std::fmod(board->zhuanpan->localEulerAngles().z + 3600, 360.f), 20.f * board->indexer, 0.01);
    EXPECT_EQ(board->skipButtonTitle->text(), "COLLECT");
    collect();
    EXPECT_EQ(coins(), startCoins + multiplyWin(1000, mul) - 1000);
    EXPECT_EQ(nextActions, 1);
    EXPECT_EQ(resumed, 1);
    // The timed collect comes to nothing once collected.
    seconds(WinMulitipilerBoard::autoCollectSeconds);
    EXPECT_EQ(coins(), startCoins + multiplyWin(1000, mul) - 1000);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(board) << "the wheel is gone";

    // Every later wheel sells its spin.
    open(true, 1000);
    board->TrySpin();
    steps(1);
    EXPECT_TRUE(shown(board->IAPPanel));
    EXPECT_FALSE(shown(board->GiftPanel));
}

// Destroys the board in the middle of its turn and starts again from the saved preferences: the
// extra coins are owed from the spin on, and are paid once at the next launch.
TEST_F(MultiplierWheelTest, AWheelCutWhileItTurnsHasWhatItAddsPaidOnceByTheNextLaunch) {
    open(false, 1000);
    spinFree();
    seconds(1);
    // The slot is already drawn while the wheel turns, so the amount owed can be worked out before
    // the board is destroyed.
    const auto added = multiplyWin(1000, lowWheelFace.rewards[std::size_t(board->indexer)]) - 1000;
    // With a multiplier of 1 nothing would be owed and the checks below would prove nothing.
    ASSERT_GT(added, 0);
    engine::destroy(board->node());
    steps(1);
    // Commits the preferences and reopens them from the same folder, so that only what reached the
    // disk survives, as after a real restart.
    auto relaunch = [this] {
        ASSERT_TRUE(prefs().commit());
        services->preferences = platform::Preferences::openInFolder(folder.path()).value();
    };
    relaunch();
    EXPECT_EQ(coins(), startCoins) << "nothing paid while it turned";
    EXPECT_EQ(frame::payUnfinishedRounds(world.random()), added);
    EXPECT_EQ(coins(), startCoins + added);
    // A second restart shows that the paid debt is also gone from the saved data and not just from
    // memory.
    relaunch();
    EXPECT_EQ(frame::payUnfinishedRounds(world.random()), 0);
}

// Skipping an unspun wheel leaves the free chance at 1, and the second half relies on that: its
// wheel must offer the free panel again.
TEST_F(MultiplierWheelTest, SkipBeforeSpinningPaysNothingAndSkipIsDeadOnceTheFreeSpinIsChosen) {
    open(false, 1000);
    collect();
    EXPECT_EQ(coins(), startCoins);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(prefs().getInt(WinMulitipilerBoard::leftGiftChanceKey, 1), 1);

    open(false, 1000);
    board->TrySpin();
    steps(1);
    board->clickFreeSpin();
    board->Skip(); // between the choice and the spin
    seconds(0.8);
    // Still the 1 of the first wheel; a skip that got through would have made it 2.
    EXPECT_EQ(resumed, 1) << "the skip did nothing";
    seconds(WinMulitipilerBoard::spinSeconds + 0.1);
    ASSERT_TRUE(board);
    const auto win = board->money();
    EXPECT_GT(win, 1000);
    // Not collected by hand: it collects by itself, once.
    seconds(WinMulitipilerBoard::autoCollectSeconds + 1);
    EXPECT_EQ(coins(), startCoins + win - 1000);
    EXPECT_EQ(resumed, 2);
}

// A cancelled purchase changes nothing, a completed one credits 75'000 and turns the wheel, whose
// gain comes on top when collected. The callback still runs once, but the second action is left
// out.
TEST_F(MultiplierWheelTest, ABoughtSpinIsCreditedByTheStoreSpinsAndEndsTheChain) {
    // Uses up the free chance beforehand, so that TrySpin opens the purchase panel.
    prefs().setInt(WinMulitipilerBoard::leftGiftChanceKey, 0);
    open(false, 1000);
    EXPECT_EQ(board->leftBtnText->text(),
              "<sprite name=icons/coin>75,000+1<sprite name=commerce/wheel/icon>spin $1.99");
    board->TrySpin();
    steps(1);
    ASSERT_TRUE(shown(board->IAPPanel));
    board->Buy(0);
    answer(Choice::Cancel);
    EXPECT_TRUE(shown(board->IAPPanel)) << "a cancelled purchase leaves the panel open";
    EXPECT_EQ(coins(), startCoins);
    board->Buy(0);
    answer(Choice::Buy);
    EXPECT_EQ(coins(), startCoins + 75'000) << "the store credits the pack";
    // The first 0.3 s are for the time between the purchase and the start of the turn.
    seconds(0.3 + WinMulitipilerBoard::spinSeconds + 0.1);
    ASSERT_TRUE(board->canTouchSkip) << "the bought spin has turned";
    EXPECT_EQ(prefs().getInt(WinMulitipilerBoard::leftGiftChanceKey, 1), 0);
    EXPECT_FALSE(shown(board->IAPPanel));
    const auto win = board->money();
    collect();
    EXPECT_EQ(coins(), startCoins + 75'000 + win - 1000);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(nextActions, 0) << "a purchase ends the chain";
    auto journalled = journalWith("normal mul wheel");
    EXPECT_FALSE(journalled.empty()) << "the click and the purchase report the wheel as their entry";
}

// A failed purchase does not end the chain as a completed one does: the panel is closed by hand,
// the skip pays nothing and the second action still runs.
TEST_F(MultiplierWheelTest, ClosingThePurchasePanelThenSkippingGoesOnWithTheChain) {
    prefs().setInt(WinMulitipilerBoard::leftGiftChanceKey, 0);
    open(true, 1000);
    board->TrySpin();
    steps(1);
    board->Buy(1);
    answer(Choice::Fail);
    board->clickClose();
    seconds(0.6);
    EXPECT_FALSE(shown(board->IAPPanel));
    collect();
    EXPECT_EQ(coins(), startCoins);
    EXPECT_EQ(nextActions, 1);
    EXPECT_EQ(resumed, 1);
}

} // namespace
} // namespace commerce
