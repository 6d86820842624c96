/*
 * Puts the static entry flags and the static row index back to their starting values.
 */
#include "progression/entry/run_state.h"

#include "progression/entry/daily_task_handler.h"
#include "progression/taskviews/task_views.h"

namespace progression {

void beginRun() {
    DailyTaskHandler::resetProcess();
    NewTaskPanel::ItemIndex = 0;
}

} // namespace progression
