#pragma once

#include "frame/mono_singletion.h"

#include <pugixml.hpp>

#include <map>
#include <string>
#include <string_view>

namespace progression {

// The daily task list, the built-in XML "json/NewTaskList": under "Root" one element per game
// ("slot", "roulette", "baccarat"), under each one element per task ("Task1", ...). A service on the
// root node, added on first use; it reads the list when it is added.
class TaskTerminal : public frame::MonoSingletion<TaskTerminal> {
public:
    static constexpr const char* taskListPath = "json/NewTaskList";

    // The game's element (an empty node when the list has none).
    pugi::xml_node FetchTaskForGame(std::string_view game);
    // The element of one task of a game.
    pugi::xml_node taskElement(std::string_view game, std::string_view taskID) {
        return FetchTaskForGame(game).child(std::string(taskID).c_str());
    }

protected:
    void onAwake() override;

private:
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node, std::less<>> games_;
};

} // namespace progression
