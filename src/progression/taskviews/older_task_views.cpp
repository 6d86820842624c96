/*
 * Shows tracked tasks as rows that follow the task manager's events. On start the panel measures a
 * row, subscribes to the manager and asks it for up to three tasks; the get event adds a row, the
 * reward and cancel events take one away. A row looks its task up by id, leaves the task a handle
 * to itself and builds its lines from templates. Later progress comes back through Modify.
 */
#include "progression/taskviews/older_task_views.h"

#include "engine/assets/resources.h"
#include "progression/tasks/task_center.h"
#include "progression/tasks/task_manager.h"
#include "progression/taskviews/task_views.h"

namespace progression {

namespace {

// A null result covers both a missing manager and an id that is not tracked, so callers test one
// thing.
std::shared_ptr<Task> trackedByBareId(std::string_view taskID) {
    auto manager = TaskManager::Instance();
    if (!manager) return {};
    auto found = manager->dictionary.find(taskID);
    return found == manager->dictionary.end() ? nullptr : found->second;
}

engine::Ref<engine::Text> textIn(const engine::Ref<engine::Node>& node, std::string_view name) {
    auto child = node ? node->find(name) : engine::Ref<engine::Node>{};
    return child ? child->get<engine::Text>() : engine::Ref<engine::Text>{};
}

} // namespace

void TaskPanel::onStart() {
    auto& res = engine::resources(world());
    if (res.hasTemplate(itemTemplate))
        if (auto probe = res.instantiate(itemTemplate, engine::Ref<engine::Node>(&owner()))) {
            // The throwaway instance supplies the height and origin RemoveItem restacks with; both
            // stay zero if the template is absent.
            itemHeight_ = probe->size().y;
            itemPosition_ = probe->localPosition();
            engine::destroy(probe);
        }
    // Rows come from the get event, so the handlers must be in place before the GetTask calls
    // below.
    auto manager = TaskManager::Instance();
    manager->getEvent.add(this, &TaskPanel::AddItem);
    manager->rewardEvent.add(this, &TaskPanel::RemoveItem);
    manager->cancelEvent.add(this, &TaskPanel::RemoveItem);
    indexForItem = 1;
    const auto& ids = TaskCenter::getInstance()->taskIDList;
    for (std::size_t i = 0; i < ids.size() && i < 3; ++i)
        manager->GetTask(ids[i]);
}

void TaskPanel::onDestroy() {
    if (auto manager = TaskManager::Instance()) {
        manager->getEvent.removeAll(this);
        manager->rewardEvent.removeAll(this);
        manager->cancelEvent.removeAll(this);
    }
}

void TaskPanel::AddItem(const TaskEventArgs& e) {
    auto& res = engine::resources(world());
    if (!res.hasTemplate(itemTemplate)) return;
    auto row = res.instantiate(itemTemplate, engine::Ref<engine::Node>(&owner()));
    if (!row) return;
    // The index starts at 1, so with a step of 70 the rows stand at y 100, 30 and -40.
    row->setLocalPosition({0, 170 - float(indexForItem) * rowStep, 0});
    row->setLocalScale(1);
    ++indexForItem;
    auto item = row->get<NewTaskItem>();
    if (!item) return;
    items[e.taskID] = item;
    item->Init(e);
}

void TaskPanel::RemoveItem(const TaskEventArgs& e) {
    auto found = items.find(e.taskID);
    if (found == items.end()) return;
    if (found->second) engine::destroy(engine::Ref<engine::Node>(&found->second->owner()));
    items.erase(found);
    // Counts live rows, so a dead handle leaves no gap; the rows close up in the map's id order.
    int n = 0;
    for (auto& [id, item] : items)
        if (item)
            item->owner().setLocalPosition({itemPosition_.x, itemPosition_.y - itemHeight_ * float(n++), 0});
}

void TaskItem::Init(const TaskEventArgs& e) {
    task = trackedByBareId(e.taskID);
    if (!task) return;
    task->taskItem = engine::Ref<TaskRowView>(this);
    if (taskName) taskName->setText(task->taskName);
    if (caption) caption->setText(task->caption);
    auto& res = engine::resources(world());
    auto self = engine::Ref<engine::Node>(&owner());
    float processY = 0, rewardY = 0;
    for (const auto& condition : task->taskConditions) {
        if (!res.hasTemplate(processTemplate)) break;
        auto row = res.instantiate(processTemplate, self);
        row->setLocalPosition({0, processY, 0});
        // Lines run downwards: 0, -20, -40. The reward lines below count from 0 again in the same
        // way.
        processY -= 20;
        auto id = textIn(row, "id"), now = textIn(row, "now"), target = textIn(row, "target");
        if (id) id->setText(condition.id);
        if (now) now->setText(std::to_string(condition.nowAmount));
        if (target) target->setText(std::to_string(condition.targetAmount));
        processRows.emplace_back(id, now);
    }
    for (const auto& reward : task->taskRewards) {
        if (!res.hasTemplate(rewardTemplate)) break;
        auto row = res.instantiate(rewardTemplate, self);
        row->setLocalPosition({0, rewardY, 0});
        rewardY -= 20;
        if (auto id = textIn(row, "id")) id->setText(reward.id);
        if (auto amount = textIn(row, "amount")) amount->setText(std::to_string(reward.amount));
    }
}

// Matches on the id text the line displays, so that text must stay the condition's raw id, not a
// translation.
void TaskItem::Modify(std::string_view conditionId, int value) {
    for (auto& [id, now] : processRows)
        if (id && now && id->text() == conditionId) now->setText(std::to_string(value));
}

void TaskItem::Finish(bool isFinish) {
    if (buttonText) buttonText->setText(isFinish ? finishedWord : unfinishedWord);
}

// The button's text serves as the finished flag: Finish writes the word that is compared here.
void TaskItem::Reward() {
    if (task && buttonText && buttonText->text() == finishedWord) task->Reward();
}

void TaskItem::Cancel() {
    if (task) task->Cancel();
}

void TaskRewardPanel::Task(const progression::Task& task) {
    if (title) title->setText("Congratulation！！");
    if (reward) reward->setText("+" + std::to_string(task.reward.amount) + "coins");
    if (caption) caption->setText(task.caption);
}

} // namespace progression
