/*
 * Follows task progress to the screen: the slot rows of the task panel and the banner that tells
 * of a finished task. The set-up forces a new day and starts the managers, so building the page
 * binds rows to freshly drawn tasks. The draw differs between runs, so tests read ids, targets and
 * rewards from the tasks instead of naming them. The last test removes the page to show that
 * storing and paying do not need a row.
 */
#include "frame/gui_persistence_data.h"
#include "progression/entry/daily_task_handler.h"
#include "progression/lobby/daily_layouts.h"
#include "progression/tasks/mes_manager.h"
#include "progression/tasks/task_center.h"
#include "progression/tasks/task_manager.h"
#include "progression/taskviews/task_views.h"
#include "progression_test.h"

namespace progression {
namespace {

// Short amounts are cut, not rounded: 1500 gives 1K and 2,600,000 gives 2M. The time left counts
// down to midnight, so 22:58:30 leaves 01:01:30, and midnight itself shows a full 24:00:00.
TEST(TaskViewRules, ShortAmountsAndTheTimeLeftToday) {
    for (auto [value, text] : std::vector<std::pair<int, std::string>>{
             {999, "999"}, {1500, "1K"}, {3000, "3K"}, {2'600'000, "2M"}})
        EXPECT_EQ(shortAmount(value), text);
    EXPECT_EQ(NewTaskPanel::timeLeftToday(*platform::DateTime::make(2026, 5, 1, 0, 0, 0)), "24:00:00");
    EXPECT_EQ(NewTaskPanel::timeLeftToday(*platform::DateTime::make(2026, 5, 1, 22, 58, 30)), "01:01:30");
}

class TaskViewTest : public testing::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        DailyTaskHandler::resetProcess();
        // The flag must be up before the managers and the page exist, so that the tasks are drawn
        // anew.
        DailyTaskHandler::isNewDay = true;
        NewTaskPanel::ItemIndex = 0;
        MesManager::Instance();
        TaskManager::Instance();
        // The managers take in progress from their start, which needs a step to have run.
        steps(1);
    }
};

// The finish banner writes its reward as the game writes every coin amount, a space before the word.
TEST_F(TaskViewTest, TheFinishBannerGroupsItsRewardBeforeTheWord) {
    auto node = world.createRoot("banner");
    auto banner = node->add<TaskFinishView>();
    banner->RewardDisplay = node->addChild("RewardDisplay")->add<engine::Text>();
    for (auto [amount, text] : {std::pair{500, "+500 coins"}, std::pair{9000, "+9,000 coins"},
                                std::pair{1'250'000, "+1,250,000 coins"}}) {
        // An empty node is enough here, since the test sets the one value it checks, the reward
        // amount.
        Task task("finished", {});
        task.reward.amount = amount;
        banner->Task(task);
        EXPECT_EQ(banner->RewardDisplay->text(), text);
    }
}

TEST_F(TaskViewTest, ThePanelBindsTheDaysSlotTasksAndShowsProgressAndTheFinishBanner) {
    auto page = buildTaskPage(canvas);
    steps(2);
    auto panel = page->get<NewTaskPanel>();
    auto centre = TaskCenter::getInstance();
    const auto& ids = centre->TaskIDDictionary.at("slot");
    ASSERT_EQ(panel->dictionary.size(), 3u);
    auto first = panel->TaskList[0]->get<NewTaskItem>();
    ASSERT_TRUE(first->task);
    EXPECT_EQ(first->task->taskID, ids[0]);
    EXPECT_EQ(first->process->target->text(), shortAmount(first->task->condition.targetAmount));
    // Unlike the banner, a row writes its reward without grouping and without a space, such as
    // "+2000coins".
    EXPECT_EQ(first->reward->amount->text(), "+" + std::to_string(first->task->reward.amount) + "coins");

    // Drive the first task to its target with its own condition: the row writes the plain number,
    // the task pays once and the banner tells it.
    const auto condition = first->task->condition.id;
    const int target = first->task->condition.targetAmount;
    const auto before = money();
    // More than one of the drawn tasks may share this condition, and an event moves them all.
    // Their rewards together, plus the finish bonus, give the most that can be paid.
    const auto paid = [&] {
        std::int64_t sum = 0;
        for (auto& id : ids)
            if (auto task = centre->task("slot", id); task->condition.id == condition)
                sum += task->reward.amount;
        return sum;
    }();
    centre->ToggleTask(condition, target - 1);
    steps(1);
    EXPECT_EQ(first->process->now->text(), std::to_string(target - 1));
    // Goes past the target by 4, so the finish does not depend on landing exactly on it.
    centre->ToggleTask(condition, 5);
    steps(2);
    // A range, because the draw decides how many tasks finish on the same event: at least the
    // first row's reward, at most all sharing tasks and the bonus.
    EXPECT_GE(money() - before, first->task->reward.amount);
    EXPECT_LE(money() - before, paid + TaskCenter::finishBonusCoins);
    auto banner = world.findComponent<TaskFinishView>();
    ASSERT_TRUE(banner);
    EXPECT_NE(banner->Process->text().find(" / "), std::string::npos);
    const auto after = money();
    centre->ToggleTask(condition, 5);
    steps(1);
    EXPECT_EQ(money(), after) << "a finished task pays once";
    seconds(4);
    EXPECT_FALSE(world.findComponent<TaskFinishView>()) << "the banner goes by itself";
}

TEST_F(TaskViewTest, AGoneRowLeavesTheTaskStoringAndPaying) {
    {
        // The page is built and then destroyed, so the task has had a row bound to it that no
        // longer exists when progress arrives.
        auto page = buildTaskPage(canvas);
        steps(2);
        engine::destroy(page);
        steps(1);
    }
    auto centre = TaskCenter::getInstance();
    auto task = centre->task("slot", centre->TaskIDDictionary.at("slot")[0]);
    const auto before = money();
    centre->ToggleTask(task->condition.id, task->condition.targetAmount);
    steps(1);
    EXPECT_GE(money() - before, task->reward.amount);
    EXPECT_EQ(frame::GUIPersistenceData::GetInt(task->progressKey(), 0), task->condition.targetAmount);
}

} // namespace
} // namespace progression
