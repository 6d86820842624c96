/*
 * Holds the registered tasks and settles them when they finish. A progress event arrives from the
 * relay in CheckTask, which lets each task apply it, pays those it completes and reports them to
 * the centre's counters. The tasks are shared with the centre, so progress made here shows there
 * too. Task::Reward and Task::Cancel are defined here because they act through this manager.
 */
#include "progression/tasks/task_manager.h"

#include "commerce/analytics/stastics_reporter.h"
#include "engine/assets/resources.h"
#include "frame/player_data.h"
#include "progression/tasks/mes_manager.h"
#include "progression/tasks/task_center.h"
#include "progression/taskviews/task_views.h"

namespace progression {

void TaskManager::onStart() {
    if (auto relay = MesManager::Instance()) relay->checkEvent.add(this, &TaskManager::CheckTask);
}

void TaskManager::GetTask(std::string_view game, std::string_view taskID) {
    const auto key = std::string(game) + std::string(taskID);
    // Registering twice keeps the first entry, and a task unknown to the centre is not added;
    // getEvent is raised in both cases.
    if (!dictionary.contains(key))
        if (auto task = TaskCenter::getInstance()->task(game, taskID)) dictionary[key] = task;
    getEvent.raise({.gameName = std::string(game), .taskID = std::string(taskID)});
}

void TaskManager::CheckTask(TaskEventArgs& e) {
    // A copy of the set: paying may raise events whose listeners register further tasks.
    auto tracked = dictionary;
    for (auto& [key, task] : tracked) {
        // Check is true only for the event that reaches the target, so the pay below happens once
        // per task.
        if (!task->Check(e)) continue;
        showTaskFinishPanel(*task);
        // The sender's own event is written to; if several tasks finish on it, the last one's id
        // remains.
        e.taskID = task->taskID;
        FinishTask(e);
    }
}

void TaskManager::showTaskFinishPanel(const Task& task) {
    // The banner is shown where a screen has a canvas to put it on; the pay never depends on it.
    auto canvas = world().find("Canvas");
    auto& resources = engine::resources(world());
    if (canvas && resources.hasTemplate(TaskFinishView::bannerTemplate))
        if (auto banner = resources.instantiate(TaskFinishView::bannerTemplate, canvas)) {
            banner->setLocalScale(1);
            if (auto view = banner->get<TaskFinishView>()) view->Task(task);
        }
    auto player = frame::PlayerData::Instance();
    player->credit(task.reward.amount, frame::CoinReason::Task);
    TaskCenter::getInstance()->coinsPaid.raise(task.reward.amount);
    commerce::StasticsReporter::reportReward(commerce::StasticsReporter::DailyGoals, task.reward.amount);
}

void TaskManager::FinishTask(const TaskEventArgs& e) {
    auto centre = TaskCenter::getInstance();
    // This count has no upper limit, while the bonus count in FinishTaskForGame stops at three.
    centre->FinishTaskCount(centre->FinishTaskCount() + 1);
    centre->FinishTaskForGame(e.gameName);
}

void Task::Reward() const {
    // The bare id is the key, so this does not reach a task registered with a game name.
    if (auto manager = TaskManager::Instance()) manager->GetReward({.taskID = taskID});
}

void Task::Cancel() const {
    if (auto manager = TaskManager::Instance()) manager->CancelTask({.taskID = taskID});
}

void TaskManager::GetTask(std::string_view taskID) {
    if (!dictionary.contains(taskID))
        if (auto task = TaskCenter::getInstance()->task("", taskID)) dictionary[std::string(taskID)] = task;
    getEvent.raise({.taskID = std::string(taskID)});
}

void TaskManager::GetReward(const TaskEventArgs& e) {
    auto it = dictionary.find(e.taskID);
    if (it == dictionary.end()) return;
    // The copied pointer keeps the task alive, and the erase goes by key, in case a listener
    // removes the entry during the loop.
    auto task = it->second;
    for (auto& reward : task->taskRewards)
        rewardEvent.raise({.taskID = e.taskID, .id = reward.id, .amount = reward.amount});
    dictionary.erase(e.taskID);
}

void TaskManager::CancelTask(const TaskEventArgs& e) {
    if (!dictionary.contains(e.taskID)) return;
    // Raised before the erase, so listeners can still find the task in the table.
    cancelEvent.raise(e);
    dictionary.erase(e.taskID);
}

} // namespace progression
