#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace progression {

// What a task asks of the row that shows it: the new progress, and whether it is finished now.
// The task panel's rows derive from it; a task keeps a checked handle to the last row that bound it,
// and that row may be long gone (the lobby destroys its hidden panel soon after it starts), so a
// task never relies on one being there.
class TaskRowView : public engine::Component {
public:
    virtual void Modify(std::string_view conditionId, int value) = 0;
    virtual void showFinished(bool finished) = 0;
};

} // namespace progression
