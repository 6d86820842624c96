#include "progression/entry/run_state.h"

#include "progression/entry/daily_task_handler.h"
#include "progression/taskviews/task_views.h"
#include "progression/wheels/daily_bonus_controller.h"

namespace progression {

void beginRun() {
    DailyTaskHandler::resetProcess();
    DailyBonusController::spunToday = false;
    NewTaskPanel::ItemIndex = 0;
}

} // namespace progression
