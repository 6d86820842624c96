#pragma once

#include "progression/tasks/task_row_view.h"

#include <pugixml.hpp>

#include <memory>

#include <string>
#include <vector>

namespace progression {

// One goal of a task: reach `targetAmount` of condition `id` ("spin", "bigWin", ...).
struct TaskCondition {
    std::string id{};
    int nowAmount = 0;
    int targetAmount = 0;
    bool isFinish = false;
};

// What a task pays. The id is also the localisation key of the unit word shown after the amount.
struct TaskReward {
    std::string id{};
    int amount = 0;
};

// One progress event, or one registration. Progress fills `id` and `amount`; registration fills
// `gameName` and `taskID`; finishing a task writes its id into `taskID`.
struct TaskEventArgs {
    std::string gameName{};
    std::string taskID{};
    std::string id{};
    int amount = 0;
};

// A daily task as the task list describes it: "Task3" of the game "slot", say. Its progress lives in
// the preferences under `taskName` + "process".
class Task {
public:
    // Reads the task from its element in the game's part of the task list; an element that is
    // missing gives a task with no condition, which never progresses.
    Task(std::string taskID, pugi::xml_node element);

    std::string taskID{};
    std::string taskName;
    std::string caption;
    TaskCondition condition;
    TaskReward reward;
    std::vector<TaskCondition> taskConditions;
    std::vector<TaskReward> taskRewards;
    // The row that last showed this task; it may have been destroyed since.
    engine::Ref<TaskRowView> taskItem;

    std::string progressKey() const { return taskName + "process"; }
    void saveProcess() const;
    // Reloads the stored progress; a value at the target means the task is done.
    void loadProcess();

    // Applies one progress event and stores the result. True exactly when this event brought the
    // task to its target, i.e. when the task must be paid now; a task at its target already only
    // stores its progress again.
    bool Check(const TaskEventArgs& e);

    // The older road's slot task `taskID`, with the progress stored under its id + "process".
    static std::shared_ptr<Task> LoadTaskFromUserDefaults(const std::string& taskID);
    // The older row's actions: hand the task's rewards out, or drop it (see TaskManager).
    void Reward() const;
    void Cancel() const;
};

} // namespace progression
