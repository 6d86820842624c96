#pragma once

#include "progression/tasks/task.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace devtools {

// Three daily tasks of the slot machines for a simulated player, drawn from "Task1" to "Task8" of
// the task list; progress lives here, not in the preferences.
class TaskSimulation {
public:
    TaskSimulation();

    std::vector<progression::Task> allTasks;
    std::vector<progression::Task*> selectedTask;

    // Adds `cnt` to every selected task of that condition that is not done; a task that reaches its
    // target pays its reward to `PlayerMoney`, once.
    void checkTask(std::string_view conditionId, int cnt, std::int64_t& PlayerMoney);
};

} // namespace devtools
