/*
 * Loads the task list once and answers lookups by game, keeping the element found for a game,
 * misses included.
 */
#include "progression/tasks/task_terminal.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace progression {

void TaskTerminal::onAwake() {
    auto text = engine::resources(world()).text(taskListPath);
    if (!text || !document_.load_string(text->c_str()))
        engine::Log::warning("the daily task list did not load");
}

pugi::xml_node TaskTerminal::FetchTaskForGame(std::string_view game) {
    if (auto it = games_.find(game); it != games_.end()) return it->second;
    // In pugixml a child of an empty node is an empty node, so an unloaded list needs no branch.
    auto element = document_.child("Root").child(std::string(game).c_str());
    games_.emplace(std::string(game), element);
    return element;
}

} // namespace progression
