/*
 * Fills the home screen's task rows, drives the three-row panel and its countdown, and plays the
 * banner for a finished task. Enabling the panel subscribes it to the task manager and requests
 * the game's tasks; the get event then brings each one to AddItem, which takes the next row and
 * has it bind itself. Binding looks the task up in the manager's dictionary and leaves the task a
 * handle to the row, through which progress comes back to Modify. The panel and the manager share
 * the key form of game name followed by task id.
 */
#include "progression/taskviews/task_views.h"

#include "commerce/analytics/flurry_manager.h"
#include "engine/assets/resources.h"
#include "engine/timing/tween_node.h"
#include "frame/language_service.h"
#include "platform/services_bundle.h"
#include "progression/gifts/gift_rules.h"
#include "progression/tasks/task_center.h"
#include "progression/tasks/task_manager.h"
#include "toolkit/numbers/number_text.h"

namespace progression {

namespace {

std::string localised(std::string_view key) {
    return frame::Language::LanguageService::Instance().GetStringByKey(key, key);
}

} // namespace

// Tests the larger unit first and divides whole numbers, so amounts are cut, not rounded: 999,999
// reads 999K and 999 stays 999.
std::string shortAmount(int value) {
    if (value >= 1'000'000) return std::to_string(value / 1'000'000) + "M";
    if (value >= 1'000) return std::to_string(value / 1'000) + "K";
    return std::to_string(value);
}

void NewTaskItem::Init(const TaskEventArgs& e, std::string_view) {
    auto manager = TaskManager::Instance();
    // The key is the game name and the id run together, such as "slotTask1". An untracked task
    // leaves the row unbound with its texts as they were.
    auto found = manager->dictionary.find(e.gameName + e.taskID);
    if (found == manager->dictionary.end()) return;
    task = found->second;
    // The task holds one handle, so binding another row to it takes the updates away from this
    // one.
    task->taskItem = engine::Ref<TaskRowView>(this);
    if (process) processText.push_back(process);
    if (reward) rewardText.push_back(reward);
    if (caption) caption->setText(localised(task->caption));
    if (process) {
        if (process->now) process->now->setText(shortAmount(task->condition.nowAmount));
        if (process->target) process->target->setText(shortAmount(task->condition.targetAmount));
    }
    if (reward) {
        if (reward->id) reward->id->setText(task->reward.id);
        if (reward->amount)
            reward->amount->setText("+" + std::to_string(task->reward.amount) + localised(task->reward.id));
    }
    if (picture) {
        const bool done = task->condition.nowAmount == task->condition.targetAmount;
        if (auto sprite = engine::resources(world()).sprite(done ? finishedSprite : normalSprite))
            picture->sprite = sprite;
    }
}

void NewTaskItem::Init(const TaskEventArgs& e) {
    auto manager = TaskManager::Instance();
    auto found = manager->dictionary.find(e.taskID);
    if (found == manager->dictionary.end()) return;
    task = found->second;
    task->taskItem = engine::Ref<TaskRowView>(this);
    if (process) processText.push_back(process);
    if (caption) caption->setText(task->caption);
    if (process && process->now) process->now->setText(std::to_string(task->condition.nowAmount));
    if (process && process->target) process->target->setText(std::to_string(task->condition.targetAmount));
    if (reward && reward->amount) reward->amount->setText(std::to_string(task->reward.amount));
}

// The condition id is ignored: the value goes to every progress part. The picture changes once the
// value reaches the target, for example 50 of 50, and nothing here changes it back for a lower
// value.
void NewTaskItem::Modify(std::string_view, int value) {
    for (auto& part : processText)
        if (part && part->now) part->now->setText(std::to_string(value));
    if (task && picture && value >= task->condition.targetAmount)
        if (auto sprite = engine::resources(world()).sprite(finishedSprite)) picture->sprite = sprite;
}

void NewTaskPanel::onEnable() {
    commerce::FlurryManager::FlurryLog("[HomePage]CheckoutDailyTask");
    auto manager = TaskManager::Instance();
    // Subscribing comes before the refresh below, because the rows are filled by AddItem, which
    // runs from the get event.
    manager->getEvent.add(this, &NewTaskPanel::AddItem);
    manager->rewardEvent.add(this, &NewTaskPanel::RemoveItem);
    manager->cancelEvent.add(this, &NewTaskPanel::RemoveItem);
    reflashTaskPanel("slot");
    world().setTimeScale(1);
    run(countdown());
}

void NewTaskPanel::onDisable() {
    unsubscribe();
}

void NewTaskPanel::unsubscribe() {
    if (auto manager = TaskManager::Instance()) {
        manager->getEvent.removeAll(this);
        manager->rewardEvent.removeAll(this);
        manager->cancelEvent.removeAll(this);
    }
}

void NewTaskPanel::reflashTaskPanel(std::string_view game) {
    // Without this reset a panel enabled again would start with the index at 3, and AddItem would
    // turn every task away.
    ItemIndex = 0;
    auto centre = TaskCenter::getInstance();
    auto ids = centre->TaskIDDictionary.find(game);
    if (ids == centre->TaskIDDictionary.end()) return;
    auto manager = TaskManager::Instance();
    // Bounded by both the day's ids and the rows, so a longer list leaves its tail out and a
    // shorter one leaves rows unfilled.
    for (std::size_t i = 0; i < ids->second.size() && i < TaskList.size(); ++i)
        manager->GetTask(game, ids->second[i]);
}

void NewTaskPanel::AddItem(const TaskEventArgs& e) {
    if (ItemIndex < 0 || ItemIndex >= int(TaskList.size())) return;
    // The index moves on even when the row is empty, so a missing first row costs the first task
    // its place but the second task still lands in the second row.
    auto row = TaskList[std::size_t(ItemIndex++)];
    auto item = row ? row->get<NewTaskItem>() : engine::Ref<NewTaskItem>{};
    if (!item) return;
    const auto key = e.gameName + e.taskID;
    if (!dictionary.contains(key)) dictionary[key] = item;
    item->Init(e, e.gameName);
}

void NewTaskPanel::RemoveItem(const TaskEventArgs& e) {
    auto found = dictionary.find(e.taskID);
    dictionary.erase(e.gameName + e.taskID);
    if (found != dictionary.end() && found->second)
        engine::destroy(engine::Ref<engine::Node>(&found->second->owner()));
}

std::string NewTaskPanel::timeLeftToday(const platform::DateTime& now) {
    // Seconds since midnight, cut to whole ones. At 23:59:50 that is 86,390, which leaves 10; at
    // midnight exactly the full 86,400 are left.
    const auto sinceMidnight = (now.ticks() - now.date().ticks()) / ticksPerSecond;
    return hoursMinutesSeconds(86'400 - sinceMidnight);
}

engine::Routine NewTaskPanel::countdown() {
    for (;;) {
        // Reads the clock afresh on each pass instead of counting down, so late wake-ups do not
        // add up to an error.
        if (countDown) countDown->setText(timeLeftToday(platform::services().clock->now()));
        co_await engine::wait(1);
    }
}

void TaskFinishView::Task(const progression::Task& task) {
    if (RewardDisplay)
        RewardDisplay->setText("+" + toolkit::groupedDigits(std::int64_t(task.reward.amount)) + " " +
                               localised("coins"));
    if (TaskContent) TaskContent->setText(localised(task.caption));
    // The target stands on both sides, as the banner is for a finished task; the actual progress
    // is not read.
    const auto target = std::to_string(task.condition.targetAmount);
    if (Process) Process->setText("(" + target + " / " + target + ")");
}

void TaskFinishView::onStart() {
    auto self = engine::Ref<engine::Node>(&owner());
    auto slide = engine::tween::sequence(self);
    // The slide overshoots to 20 and settles at 0. With the arrow the steps take 0.45 + 0.05 + 1 +
    // 0.45 + 0.45 = 2.4 seconds, without it 1.95.
    slide.append(engine::tween::anchorPosX(self, 20, 0.45f));
    slide.append(engine::tween::anchorPosX(self, 0, 0.05f));
    slide.appendInterval(1);
    if (arrow) slide.append(engine::tween::scale(arrow, {1.7f, 1, 1}, 0.45f));
    slide.append(engine::tween::anchorPosX(self, 1280, 0.45f));
    // Must stay the last step: it destroys the node the sequence is moving.
    slide.appendCallback([self] { engine::destroy(self); });
    slide.unscaled();
}

} // namespace progression
