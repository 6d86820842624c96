#pragma once

#include "engine/core/event.h"
#include "frame/mono_singletion.h"
#include "progression/tasks/task.h"

namespace progression {

// Relays task progress from the games to the task manager, so the games need not know it.
class MesManager : public frame::MonoSingletion<MesManager> {
public:
    engine::Event<TaskEventArgs&> checkEvent;

    void Check(TaskEventArgs& e) {
        if (!checkEvent.empty()) checkEvent.raise(e);
    }
};

} // namespace progression
