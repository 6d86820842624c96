/*
 * Builds a simulated player's task list and pays the rewards: the constructor loads eight tasks
 * and draws three different ones, and checkTask advances those as the simulation reports events.
 */
#include "devtools/steering/task_simulation.h"

#include "engine/scene/world.h"
#include "progression/tasks/task_terminal.h"

#include <algorithm>
#include <string>

namespace devtools {

TaskSimulation::TaskSimulation() {
    auto terminal = progression::TaskTerminal::Instance();
    for (int n = 1; n <= 8; ++n) {
        const auto id = "Task" + std::to_string(n);
        allTasks.emplace_back(id, terminal ? terminal->taskElement("slot", id) : pugi::xml_node());
    }
    std::vector<int> picked;
    while (picked.size() < 3) {
        const int index = engine::World::current().random().range(0, 8);
        if (std::ranges::find(picked, index) == picked.end()) picked.push_back(index);
    }
    // The pointers are taken only once allTasks is full, since growth could move its elements.
    for (int index : picked)
        selectedTask.push_back(&allTasks[static_cast<std::size_t>(index)]);
}

void TaskSimulation::checkTask(std::string_view conditionId, int cnt, std::int64_t& PlayerMoney) {
    for (auto* task : selectedTask) {
        auto& condition = task->condition;
        // With a target of 10 and progress 9, a count of 3 gives 12 and pays; later calls skip the
        // task.
        if (condition.id != conditionId || condition.nowAmount >= condition.targetAmount) continue;
        condition.nowAmount += cnt;
        if (condition.nowAmount >= condition.targetAmount) PlayerMoney += task->reward.amount;
    }
}

} // namespace devtools
