#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "frame/mono_singletion.h"
#include "progression/tasks/task.h"
#include "progression/tasks/task_row_view.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace progression {

class NewTaskItem;

// The first task panel, which lists tasks under their bare ids ("Task3"). The task centre keys its
// tasks by game and id now, so nothing reaches it; no screen places it.
class TaskPanel : public frame::MonoSingletion<TaskPanel> {
public:
    static constexpr const char* itemTemplate = "taskitem";
    static constexpr float rowStep = 70;
    static inline int indexForItem = 1;

    std::map<std::string, engine::Ref<NewTaskItem>, std::less<>> items;

    void AddItem(const TaskEventArgs& e);
    void RemoveItem(const TaskEventArgs& e);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    float itemHeight_ = 0;
    engine::Vec3 itemPosition_{0};
};

// A row of the first task panel: the task's name and caption, one progress line per condition and
// one reward line per reward, and a button that takes the reward once the task is done.
class TaskItem : public TaskRowView {
public:
    static constexpr const char* processTemplate = "Process";
    static constexpr const char* rewardTemplate = "Reward";
    static constexpr const char* finishedWord = "完成了";
    static constexpr const char* unfinishedWord = "未完成";

    std::shared_ptr<Task> task;
    engine::Ref<engine::Text> taskName, caption, buttonText;
    // Per condition: its id and progress texts.
    std::vector<std::pair<engine::Ref<engine::Text>, engine::Ref<engine::Text>>> processRows;

    void Init(const TaskEventArgs& e);
    void Modify(std::string_view conditionId, int value) override;
    void showFinished(bool finished) override { Finish(finished); }
    void Finish(bool isFinish);
    void Reward();
    void Cancel();
};

// The first reward popup of a finished task.
class TaskRewardPanel : public engine::Component {
public:
    engine::Ref<engine::Text> title, reward, caption;

    void Task(const progression::Task& task);
    void destroySelf(engine::Ref<engine::Node> node) { engine::destroy(node); }
};

} // namespace progression
