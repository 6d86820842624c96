/*
 * Builds a column of buttons that push fixed ids into the task services when clicked. The two
 * static helpers fetch their service at the click and do nothing when there is none, so the column
 * can be built before the services exist. The start method pairs captions with actions, sets up
 * the canvas and then creates the buttons in list order, from the top down.
 */
#include "devtools/debug/test_task.h"

#include "engine/ui/canvas.h"
#include "progression/tasks/mes_manager.h"
#include "progression/tasks/task_manager.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/place.h"

#include <functional>
#include <vector>

namespace devtools {

namespace {

constexpr engine::Vec2 buttonSize{300, 44};

} // namespace

void TestTask::acceptTask(const std::string& taskID) {
    if (auto manager = progression::TaskManager::Instance()) manager->GetTask(taskID);
}

void TestTask::sendProgress(const std::string& conditionId, int amount) {
    progression::TaskEventArgs e{.id = conditionId, .amount = amount};
    if (auto messages = progression::MesManager::Instance()) messages->Check(e);
}

void TestTask::onStart() {
    struct Entry {
        const char* caption;
        std::function<void()> action;
    };
    // The panel is read at the click, not when the list is built, so one assigned later still
    // works; the captured pointer means this component must outlive its buttons.
    auto show = [this](bool shown) {
        if (taskPanel) taskPanel->setActive(shown);
    };
    const std::vector<Entry> entries{
        {"接受任务熟能生巧", [] { acceptTask("Task1"); }},
        {"接受任务恶魔领主", [] { acceptTask("Task2"); }},
        {"接受任务常胜将军", [] { acceptTask("Task3"); }},
        {"熟能生巧", [] { sendProgress("HeroSkill", 1); }},
        {"恶魔领主", [] { sendProgress("evil", 1); }},
        {"常胜将军", [] { sendProgress("win", 1); }},
        {"获取物体Item2", [] { sendProgress("Item2", 1); }},
        {"丢弃物体Item1", [] { sendProgress("Item1", -1); }},
        {"丢弃物体Item2", [] { sendProgress("Item2", -1); }},
        {"打开任务面板", [show] { show(true); }},
        {"关闭任务面板", [show] { show(false); }},
    };
    auto canvas = node()->add<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 30000;
    float y = -8;
    for (const auto& entry : entries) {
        auto parts = widgets::button(node(), entry.caption, widgets::Tone::Blue, entry.caption, entry.action,
                                     buttonSize);
        widgets::place(parts.node, widgets::Align::TopLeft, {8, y});
        // Each step is 44 + 6 = 50 units, so the offsets run -8, -58, -108 and so on.
        y -= buttonSize.y + 6;
    }
}

} // namespace devtools
