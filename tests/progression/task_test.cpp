/*
 * Covers the daily tasks from one parsed task up to the centre that draws, stores and reloads
 * them. Progress enters through ToggleTask on the centre, passes through the task manager to the
 * tasks registered with GetTask, and is kept in preferences under keys ending in "process". The
 * manager listens once it has started, so most progress tests register tasks and run a step first.
 * Tests prepare preferences and day flags before they ask for the centre, because by then its
 * tasks are drawn or loaded.
 */
#include "frame/game_test.h"
#include "frame/player_data.h"
#include "progression/entry/daily_task_handler.h"
#include "progression/tasks/mes_manager.h"
#include "progression/tasks/task.h"
#include "progression/tasks/task_center.h"
#include "progression/tasks/task_manager.h"

#include <limits>
#include <set>

namespace progression {
namespace {

using Lines = std::vector<std::string>;

// A row that records what its task tells it.
class RecordingRow : public TaskRowView {
public:
    // Each call appends, so a test sees how often the row was told as well as the last value.
    std::vector<int> values;
    std::vector<bool> finished;
    void Modify(std::string_view, int value) override { values.push_back(value); }
    void showFinished(bool f) override { finished.push_back(f); }
};

// The ids and amounts are flat siblings, so their order alone ties them together: spin goes with 5
// and bigWin with 2.
constexpr const char* twoPairs = R"(<Task2>
  <taskName>twoPairs</taskName><caption>Spin 5 times</caption>
  <conditionID>spin</conditionID><conditionTargetAmount>5</conditionTargetAmount>
  <conditionID>bigWin</conditionID><conditionTargetAmount>2</conditionTargetAmount>
  <rewardID>coins</rewardID><rewardAmount>700</rewardAmount>
  <rewardID>gems</rewardID><rewardAmount>3</rewardAmount>
</Task2>)";

class TaskTest : public testsupport::GameTest {
protected:
    // Kept in the fixture because pugixml nodes are handles into their document, which must
    // outlive their use.
    pugi::xml_document doc;
    Task make(const char* xml = twoPairs) {
        doc.load_string(xml);
        return Task("Task2", doc.first_child());
    }
};

// The single condition and reward fields repeat the first pair, while the lists hold them all.
TEST_F(TaskTest, PairsConditionsAndRewardsInOrderAndTakesTheFirstOfEach) {
    auto task = make();
    EXPECT_EQ(task.taskName, "twoPairs");
    EXPECT_EQ(task.caption, "Spin 5 times");
    EXPECT_EQ(task.condition.id, "spin");
    EXPECT_EQ(task.condition.targetAmount, 5);
    EXPECT_EQ(task.reward.id, "coins");
    EXPECT_EQ(task.reward.amount, 700);
    ASSERT_EQ(task.taskConditions.size(), 2u);
    EXPECT_EQ(task.taskConditions[1].id, "bigWin");
    EXPECT_EQ(task.taskConditions[1].targetAmount, 2);
    ASSERT_EQ(task.taskRewards.size(), 2u);
    EXPECT_EQ(task.taskRewards[1].amount, 3);
}

// With a target of 5, an event of 9 is stored as 5 and reports the finish. A further event of 1
// leaves 5 and reports false, so a caller that pays on true pays once. A total of -4 is stored as
// 0.
TEST_F(TaskTest, ProgressIsClampedStoredAndFinishesExactlyOnce) {
    struct Case {
        const char* what;
        std::vector<TaskEventArgs> events;
        std::vector<bool> finishes;
        int stored;
    };
    const Case cases[] = {
        {"a step at a time", {{.id = "spin", .amount = 2}, {.id = "spin", .amount = 3}}, {false, true}, 5},
        {"past the target", {{.id = "spin", .amount = 9}, {.id = "spin", .amount = 1}}, {true, false}, 5},
        {"a negative total", {{.id = "spin", .amount = -4}}, {false}, 0},
        {"another condition, stores nothing", {{.id = "bigWin", .amount = 9}}, {false}, -1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Progress is stored under the task's name, which the cases share, so the store is emptied
        // between them.
        prefs().deleteAll();
        auto task = make();
        std::vector<bool> finishes;
        for (auto& e : c.events)
            finishes.push_back(task.Check(e));
        EXPECT_EQ(finishes, c.finishes);
        // The default of -1 tells "nothing written" apart from a stored 0.
        EXPECT_EQ(prefs().getInt("twoPairsprocess", -1), c.stored);
    }
}

TEST_F(TaskTest, AStoredProgressAtTheTargetReloadsAsFinished) {
    prefs().setInt("twoPairsprocess", 5);
    auto task = make();
    task.loadProcess();
    EXPECT_TRUE(task.condition.isFinish);
    // A task that reloads as finished must not report its finish again, or a restart could pay it
    // twice.
    EXPECT_FALSE(task.Check({.id = "spin", .amount = 1}));
}

TEST_F(TaskTest, TellsALiveRowAndGoesOnWithoutADestroyedOne) {
    auto task = make();
    auto row = world.createRoot("Row")->add<RecordingRow>();
    task.taskItem = row;
    task.Check({.id = "spin", .amount = 2});
    EXPECT_EQ(row->values, std::vector<int>{2});
    EXPECT_EQ(row->finished, std::vector<bool>{false});

    engine::destroy(row->node());
    steps(1);
    // The earlier 2 and this 3 reach the target of 5. The destroyed row must neither stop the
    // count nor the store.
    EXPECT_TRUE(task.Check({.id = "spin", .amount = 3}));
    EXPECT_EQ(prefs().getInt("twoPairsprocess", -1), 5);
}

class TaskCenterTest : public testsupport::GameTest {
protected:
    // The day flags are static and outlive a test, so they are lowered here to keep the next one
    // from starting on a new day.
    void TearDown() override {
        DailyTaskHandler::isNewDay = TaskCenter::isNewDay = false;
        GameTest::TearDown();
    }
    std::vector<std::string> ids(const char* game) {
        return TaskCenter::getInstance()->TaskIDDictionary[game];
    }
    // Skips the four letters of "Task", so "Task12" gives 12.
    static int number(const std::string& id) { return std::stoi(id.substr(4)); }
    std::int64_t money() { return frame::PlayerData::Instance()->Money(); }
};

TEST_F(TaskCenterTest, ANewDayDrawsThreeDistinctTasksPerGameAndStoresThem) {
    // Raised before the centre is asked for, because the draw is already done when getInstance
    // returns.
    DailyTaskHandler::isNewDay = true;
    prefs().setInt("finishTaskCount", 4);
    auto centre = TaskCenter::getInstance();
    // A new day resets the stored count of 4 to 0.
    EXPECT_EQ(centre->FinishTaskCount(), 0);
    EXPECT_EQ(centre->taskIDList.size(), 9u);
    for (auto [game, n] : TaskCenter::games) {
        SCOPED_TRACE(game);
        auto drawn = ids(game);
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 3u);
        for (int position = 0; position < 3; ++position) {
            EXPECT_GE(number(drawn[position]), 1);
            // The number paired with each game is an exclusive upper bound, so ids run from Task1
            // to one below it.
            EXPECT_LT(number(drawn[position]), n);
            EXPECT_EQ(prefs().getString(TaskCenter::positionKey(game, position), ""), drawn[position]);
            auto task = centre->task(game, drawn[position]);
            ASSERT_TRUE(task);
            EXPECT_FALSE(task->taskName.empty()) << "every drawable id is in the task list";
            EXPECT_EQ(prefs().getInt(task->progressKey(), -1), 0);
        }
    }
}

// No new day is flagged, so the two stored positions are kept and the empty middle one gets a
// drawn task that differs from both and is stored at once.
TEST_F(TaskCenterTest, TheSameDayReloadsStoredTasksAndReplacesAMissingOne) {
    prefs().setString("slotTaskid0", "Task1");
    prefs().setString("slotTaskid2", "Task3");
    // Progress is keyed by task name rather than id: Task1 of the slot game is named slotSpin50.
    prefs().setInt("slotSpin50process", 7);
    prefs().setInt("finishTaskCount", 2);
    auto centre = TaskCenter::getInstance();
    auto slot = ids("slot");
    EXPECT_EQ(slot[0], "Task1");
    EXPECT_EQ(slot[2], "Task3");
    EXPECT_NE(slot[1], "Task1");
    EXPECT_NE(slot[1], "Task3");
    EXPECT_EQ(prefs().getString("slotTaskid1", ""), slot[1]);
    EXPECT_EQ(centre->task("slot", "Task1")->condition.nowAmount, 7);
    EXPECT_EQ(centre->FinishTaskCount(), 2);
}

TEST_F(TaskCenterTest, RegisteredSlotTasksProgressPayOnceAndCountTowardTheBonus) {
    prefs().setString("slotTaskid0", "Task1"); // spin 50 for 2000
    prefs().setString("slotTaskid1", "Task4"); // big win 2 for 3000
    prefs().setString("slotTaskid2", "Task8"); // share for 2000
    // FinishCount is a separate counter from the day's FinishTaskCount. Starting at 2, the next
    // paid finish is the third and brings the bonus.
    prefs().setInt("FinishCount", 2);
    auto centre = TaskCenter::getInstance();
    auto manager = TaskManager::Instance();
    for (auto& id : ids("slot"))
        manager->GetTask("slot", id);
    steps(1); // the manager listens from its start
    const auto before = money();

    // None of the registered tasks has this condition. The two events are still logged, but no
    // coins move.
    EXPECT_EQ(linesOf([&] { centre->ToggleTask("playroulette", 1); }),
              (Lines{R"(named-events event "[PlayerData]FinishTask:playroulette")",
                     R"(named-events event "[PlayerData]AllFinishTask")"}));
    EXPECT_EQ(money(), before);

    centre->ToggleTask("spin", 49);
    EXPECT_EQ(money(), before);
    // 49 + 5 is 54, which is held at the target of 50. The payment is 2000 for the task and 2500
    // for the bonus.
    auto lines = linesOf([&] { centre->ToggleTask("spin", 5); });
    EXPECT_EQ(money(), before + 2000 + 2500) << "the third finish ever pays the bonus";
    EXPECT_NE(std::find(lines.begin(), lines.end(), R"(analytics design "Reward:Daily Goals" 2000)"),
              lines.end());
    EXPECT_EQ(centre->FinishTaskCount(), 1);
    EXPECT_EQ(prefs().getInt("FinishCount", -1), 3);
    EXPECT_EQ(prefs().getInt("slotSpin50process", -1), 50);

    centre->ToggleTask("spin", 1);
    centre->ToggleTask("share", 1);
    EXPECT_EQ(money(), before + 2000 + 2500 + 2000)
        << "a finished task pays nothing more; the bonus never again";
    EXPECT_EQ(centre->FinishTaskCount(), 2);
    // The day's count went on to 2 with the share task, but FinishCount stays at 3, so the bonus
    // does not come round again.
    EXPECT_EQ(prefs().getInt("FinishCount", -1), 3);
}

TEST_F(TaskCenterTest, AnAmountAsLargeAsAnIntCanHoldStillFinishesTheTask) {
    prefs().setString("slotTaskid0", "Task1"); // spin 50
    auto centre = TaskCenter::getInstance();
    auto manager = TaskManager::Instance();
    for (auto& id : ids("slot"))
        manager->GetTask("slot", id);
    steps(1);
    centre->ToggleTask("spin", 49);
    // 49 plus the largest int does not fit in an int. The sum must come out as the target of 50
    // rather than wrap to a negative number, which would be clamped to 0.
    centre->ToggleTask("spin", std::numeric_limits<int>::max());
    EXPECT_EQ(centre->task("slot", "Task1")->condition.nowAmount, 50);
}

TEST_F(TaskCenterTest, ProgressBeforeTheManagerStartsGoesNowhere) {
    auto centre = TaskCenter::getInstance();
    auto manager = TaskManager::Instance();
    for (auto& id : ids("slot"))
        manager->GetTask("slot", id);
    // No step has run since the manager was created, so it is not listening yet and even 1000
    // spins leave the tasks at 0.
    centre->ToggleTask("spin", 1000);
    for (auto& id : ids("slot"))
        EXPECT_EQ(centre->task("slot", id)->condition.nowAmount, 0);
}

// Here the game name is empty: positions are stored under keys such as "Taskid2", and progress
// under the id itself plus "process", not under the task's name.
TEST_F(TaskCenterTest, TheOlderRoadKeepsSlotTasksUnderTheBareIdWhereTheOlderRowFindsThem) {
    auto centre = TaskCenter::getInstance();
    centre->changeDailyTask();
    std::vector<std::string> older;
    for (int position = 0; position < 3; ++position)
        older.push_back(prefs().getString(TaskCenter::positionKey("", position), ""));
    EXPECT_EQ(std::set(older.begin(), older.end()).size(), 3u);
    for (auto& id : older) {
        SCOPED_TRACE(id);
        EXPECT_GE(number(id), 1);
        EXPECT_LT(number(id), TaskCenter::olderTaskRange);
        EXPECT_EQ(prefs().getInt(id + "process", -1), 0);
        auto task = centre->task("", id);
        ASSERT_TRUE(task);
        EXPECT_FALSE(task->taskName.empty()) << "a slot task of the list";
    }

    auto manager = TaskManager::Instance();
    std::vector<TaskEventArgs> rewarded;
    manager->rewardEvent.add([&](const TaskEventArgs& e) { rewarded.push_back(e); });
    manager->GetTask(older[0]);
    ASSERT_TRUE(manager->dictionary.contains(older[0]));
    auto first = centre->task("", older[0]);
    // Reward raises one event for each entry in taskRewards and then takes the task out of the
    // manager.
    first->Reward();
    ASSERT_EQ(rewarded.size(), first->taskRewards.size());
    EXPECT_EQ(rewarded[0].amount, first->reward.amount);
    EXPECT_FALSE(manager->dictionary.contains(older[0])) << "a rewarded task is dropped";

    prefs().setInt(older[1] + "process", 4);
    prefs().deleteKey("Taskid2");
    // Emptied so that loadOldTask has to rebuild the tasks from preferences, where the third
    // position has just been deleted.
    centre->dictionary.clear();
    centre->loadOldTask();
    EXPECT_EQ(centre->task("", older[1])->condition.nowAmount, 4);
    EXPECT_FALSE(centre->task("", older[2])) << "a missing id is left out";
    // Fills the missing position with a task unlike the other two, stores its id and starts its
    // progress at 0.
    centre->loadOldTaskIfNot();
    const auto repaired = prefs().getString("Taskid2", "");
    ASSERT_FALSE(repaired.empty());
    EXPECT_NE(repaired, older[0]);
    EXPECT_NE(repaired, older[1]);
    EXPECT_TRUE(centre->task("", repaired));
    EXPECT_EQ(prefs().getInt(repaired + "process", -1), 0);
}

TEST_F(TaskCenterTest, TheCentresOwnDayTestSeesANewDayOnceADay) {
    auto centre = TaskCenter::getInstance();
    EXPECT_TRUE(centre->IsNewDay()) << "the first launch";
    clock->advanceSeconds(3600);
    EXPECT_FALSE(centre->IsNewDay());
    EXPECT_FALSE(TaskCenter::isNewDay);
    // Now 25 hours after the first call, which counts as a new day. The call an hour in did not,
    // and it left the flag lowered.
    clock->advanceSeconds(24 * 3600);
    EXPECT_TRUE(centre->IsNewDay());
    EXPECT_TRUE(TaskCenter::isNewDay);
    EXPECT_FALSE(DailyTaskHandler::isNewDay) << "the lobby's flag is its own";
}

} // namespace
} // namespace progression
