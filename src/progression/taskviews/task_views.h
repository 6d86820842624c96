#pragma once

#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "platform/clock.h"
#include "progression/tasks/task.h"
#include "progression/tasks/task_row_view.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace progression {

// A task row's progress and target in short form: 1,500 reads 1K and 2,600,000 reads 2M.
std::string shortAmount(int value);

// The progress part of a task row: the condition's id, the progress and the target.
class TaskItemProcess : public engine::Component {
public:
    engine::Ref<engine::Text> id, now, target;
};

// The reward part of a task row: the reward's id and "+amount word".
class TaskItemReward : public engine::Component {
public:
    engine::Ref<engine::Text> id, amount;
};

// One row of the task panel, bound to a tracked task. Progress events of the task write the plain
// number into every progress part of the row that still exists.
class NewTaskItem : public TaskRowView {
public:
    static constexpr const char* finishedSprite = "home/task/goals_finish";
    static constexpr const char* normalSprite = "home/task/goals_1";

    std::shared_ptr<Task> task;
    engine::Ref<engine::Text> caption;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Image> picture;
    engine::Ref<TaskItemProcess> process;
    engine::Ref<TaskItemReward> reward;
    std::vector<engine::Ref<TaskItemProcess>> processText;
    std::vector<engine::Ref<TaskItemReward>> rewardText;

    // Binds the row to the tracked task of the event's game and id and fills it.
    void Init(const TaskEventArgs& e, std::string_view game);
    // The first panel's binding, by the bare task id: caption as it stands, plain numbers.
    void Init(const TaskEventArgs& e);
    void Modify(std::string_view conditionId, int value) override;
    void showFinished(bool finished) override { Finish(finished); }
    void Finish(bool) {}
    void Reward() {}
    void Cancel() {}
};

// The lobby's task panel: three rows of the day's slot tasks and a countdown to midnight. Enabling
// it registers the three slot tasks with the task manager, which binds each to the next row. The
// rows are counted by one static index, so only one panel may be enabled at a time.
class NewTaskPanel : public engine::Component {
public:
    std::array<engine::Ref<engine::Node>, 3> TaskList;
    engine::Ref<engine::Text> countDown;
    std::map<std::string, engine::Ref<NewTaskItem>, std::less<>> dictionary;
    static inline int ItemIndex = 0;

    void reflashTaskPanel(std::string_view game);
    void AddItem(const TaskEventArgs& e);
    // Only the first panel's roads raise the events that reach it.
    void RemoveItem(const TaskEventArgs& e);
    // The time left today as "hh:mm:ss".
    static std::string timeLeftToday(const platform::DateTime& now);

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { unsubscribe(); }

private:
    void unsubscribe();
    engine::Routine countdown();
};

// The banner that slides in when a task is done: "+300 coins", the caption and "(50 / 50)". It
// runs on real time, so it plays while the game is paused, and then removes itself.
class TaskFinishView : public engine::Component {
public:
    static constexpr const char* bannerTemplate = "prefab/TaskFinishView";

    engine::Ref<engine::Node> arrow;
    engine::Ref<engine::Text> RewardDisplay, TaskContent, Process;

    void Task(const progression::Task& task);

protected:
    void onStart() override;
};

} // namespace progression
