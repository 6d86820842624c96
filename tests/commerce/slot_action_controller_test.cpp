/*
 * Tests the way from a strategy to the offers a player sees. Conditions are matched against player
 * facts, the first situation that holds picks a sub-situation, and its actions then run as a chain
 * of offers opened through a machine's hooks. Each offer receives a continuation that opens the
 * next one or, at the end, resumes the machine. The chain tests share one controller instance
 * whose evaluation must succeed before handleAction starts a chain. The strategies shipped as a
 * resource are checked against the same rules.
 */
#include "commerce/offers/realisation_controller.h"
#include "commerce/offers/slot_action_controller.h"
#include "commerce/offers/slot_action_handler.h"
#include "engine/assets/resources.h"
#include "frame/game_test.h"
#include "frame/player_data.h"
#include "frame/switching/ui_switch_controller.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace commerce {
namespace {

// Leaves valueArray unset; conditions with a list of values are built separately.
RealisationCondition condition(std::string parament, std::optional<std::string> relation,
                               std::optional<std::string> value) {
    return {std::move(parament), std::move(relation), std::move(value), std::nullopt};
}

TEST(SlotActionRules, EachConditionHoldsByItsOwnRule) {
    struct Case {
        RealisationCondition condition;
        PlayerFacts facts;
        bool holds;
    };
    // Mirrors what the reader makes of a JSON list: value is "" and the codes are in valueArray.
    auto region = [](std::vector<std::string> codes) {
        RealisationCondition c{"region", std::nullopt, "", std::move(codes)};
        return c;
    };
    PlayerFacts facts{
        .payRatio = 12, .iapCount = 0, .countryCode = "CN", .launchDays = 3, .totalSpinCnt = 10};
    // Works on a copy, so a changed fact affects one row and the other rows keep the common facts.
    auto with = [&](auto change) {
        auto f = facts;
        change(f);
        return f;
    };
    // Relations hold as GE and LT; EQ and an unknown parament fail, as do values that are no
    // number or, like 99999999999, too large. paid_user ignores the case of true and false and
    // compares with whether iapCount is above 0. region ignores case too, but needs the list: a
    // single value does not match. total_spin_cnt asks for a multiple: with 5, spins 10 and 0 hold
    // while 7 leaves 2 and fails. With 0, spin count 0 holds and 10 does not.
    const std::vector<Case> cases{
        {condition("pay_ratio", "GE", "12"), facts, true},
        {condition("pay_ratio", "GE", "13"), facts, false},
        {condition("pay_ratio", "LT", "13"), facts, true},
        {condition("pay_ratio", "EQ", "12"), facts, false},
        {condition("pay_ratio", "GE", "1x"), facts, false},
        {condition("pay_ratio", "GE", ""), facts, false},
        {condition("pay_ratio", "GE", std::nullopt), facts, false},
        {condition("paid_user", std::nullopt, "FALSE"), facts, true},
        {condition("paid_user", std::nullopt, "True"), facts, false},
        {condition("paid_user", std::nullopt, "true"), with([](auto& f) { f.iapCount = 2; }), true},
        {condition("paid_user", std::nullopt, "yes"), facts, false},
        {region({"us", "cn"}), facts, true},
        {region({"US"}), facts, false},
        {region({"us"}), with([](auto& f) { f.countryCode = "US"; }), true},
        {RealisationCondition{"region", std::nullopt, "CN", std::nullopt}, facts, false},
        {condition("days_after_install", "GE", "3"), facts, true},
        {condition("days_after_install", "LT", "3"), facts, false},
        {condition("days_after_install", "GE", "99999999999"), facts, false},
        {condition("total_spin_cnt", std::nullopt, "5"), facts, true},
        {condition("total_spin_cnt", std::nullopt, "5"), with([](auto& f) { f.totalSpinCnt = 0; }), true},
        {condition("total_spin_cnt", std::nullopt, "5"), with([](auto& f) { f.totalSpinCnt = 7; }), false},
        {condition("total_spin_cnt", std::nullopt, "0"), facts, false},
        {condition("total_spin_cnt", std::nullopt, "0"), with([](auto& f) { f.totalSpinCnt = 0; }), true},
        {condition("weather", "GE", "1"), facts, false},
    };
    for (auto& c : cases)
        EXPECT_EQ(MatchCondition(c.condition, c.facts), c.holds)
            << c.condition.parament.value_or("") << " " << c.condition.relation.value_or("") << " "
            << c.condition.value.value_or("") << " at spins " << c.facts.totalSpinCnt;
}

TEST(SlotActionRules, TheFirstHoldingSituationDecidesEvenWithoutASubSituation) {
    RealisationAction wheel{"show", "small_multiplier_wheel"};
    RealisationStrategie strategie;
    // The second situation has no conditions and so holds for any player. It is reached when the
    // first one's own conditions fail, but not when those hold and its sub-situation fails.
    strategie.occasions = std::vector<RealisationOccasion>{
        {"spin_winning",
         std::vector<RealisationSituation>{
             {std::vector{condition("pay_ratio", "GE", "10"), condition("paid_user", std::nullopt, "false")},
              std::vector<RealisationSubSituation>{
                  {std::vector{condition("total_spin_cnt", std::nullopt, "25")}, std::vector{wheel}}}},
             {std::nullopt, std::vector<RealisationSubSituation>{{std::nullopt, std::vector{wheel}}}}}}};
    // 25 spins are a multiple of 25, so the sub-situation holds as well.
    PlayerFacts facts{.payRatio = 10, .totalSpinCnt = 25};
    auto match = evaluateOccasion(strategie, "spin_winning", facts);
    ASSERT_TRUE(match);
    // The situation's conditions are joined without a separator between them, each as parament,
    // relation and value. A missing relation leaves two spaces in a row. The sub-situation's
    // condition does not appear.
    EXPECT_EQ(match->matchConditionString, "pay_ratio GE 10paid_user  false");
    facts.totalSpinCnt = 26;
    // 26 spins leave a remainder of 1, so the sub-situation fails and the whole occasion gives
    // nothing.
    EXPECT_FALSE(evaluateOccasion(strategie, "spin_winning", facts)) << "the later situation is not tried";
    facts.payRatio = 2;
    EXPECT_TRUE(evaluateOccasion(strategie, "spin_winning", facts))
        << "the first situation fails: the second holds";
    EXPECT_FALSE(evaluateOccasion(strategie, "exit_slot", facts));
    EXPECT_FALSE(evaluateOccasion(RealisationStrategie{}, "spin_winning", facts));
}

// The shipped strategies: every offer is reachable, at least two strategies report themselves, a
// winning-spin offer needs a win of at least the bet, and the offers that take over a win (wheels,
// double window) come only first and never on leaving.
class ShippedStrategyTest : public testsupport::GameTest {};

TEST_F(ShippedStrategyTest, KeepsOffersRareAndReachesEveryOffer) {
    auto text = engine::resources(world).text(RealisationController::builtinResource);
    ASSERT_TRUE(text);
    auto strategies = readRealisationStrategies(nlohmann::json::parse(*text));
    ASSERT_TRUE(strategies);
    std::set<std::string> contents;
    int reports = 0;
    const std::set<std::string> takesTheWin{"high_multiplier_wheel", "small_multiplier_wheel",
                                            "double_window"};
    for (auto& strategie : *strategies) {
        // Counts the strategies whose report has a value and a dimension from 1 to 3.
        if (strategie.report && strategie.report->value && strategie.report->dimension >= 1 &&
            strategie.report->dimension <= 3)
            ++reports;
        for (auto& occasion : strategie.occasions.value_or(std::vector<RealisationOccasion>{})) {
            const bool spin = occasion.occasion == "spin_winning";
            ASSERT_TRUE(spin || occasion.occasion == "exit_slot");
            for (auto& situation : occasion.situations.value_or(std::vector<RealisationSituation>{})) {
                bool needsWin = false;
                bool spinCount = false;
                for (auto& c : situation.conditions.value_or(std::vector<RealisationCondition>{})) {
                    needsWin |= c.parament == "pay_ratio" && c.relation == "GE" &&
                                readDecimal(c.value.value_or("")) >= 1;
                    EXPECT_NE(c.parament, "region");
                }
                // Leaving a machine involves no win, so exit_slot situations are exempt.
                if (spin) {
                    EXPECT_TRUE(needsWin) << "every winning-spin situation asks for a win";
                }
                for (auto& sub : situation.sub_situations.value_or(std::vector<RealisationSubSituation>{})) {
                    for (auto& c : sub.conditions.value_or(std::vector<RealisationCondition>{})) {
                        // The condition holds on multiples of its value: 10 means spins 10, 20 and
                        // 30, and a larger number makes the offer rarer still.
                        spinCount |=
                            c.parament == "total_spin_cnt" && readDecimal(c.value.value_or("")) >= 10;
                        EXPECT_NE(c.parament, "region");
                    }
                    EXPECT_TRUE(spinCount) << "at most one spin in ten asks";
                    auto actions = sub.actions.value_or(std::vector<RealisationAction>{});
                    for (std::size_t i = 0; i < actions.size(); ++i) {
                        auto content = actions[i].content.value_or("");
                        contents.insert(content);
                        // In a chain the first step gets the win and later ones get 0, so an offer
                        // that takes over the win is of use in first place and after a spin.
                        if (takesTheWin.contains(content)) {
                            EXPECT_EQ(i, 0u) << content;
                            EXPECT_TRUE(spin) << content;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GE(reports, 2);
    // Comparing whole sets catches an offer that no strategy uses as well as a content name that
    // is not known here.
    EXPECT_EQ(contents,
              (std::set<std::string>{"high_multiplier_wheel", "small_multiplier_wheel", "small_pack_coins",
                                     "charboost_rewardAD", "interstitial_ad", "double_window"}));
}

// A machine's offer, opened by the controller's hook, that the test ends by hand.
class TestOffer : public SlotActionHandler {};

class OfferChainTest : public testsupport::GameTest {
protected:
    engine::Ref<SlotActionController> controller;
    // Hook name and action index of each offer, in the order they opened.
    std::vector<std::pair<std::string, int>> opened;
    std::vector<std::int64_t> wins;
    // The latest offer opened. The next one replaces it, so a test that wants to close an earlier
    // offer again keeps its own reference.
    engine::Ref<TestOffer> offer;
    // How often the machine's next step ran.
    int resumed = 0;

    void SetUp() override {
        GameTest::SetUp();
        world.registerScene("machine", [](engine::World& w) { w.createRoot("Canvas"); });
        // Also has a Canvas, so that an offer can be opened there after the scene change.
        world.registerScene("lobby", [](engine::World& w) { w.createRoot("Canvas"); });
        controller = SlotActionController::Instance();
        world.loadSceneNow("machine");
        // Plays a machine's hook: it records the call, puts an offer on the current Canvas and
        // gives it the continuation. Nothing moves on until the test calls continueChain or takes
        // the continuation out.
        auto opener = [this](std::string name) {
            return [this, name](int index, Continuation::Function next) {
                opened.emplace_back(name, index);
                offer = world.find("Canvas")->addChild(name)->add<TestOffer>();
                offer->indexAtActions = index;
                offer->deliverAction.add(std::move(next));
            };
        };
        // The wheels and the double window also receive the win, which is noted before the common
        // opener runs. The returned lambda keeps its own copy of that opener, since SetUp's locals
        // are gone by the time a hook is called.
        auto withWin = [this, opener](std::string name) {
            return [this, open = opener(name)](int index, Continuation::Function next, std::int64_t win) {
                wins.push_back(win);
                open(index, std::move(next));
            };
        };
        controller->ShowHighMulWheelAction.add(withWin("high"));
        controller->ShowSmallMulWheelAction.add(withWin("low"));
        controller->ShowDoubleWindowAction.add(withWin("double"));
        controller->ShowSmallPackCoinAction.add(opener("pack"));
        controller->ShowInterstitialADAction.add(opener("interstitial"));
        controller->ShowRewardADAction.add(opener("video"));
    }

    // Puts the same actions under both occasions: after a spin they need a pay ratio of at least
    // 1, on leaving they need nothing.
    void useActions(std::vector<std::string> contents) {
        RealisationSubSituation sub;
        sub.actions.emplace();
        for (auto& c : contents)
            sub.actions->push_back({"show", c});
        RealisationStrategie strategie;
        strategie.occasions = std::vector<RealisationOccasion>{
            {"spin_winning",
             std::vector<RealisationSituation>{{std::vector{condition("pay_ratio", "GE", "1")},
                                                std::vector<RealisationSubSituation>{sub}}}},
            {"exit_slot",
             std::vector<RealisationSituation>{{std::nullopt, std::vector<RealisationSubSituation>{sub}}}}};
        // Sets the selected strategy directly, so neither a file nor a random draw has a part in
        // these tests.
        auto strategies = RealisationController::Instance();
        strategies->allStrategies = {strategie};
        strategies->selectedStrategie = strategie;
    }
    // A winning spin that matches: the chain starts with the machine's next step.
    void winAndStart(std::int64_t win = 5000) {
        // This call evaluates the strategy and keeps the matched actions, which handleAction then
        // starts at index 0. The ratio of 5 passes the condition of at least 1.
        ASSERT_TRUE(controller->IfSpinWinActionNeedPerfrom(5));
        controller->handleAction(
            0, [this] { ++resumed; }, win);
    }
};

TEST_F(OfferChainTest, OffersRunOneAfterAnotherAndTheMachineResumesOnce) {
    useActions({"small_multiplier_wheel", "interstitial_ad", "high_multiplier_wheel"});
    winAndStart(5000);
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, int>>{{"low", 0}}));
    // Held because the next offer takes its place in the fixture. The second close must not open
    // the interstitial twice.
    auto wheel = offer;
    wheel->continueChain();
    wheel->continueChain();
    EXPECT_EQ(opened.back(), (std::pair<std::string, int>{"interstitial", 1}))
        << "a second close hands on nothing";
    offer->continueChain();
    EXPECT_EQ(opened.back(), (std::pair<std::string, int>{"high", 2}));
    EXPECT_EQ(wins, (std::vector<std::int64_t>{5000, 0})) << "later steps get a win of 0";
    EXPECT_EQ(resumed, 0);
    // The same double close at the end of the chain, where a repeat would resume the machine
    // twice.
    auto last = offer;
    last->continueChain();
    last->continueChain();
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(OfferChainTest, APurchaseEndsTheChainAfterItsOffer) {
    useActions({"small_pack_coins", "interstitial_ad"});
    winAndStart();
    // The argument reports a purchase, which skips the interstitial still waiting and resumes the
    // machine directly.
    offer->continueChain(true);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(OfferChainTest, NothingToRunResumesAtOnce) {
    // A content with no hook to open it ends the chain instead of being skipped, so
    // small_pack_coins after it does not open either. The second list has no actions at all.
    for (auto actions :
         std::vector<std::vector<std::string>>{{"charboost_interstitialAD", "small_pack_coins"}, {}}) {
        useActions(actions);
        resumed = 0;
        winAndStart();
        EXPECT_EQ(resumed, 1);
        EXPECT_TRUE(opened.empty());
        EXPECT_FALSE(controller->isChainOpen());
    }
    useActions({"small_pack_coins"});
    controller->ShowSmallPackCoinAction.clear();
    winAndStart();
    // The loop's last round left the counter at 1, so 2 means one more resume.
    EXPECT_EQ(resumed, 2) << "a machine without the hook cannot show the offer";
    resumed = 0;
    // The strategy has a single action, so index 7 lies beyond the list and goes straight to the
    // machine's next step.
    controller->handleAction(
        7, [this] { ++resumed; }, 0);
    EXPECT_EQ(resumed, 1) << "past the last action";
}

// The hook is registered but is not called when no video can be shown. The action behind it is
// dropped too, and the miss counter goes from 0 to 1.
TEST_F(OfferChainTest, ADoubleWindowWithNoVideoEndsTheChainAndCountsTheMiss) {
    useActions({"double_window", "small_pack_coins"});
    frame::PlayerData::Instance()->notAdCount = 0;
    winAndStart();
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(frame::PlayerData::Instance()->notAdCount, 1);
}

TEST_F(OfferChainTest, WhileAChainIsOpenNoOtherStarts) {
    useActions({"small_pack_coins"});
    winAndStart();
    EXPECT_TRUE(controller->isChainOpen());
    // A ratio of 50 would match, but evaluating it now would replace the state the running chain
    // works from. Both occasions are refused until the offer closes.
    EXPECT_FALSE(controller->IfSpinWinActionNeedPerfrom(50));
    EXPECT_FALSE(controller->IfExitSlotActionNeedPerfrom());
    EXPECT_EQ(controller->payRatio, 5) << "the open chain's evaluation stands";
    offer->continueChain();
    EXPECT_FALSE(controller->isChainOpen());
    EXPECT_TRUE(controller->IfExitSlotActionNeedPerfrom());
}

TEST_F(OfferChainTest, WhileAChainIsOpenTheWayBackWaitsForIt) {
    // The home scene has to exist, or staying in the machine would prove nothing about the wait.
    world.registerScene(frame::UISwitchController::homeScene,
                        [](engine::World& w) { w.createRoot("Canvas"); });
    useActions({"small_pack_coins"});
    auto back = world.find("Canvas")->addChild("Back")->add<frame::UISwitchController>();
    winAndStart();
    back->switchToScene(frame::UISwitchController::homeScene);
    seconds(1);
    EXPECT_EQ(world.activeScene().name(), "machine");
    EXPECT_EQ(opened.size(), 1u) << "no exit offer opens over the open one";
    offer->continueChain();
    EXPECT_EQ(resumed, 1);
}

TEST_F(OfferChainTest, ASceneChangeDropsTheChainAndItsContinuation) {
    useActions({"small_pack_coins", "interstitial_ad"});
    winAndStart();
    // Taken out of the offer so that it outlives the scene and can be run after the machine is
    // gone.
    auto held = offer->deliverAction.take();
    world.loadSceneNow("lobby");
    steps(2);
    EXPECT_FALSE(controller->isChainOpen());
    held();
    EXPECT_EQ(resumed, 0) << "the machine it would resume is gone";
    // A dropped chain must not block the next one: the hooks still work and open an offer in the
    // lobby.
    winAndStart();
    EXPECT_TRUE(controller->isChainOpen());
}

TEST_F(OfferChainTest, AContinuationRunDuringTeardownResumesNothing) {
    useActions({"small_pack_coins"});
    winAndStart();
    // An offer that hands the chain on as its scene is torn down (a destroyed view's last word).
    struct EndsOnDestroy : SlotActionHandler {
        void onDestroy() override { continueChain(); }
    };
    auto ending = world.find("Canvas")->addChild("Ending")->add<EndsOnDestroy>();
    // Moves the open chain's continuation over, so that destroying this object is what hands the
    // chain on.
    ending->deliverAction.add(offer->deliverAction.take());
    world.loadSceneNow("lobby");
    steps(2);
    EXPECT_EQ(resumed, 0);
    EXPECT_FALSE(controller->isChainOpen());
}

} // namespace
} // namespace commerce
