/*
 * Chooses the day's tasks, keeps them in one table, and passes progress on to whoever listens.
 * onAwake either draws new ids or reloads the stored ones, and both ways end in addTask, which
 * fills the table and the id lists. Progress leaves through ToggleTask and the relay; TaskManager
 * applies it and comes back to FinishTaskCount and FinishTaskForGame to count what was finished.
 * The older road fills the same table through addOlderTask, under keys without a game name.
 */
#include "progression/tasks/task_center.h"

#include "commerce/analytics/flurry_manager.h"
#include "frame/gui_persistence_data.h"
#include "frame/player_data.h"
#include "platform/services_bundle.h"
#include "progression/entry/daily_task_handler.h"
#include "progression/tasks/mes_manager.h"
#include "progression/tasks/task_terminal.h"

#include <algorithm>

namespace progression {

using frame::GUIPersistenceData;

void TaskCenter::onAwake() {
    if (DailyTaskHandler::isNewDay) {
        GUIPersistenceData::SetInt("FinishAllReward", 0);
        GUIPersistenceData::SetInt("finishTaskCount", 0);
        for (auto [game, n] : games)
            drawTasks(game, n);
    } else {
        for (auto [game, n] : games)
            reloadTasks(game, n);
    }
    // Loads the stored count into the member; on a new day it was set to 0 just above.
    FinishTaskCount(GUIPersistenceData::GetInt("finishTaskCount", 0));
}

std::string TaskCenter::positionKey(std::string_view game, int position) {
    return std::string(game) + "Taskid" + std::to_string(position);
}

std::string TaskCenter::freshId(const std::vector<std::string>& taken, int n) {
    // Each game has more ids than positions, so this ends.
    for (;;) {
        // The upper bound n is left out: n = 8 gives Task1 to Task7.
        auto id = "Task" + std::to_string(world().random().range(1, n));
        if (std::find(taken.begin(), taken.end(), id) == taken.end()) return id;
    }
}

void TaskCenter::addTask(std::string_view game, const std::string& id, bool reload) {
    auto task = std::make_shared<Task>(id, TaskTerminal::Instance()->taskElement(game, id));
    // A newly drawn task saves its zero progress at once, which wipes what an earlier day may have
    // left under the same task name.
    if (reload)
        task->loadProcess();
    else
        task->saveProcess();
    // The game name is part of the key because two games can both have drawn "Task3".
    dictionary[std::string(game) + id] = std::move(task);
    taskIDList.push_back(id);
    TaskIDDictionary[std::string(game)].push_back(id);
}

void TaskCenter::drawTasks(std::string_view game, int n) {
    std::vector<std::string> drawn;
    drawn.reserve(tasksPerGame);
    for (int position = 0; position < tasksPerGame; ++position)
        drawn.push_back(freshId(drawn, n));
    for (int position = 0; position < tasksPerGame; ++position) {
        GUIPersistenceData::SetString(positionKey(game, position), drawn[position]);
        addTask(game, drawn[position], false);
    }
}

void TaskCenter::reloadTasks(std::string_view game, int n) {
    std::vector<std::string> stored;
    stored.reserve(tasksPerGame);
    // All stored ids are read before any is replaced, so a new id for position 0 cannot repeat the
    // one kept at position 2.
    for (int position = 0; position < tasksPerGame; ++position)
        stored.push_back(GUIPersistenceData::GetString(positionKey(game, position), ""));
    for (int position = 0; position < tasksPerGame; ++position) {
        bool replaced = stored[position].empty();
        if (replaced) {
            stored[position] = freshId(stored, n);
            GUIPersistenceData::SetString(positionKey(game, position), stored[position]);
        }
        // A replaced id starts from zero instead of picking up old progress.
        addTask(game, stored[position], !replaced);
    }
}

void TaskCenter::ToggleTask(std::string_view id, int amount) {
    commerce::FlurryManager::FlurryLog("[PlayerData]FinishTask:" + std::string(id));
    commerce::FlurryManager::FlurryLog("[PlayerData]AllFinishTask");
    // gameName stays empty, so a task finished by this event is counted under the plain key
    // "FinishCount", whichever game it belongs to.
    TaskEventArgs e{.id = std::string(id), .amount = amount};
    if (auto relay = MesManager::Instance()) relay->Check(e);
}

void TaskCenter::FinishTaskCount(int value) {
    finishTaskCount = value;
    GUIPersistenceData::SetInt("finishTaskCount", value);
}

void TaskCenter::FinishTaskForGame(std::string_view gameName) {
    const auto key = std::string(gameName) + "FinishCount";
    const int count = GUIPersistenceData::GetInt(key, 0);
    // A stored count of 2 becomes 3 and pays the bonus; from then on this return stops both
    // counting and paying.
    if (count >= finishBonusCount) return;
    GUIPersistenceData::SetInt(key, count + 1);
    if (count == finishBonusCount - 1) {
        auto player = frame::PlayerData::Instance();
        player->credit(finishBonusCoins, frame::CoinReason::Task);
        coinsPaid.raise(finishBonusCoins);
    }
}

bool TaskCenter::IsNewDay() {
    // This flag is separate from DailyTaskHandler::isNewDay, the one onAwake reads, so calling
    // this does not change which tasks were loaded.
    isNewDay = DailyTaskHandler::testDay(platform::services().clock->now()).newDay;
    return isNewDay;
}

void TaskCenter::addOlderTask(std::shared_ptr<Task> task) {
    // The id is copied first, because the task pointer is empty after the move.
    const auto id = task->taskID;
    dictionary[id] = std::move(task);
    taskIDList.push_back(id);
}

void TaskCenter::changeDailyTask() {
    std::vector<std::string> drawn;
    for (int position = 0; position < tasksPerGame; ++position) {
        drawn.push_back(freshId(drawn, olderTaskRange));
        GUIPersistenceData::SetString(positionKey("", position), drawn.back());
        // The progress must be cleared before the task is loaded, since LoadTaskFromUserDefaults
        // reads this very key.
        GUIPersistenceData::SetInt(drawn.back() + "process", 0);
        addOlderTask(Task::LoadTaskFromUserDefaults(drawn.back()));
    }
}

void TaskCenter::loadOldTask() {
    reloadOlderTasks(false);
}

void TaskCenter::loadOldTaskIfNot() {
    reloadOlderTasks(true);
}

void TaskCenter::reloadOlderTasks(bool repair) {
    std::vector<std::string> stored;
    stored.reserve(tasksPerGame);
    for (int position = 0; position < tasksPerGame; ++position)
        stored.push_back(GUIPersistenceData::GetString(positionKey("", position), ""));
    for (int position = 0; position < tasksPerGame; ++position) {
        if (stored[position].empty()) {
            // Without repair the gap stays: the position adds no task and its stored id remains
            // empty.
            if (!repair) continue;
            stored[position] = freshId(stored, olderTaskRange);
            GUIPersistenceData::SetString(positionKey("", position), stored[position]);
            GUIPersistenceData::SetInt(stored[position] + "process", 0);
        }
        addOlderTask(Task::LoadTaskFromUserDefaults(stored[position]));
    }
}

std::shared_ptr<Task> TaskCenter::task(std::string_view game, std::string_view taskID) const {
    // An empty game name looks up the older road's bare ids; an unknown key gives null.
    auto it = dictionary.find(std::string(game) + std::string(taskID));
    return it == dictionary.end() ? nullptr : it->second;
}

} // namespace progression
