#pragma once

#include "engine/core/event.h"
#include "frame/mono_singletion.h"
#include "progression/tasks/task.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace progression {

// The day's tasks of every game and the one entry through which the games report progress.
//
//   TaskCenter::getInstance()->ToggleTask("spin", 1);
//
// A service on the root node, added on first use. When it is added it picks the day's tasks: three
// per game, drawn anew on a new day (DailyTaskHandler::isNewDay) and otherwise reloaded with their
// progress from the preferences, so the tasks stay the same all day, also across restarts. Stored
// under game + "Taskid" + position (the task ids) and task name + "process" (progress).
class TaskCenter : public frame::MonoSingletion<TaskCenter> {
public:
    static engine::Ref<TaskCenter> getInstance() { return Instance(); }

    // The games and how many task ids each draws from: ids run from Task1 to Task(n - 1).
    struct GameDraw {
        const char* game;
        int n;
    };
    static constexpr GameDraw games[] = {{"slot", 8}, {"roulette", 10}, {"baccarat", 8}};
    static constexpr int tasksPerGame = 3;
    static constexpr int finishBonusCoins = 2500;
    static constexpr int finishBonusCount = 3;

    // Game name + task id ("slotTask3") to the task.
    std::map<std::string, std::shared_ptr<Task>, std::less<>> dictionary;
    // Game name to its three task ids, in position order.
    std::map<std::string, std::vector<std::string>, std::less<>> TaskIDDictionary;
    // Every task id in the order of loading: slot, roulette, baccarat.
    std::vector<std::string> taskIDList;

    // Coins the tasks pay on their own, as they pay them: a finished task's reward and the finish
    // bonus. Screens that keep books of the player's coins count them from here.
    engine::Event<std::int64_t> coinsPaid;

    // Reports progress on a condition to every tracked task ("spin", "bigWin", "playBaccarat", ...).
    void ToggleTask(std::string_view id, int amount);

    // The tasks finished today; the setter stores the count.
    int FinishTaskCount() const { return finishTaskCount; }
    void FinishTaskCount(int value);
    // Counts a finished task toward the one-time finish bonus: the third pays 2500 coins.
    void FinishTaskForGame(std::string_view gameName);

    std::shared_ptr<Task> task(std::string_view game, std::string_view taskID) const;
    static std::string positionKey(std::string_view game, int position);

    // The older daily road, which the lobby no longer takes: three slot tasks from Task1 to Task6,
    // stored under "Taskid" + position with their progress under the task id + "process", and kept
    // in the table under the bare id ("Task3"), where TaskManager's bare-id operations find them.
    static constexpr int olderTaskRange = 7;
    // The centre's own day flag, set by IsNewDay.
    static inline bool isNewDay = false;
    // The lobby's day test on the stored day text, into the centre's own flag; true on a new day.
    bool IsNewDay();
    // Draws the three slot tasks of the older road, with no progress.
    void changeDailyTask();
    // Reloads the older road's stored slot tasks; one whose id is missing is left out.
    void loadOldTask();
    // Reloads them as loadOldTask does, drawing a fresh id (with no progress) for a missing one.
    void loadOldTaskIfNot();

protected:
    void onAwake() override;

private:
    void drawTasks(std::string_view game, int n);
    void reloadTasks(std::string_view game, int n);
    // A task id in [1, n) that the game has not taken yet.
    std::string freshId(const std::vector<std::string>& taken, int n);
    void addTask(std::string_view game, const std::string& id, bool reload);
    void reloadOlderTasks(bool repair);
    void addOlderTask(std::shared_ptr<Task> task);

    int finishTaskCount = 0;
};

} // namespace progression
