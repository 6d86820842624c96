#pragma once

#include "engine/core/event.h"
#include "frame/mono_singletion.h"
#include "progression/tasks/task.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace progression {

// The tasks that receive progress, and their payment when they finish. A service on the root node,
// added on first use; it listens to the progress relay from its start on, so progress reported
// before its first frame goes nowhere.
//
// The task panel registers the tasks it shows with GetTask; only registered tasks progress. A task
// that finishes pays its reward at once, counts toward the finish bonus, and tells its row, if the
// row still exists.
class TaskManager : public frame::MonoSingletion<TaskManager> {
public:
    // Game name + task id to the task the centre owns.
    std::map<std::string, std::shared_ptr<Task>, std::less<>> dictionary;

    // Raised by GetTask with the game and the task id, so a panel can bind a row to the task.
    engine::Event<const TaskEventArgs&> getEvent;
    // The older task row's events: one per reward pair when a task is rewarded, and a cancel.
    engine::Event<const TaskEventArgs&> rewardEvent;
    engine::Event<const TaskEventArgs&> cancelEvent;
    // Declared for listeners; nothing raises it.
    engine::Event<const TaskEventArgs&> finishEvent;

    // Registers a task of the centre for progress.
    void GetTask(std::string_view game, std::string_view taskID);
    // Applies one progress event to every registered task.
    void CheckTask(TaskEventArgs& e);
    // Pays a finished task's reward.
    void showTaskFinishPanel(const Task& task);
    // Counts a finished task.
    void FinishTask(const TaskEventArgs& e);

    // The older road, which keys tasks by the bare id ("Task3"). The centre keys its tasks by game
    // and id, so these find no task there and register, reward and cancel nothing.
    void GetTask(std::string_view taskID);
    void GetReward(const TaskEventArgs& e);
    void CancelTask(const TaskEventArgs& e);

protected:
    void onStart() override;
};

} // namespace progression
