#pragma once

#include "engine/scene/component.h"
#include "progression/tasks/mes_manager.h"

#include <string>
#include <utility>
#include <vector>

namespace tables {

// The daily-task progress a table reports, in order, as the task manager would receive it.
struct TaskLog {
    using Entry = std::pair<std::string, int>;
    std::vector<Entry> entries;

    void listen(const engine::Component& owner) {
        progression::MesManager::Instance()->checkEvent.addFor(
            owner, [this](progression::TaskEventArgs& e) { entries.emplace_back(e.id, e.amount); });
    }
};

} // namespace tables
