/*
 * Builds a task from its XML element, moves its progress to and from the preferences, and applies
 * progress events to it. The constructor collects all condition and reward pairs, but Check works
 * on `condition`, a copy of the first one.
 */
#include "progression/tasks/task.h"

#include "frame/gui_persistence_data.h"
#include "progression/tasks/task_terminal.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace progression {

namespace {

// Gives 0 when the text does not start with a number or the number does not fit an int; "12abc"
// gives 12.
int integerText(const char* text) {
    int value = 0;
    std::string_view s(text);
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

// The n-th child of each of two names, paired in order: "conditionID" with "conditionTargetAmount".
template <class Make>
void pairs(pugi::xml_node element, const char* idName, const char* amountName, Make make) {
    auto amount = element.child(amountName);
    for (auto id = element.child(idName); id; id = id.next_sibling(idName)) {
        // An id without a matching amount gets 0, and surplus amounts are ignored.
        make(id.text().get(), amount ? integerText(amount.text().get()) : 0);
        if (amount) amount = amount.next_sibling(amountName);
    }
}

} // namespace

Task::Task(std::string id, pugi::xml_node element) : taskID(std::move(id)) {
    taskName = element.child("taskName").text().get();
    caption = element.child("caption").text().get();
    pairs(element, "conditionID", "conditionTargetAmount", [this](const char* cid, int target) {
        taskConditions.push_back({.id = cid, .targetAmount = target});
    });
    pairs(element, "rewardID", "rewardAmount",
          [this](const char* rid, int amount) { taskRewards.push_back({.id = rid, .amount = amount}); });
    if (!taskConditions.empty()) condition = taskConditions.front();
    if (!taskRewards.empty()) reward = taskRewards.front();
}

std::shared_ptr<Task> Task::LoadTaskFromUserDefaults(const std::string& taskID) {
    auto task = std::make_shared<Task>(taskID, TaskTerminal::Instance()->taskElement("slot", taskID));
    task->condition.nowAmount = frame::GUIPersistenceData::GetInt(taskID + "process", 0);
    task->condition.isFinish = task->condition.nowAmount == task->condition.targetAmount;
    return task;
}

void Task::saveProcess() const {
    frame::GUIPersistenceData::SetInt(progressKey(), condition.nowAmount);
}

void Task::loadProcess() {
    condition.nowAmount = frame::GUIPersistenceData::GetInt(progressKey(), 0);
    condition.isFinish = condition.nowAmount == condition.targetAmount;
}

bool Task::Check(const TaskEventArgs& e) {
    // Returning false here keeps a finished task from being paid again. A target of 0, as when the
    // element is missing, also ends here, so such a task never pays.
    if (condition.nowAmount >= condition.targetAmount) {
        saveProcess();
        return false;
    }
    // At 8 of 10, an amount of 5 stores 10 and not 13, so the equality test for isFinish holds; a
    // negative amount cannot take progress below 0.
    if (e.id == condition.id) {
        // Amounts come up to the full int range (a table's win saturates there): add them wide.
        condition.nowAmount = int(std::clamp<std::int64_t>(std::int64_t(condition.nowAmount) + e.amount, 0,
                                                           condition.targetAmount));
        saveProcess();
        condition.isFinish = condition.nowAmount == condition.targetAmount;
        if (auto row = taskItem) row->Modify(condition.id, condition.nowAmount);
    }
    // Events for another condition also refresh the row, without changing the progress.
    if (auto row = taskItem) row->showFinished(condition.isFinish);
    return condition.isFinish;
}

} // namespace progression
