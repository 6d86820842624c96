/*
 * Follows the level-up views from a level change to the paid bonus and on to the moment play
 * resumes. A view may be confirmed by a tap, by its timer or by calling its confirm action, and
 * each route has to pay exactly once. Other tests destroy a view early and reopen the preferences,
 * to show that an unconfirmed bonus stays owed and is settled through frame::payUnfinishedRounds.
 * Amounts depend on the player's level, so the level is set before a view is shown.
 */
#include "frame/owed_coins.h"
#include "progression/levelup/level_up_controller.h"
#include "progression/levelup/level_up_layouts.h"
#include "progression/levelup/slot_upgrade_view_controller.h"
#include "progression_test.h"

#include <memory>
#include <vector>

namespace progression {
namespace {

class LevelUpTest : public testing::ProgressionTest {
protected:
    // Number of OnLevelUpViewDisappear notifications, which is how a test sees that a view has
    // finished closing and did so once.
    int disappeared = 0;
    void SetUp() override {
        ProgressionTest::SetUp();
        frame::PlayerData::Instance()->OnLevelUpViewDisappear.add([this] { ++disappeared; });
    }
    void reachLevel(int level) {
        auto player = frame::PlayerData::Instance();
        player->Level(level);
        player->levelup();
    }
    // The returned reference turns false once the view is destroyed, and the tests use that as the
    // sign that it has closed.
    engine::Ref<LevelUpController> show(const char* path) {
        auto root = engine::resources(world).instantiate(path, canvas);
        steps(1);
        return root->getInChildren<LevelUpController>(true);
    }
    engine::Ref<engine::Node> collect(const engine::Ref<engine::Component>& view) {
        return view->owner().findDeep("Collect");
    }
};

TEST_F(LevelUpTest, ShowsTheLevelTheBonusTheTopBetAndTheMegaBonus) {
    struct Case {
        int level;
        const char* bonus;
        const char* mega;
    };
    // The bonus is 500 coins a level, so 7 gives 3500 and 35 gives 17500. Levels 34 and 35 are
    // neighbours on either side of a rise in the mega bonus.
    for (auto [level, bonus, mega] :
         {Case{7, "+3500 coins", "Mega Bonus 300"}, Case{34, "+17000 coins", "Mega Bonus 950"},
          Case{35, "+17500 coins", "Mega Bonus 1000"}}) {
        SCOPED_TRACE(level);
        reachLevel(level);
        auto texts = levelUpTexts(*frame::PlayerData::Instance());
        EXPECT_EQ(texts.newLevel, std::to_string(level));
        EXPECT_EQ(texts.benefitCoins, bonus);
        EXPECT_EQ(texts.megaBonus, mega);
        EXPECT_EQ(texts.maxBet, "Max Bet " + std::to_string(frame::PlayerData::Instance()->maxBetNumber()));
    }
}

TEST_F(LevelUpTest, OpensWholeOnAScreenWithRoomForIt) {
    reachLevel(7);
    auto view = show(rouletteLevelUpTemplate);
    ASSERT_TRUE(view);
    seconds(1);
    auto holder = canvas->findDeep("Holder");
    ASSERT_TRUE(holder);
    EXPECT_FLOAT_EQ(holder->localScale().x, 1) << "the view grows to its own size, not to a share of itself";
}

TEST_F(LevelUpTest, AManualClassicSpinWaitsForTheTapThenPaysOnceAndResumes) {
    reachLevel(7);
    world.setTimeScale(0); // as the classic machine holds it under the view
    const auto before = money();
    auto view = show(classicLevelUpTemplate);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->labels.newLevelText->text(), "7");
    // Six times the five seconds after which the table views confirm themselves, so a timer that
    // ignored the time scale would have paid by now.
    seconds(30);
    EXPECT_EQ(money(), before) << "at time scale 0 the view never confirms itself";
    auto button = collect(view);
    tap(button);
    tap(button);
    EXPECT_EQ(money(), before + 3500);
    // Stops 0.1 s short of the closing delay, where the view must still be up. The next 0.8 s ends
    // 0.7 s past the delay, which leaves time for the closing itself.
    seconds(LevelUpController::closeAfterCoinsSeconds - 0.1);
    EXPECT_TRUE(view);
    EXPECT_EQ(disappeared, 0);
    seconds(0.8);
    EXPECT_FALSE(view) << "the whole template has gone";
    EXPECT_EQ(disappeared, 1);
    EXPECT_EQ(money(), before + 3500);
}

TEST_F(LevelUpTest, AtTheTablesItConfirmsItselfAfterFiveSecondsAndATapJustBeforeStillPaysOnce) {
    for (const char* path : {rouletteLevelUpTemplate, baccaratLevelUpTemplate}) {
        SCOPED_TRACE(path);
        reachLevel(4);
        const auto before = money();
        auto auto_ = show(path);
        seconds(5.1);
        EXPECT_EQ(money(), before + 2000);
        // Confirmed by itself it pays at once and closes with no coin flight.
        seconds(0.7);
        EXPECT_EQ(waves->childCount(), 0u) << "no coin rippled at the counter";
        EXPECT_FALSE(auto_);
        EXPECT_EQ(money(), before + 2000);

        auto tapped = show(path);
        // The tap lands just before the five-second timer and the following 0.3 s carries the view
        // past it, to about 5.15 s. The timer then has to find the view already confirmed, or the
        // total would be before + 6000 instead of before + 4000.
        seconds(4.85);
        tap(collect(tapped));
        seconds(0.3);
        EXPECT_EQ(money(), before + 4000);
        seconds(5);
        EXPECT_EQ(money(), before + 4000);
        EXPECT_FALSE(tapped);
    }
    // Two templates, each shown once for the timer and once for the tap.
    EXPECT_EQ(disappeared, 4);
}

// A view shown and not yet confirmed owes its bonus: a quit or a kill then has it paid by the next
// launch, once.
TEST_F(LevelUpTest, AViewCutBeforeItIsConfirmedHasItsBonusPaidOnceByTheNextLaunch) {
    // Writes the preferences to disk and replaces the live object with one read back from the same
    // folder, so later checks see just what would survive the end of the process.
    auto relaunch = [this] {
        ASSERT_TRUE(prefs().commit());
        services->preferences = platform::Preferences::openInFolder(folder.path()).value();
    };
    for (bool threeReel : {false, true}) {
        SCOPED_TRACE(threeReel ? "three-reel view" : "classic view");
        // Different levels give the two views different bonuses, 5000 and 3500, so a payment made
        // for the wrong one shows up in the amount.
        reachLevel(threeReel ? 10 : 7);
        world.setTimeScale(0);
        const auto before = money();
        engine::Ref<engine::Component> view;
        if (threeReel)
            view = SlotUpgradeViewController::Pop(false);
        else
            view = show(classicLevelUpTemplate);
        ASSERT_TRUE(view);
        seconds(2);
        // Stands for the kill: the view goes without having been confirmed, so its bonus must
        // still be unpaid at the check below.
        engine::destroy(engine::Ref<engine::Node>(&view->owner()));
        steps(1);
        relaunch();
        EXPECT_EQ(money(), before);
        EXPECT_EQ(frame::payUnfinishedRounds(world.random()), threeReel ? 5000 : 3500);
        EXPECT_EQ(money(), before + (threeReel ? 5000 : 3500));
        // Reopening once more shows that the settled debt was also cleared on disk; a second
        // launch must find nothing to pay.
        relaunch();
        EXPECT_EQ(frame::payUnfinishedRounds(world.random()), 0);
        world.setTimeScale(1);
    }
}

// A second level-up before the first view is confirmed owes its bonus beside the first's. Each view
// pays the bonus of the level as it stands when it is confirmed, and a cut pays what the confirms
// would have: with both up, the bonus of level 8 twice; after the first is confirmed, the second's;
// and two views confirmed leave nothing owed.
TEST_F(LevelUpTest, TwoViewsUpAtOnceEachOweTheirBonus) {
    auto relaunch = [this] {
        ASSERT_TRUE(prefs().commit());
        services->preferences = platform::Preferences::openInFolder(folder.path()).value();
    };
    struct Case {
        int confirmed;     // views confirmed before the cut
        std::int64_t paid; // in the run
        std::int64_t owed; // paid by the next launch
    };
    // With one view confirmed, the first pays 8 * 500 = 4000 although it was opened at level 7,
    // because the level is read at confirmation. The other 4000 stays owed, and the sum is 8000 in
    // each of the three cases.
    for (auto [confirmed, paid, owed] : {Case{0, 0, 4000 + 4000}, Case{1, 4000, 4000}, Case{2, 8000, 0}}) {
        SCOPED_TRACE(confirmed);
        world.setTimeScale(0);
        const auto before = money();
        reachLevel(7);
        auto first = show(classicLevelUpTemplate);
        reachLevel(8);
        auto second = SlotUpgradeViewController::Pop(false);
        ASSERT_TRUE(first && second);
        // Their confirm buttons' actions (the later view covers the earlier one).
        if (confirmed > 0) first->hideUI();
        if (confirmed > 1) second->Comfirm();
        steps(1);
        EXPECT_EQ(money(), before + paid);
        relaunch();
        EXPECT_EQ(frame::payUnfinishedRounds(world.random()), owed);
        EXPECT_EQ(money(), before + paid + owed);
        // A confirmed view may already have destroyed itself, so each reference is tested first. A
        // view left standing would carry over into the next pass, which uses the same world.
        if (first) engine::destroy(engine::Ref<engine::Node>(&first->owner()));
        if (second) engine::destroy(engine::Ref<engine::Node>(&second->owner()));
        steps(1);
        world.setTimeScale(1);
    }
}

TEST_F(LevelUpTest, TheThreeReelViewConfirmsOnceAndRunsItsContinuationOnce) {
    reachLevel(10);
    const auto before = money();
    int resumed = 0;
    // Queued before Pop, as the view runs the waiting continuations when it goes and then leaves
    // the list empty.
    SlotUpgradeViewController::UpgradeViewWillDisappear().push_back([&] { ++resumed; });
    auto view = SlotUpgradeViewController::Pop(true);
    ASSERT_TRUE(view);
    steps(1);
    EXPECT_EQ(view->labels.benefitCoinsText->text(), "+5000 coins");
    seconds(4);
    tap(collect(view));
    EXPECT_EQ(money(), before + 5000);
    // Brings the view to about 6 s, past the five seconds at which the scheduled confirm comes
    // due.
    seconds(2);
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(SlotUpgradeViewController::UpgradeViewWillDisappear().empty());
    EXPECT_FALSE(view);
    EXPECT_EQ(money(), before + 5000) << "the scheduled confirm found the view gone";

    auto automatic = SlotUpgradeViewController::Pop(true);
    seconds(5.1);
    EXPECT_EQ(money(), before + 10000);
    seconds(2);
    EXPECT_FALSE(automatic);
    EXPECT_EQ(resumed, 1) << "each Pop needs its own continuation";
}

TEST_F(LevelUpTest, EachWorldRunsItsOwnThreeReelContinuationsAndAnEndedSceneDropsThem) {
    // The second world needs its own resources, templates and canvas, since Pop builds the view
    // inside the world it is given.
    engine::World other{2};
    ASSERT_TRUE(engine::resources(other).mount(SLOTS_RESOURCE_DIR));
    frame::registerPopupTemplates(other);
    registerProgressionTemplates(other);
    {
        engine::World::BuildScope scope(other);
        other.createRoot("Canvas")->add<engine::Canvas>()->referenceSize = {1280, 720};
    }
    reachLevel(10);
    std::vector<engine::World*> ranIn;
    // Notes which world is current at the moment the continuation runs, so the order and the owner
    // of each run can be compared.
    auto record = [&ranIn] { ranIn.push_back(&engine::World::current()); };
    SlotUpgradeViewController::UpgradeViewWillDisappear(world).push_back(record);
    ASSERT_TRUE(SlotUpgradeViewController::Pop(true, world));
    SlotUpgradeViewController::UpgradeViewWillDisappear(other).push_back(record);
    ASSERT_TRUE(SlotUpgradeViewController::Pop(true, other));

    // Enough for the five-second confirm and the closing after it. Stepping other alone leaves the
    // view in world where it was, so its continuation must not run yet.
    const auto eightSeconds = 8 * int(engine::Time::stepsPerSecond);
    for (int i = 0; i < eightSeconds; ++i)
        other.step();
    EXPECT_EQ(ranIn, std::vector<engine::World*>{&other}) << "only the world whose view went resumes";
    seconds(8);
    EXPECT_EQ(ranIn, (std::vector<engine::World*>{&other, &world}));

    // A probe for the continuation's lifetime: the queued lambda holds a second reference, so the
    // count falls back to 1 only when the lambda is destroyed. Running it would empty ranIn, so
    // the final size of 2 shows that it was dropped without being run.
    auto held = std::make_shared<int>(0);
    SlotUpgradeViewController::UpgradeViewWillDisappear(other).push_back([held, &ranIn] { ranIn.clear(); });
    ASSERT_TRUE(SlotUpgradeViewController::Pop(false, other));
    other.registerScene("Next", [](engine::World&) {});
    other.loadSceneNow("Next");
    EXPECT_EQ(held.use_count(), 1) << "the ended scene dropped the continuation";
    EXPECT_TRUE(SlotUpgradeViewController::UpgradeViewWillDisappear(other).empty());
    EXPECT_EQ(ranIn.size(), 2u);
}

} // namespace
} // namespace progression
