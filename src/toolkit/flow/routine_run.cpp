/*
 * Keeps only the newest handle, so stopping without an argument does not reach a routine started
 * earlier.
 */
#include "toolkit/flow/routine_run.h"

namespace toolkit {

void RoutineRun::StartRoutine(engine::Routine routine) {
    if (!host) return;
    routineCache = host->run(std::move(routine));
}

std::optional<engine::RoutineId> RoutineRun::SafeStop(std::optional<engine::RoutineId> handle) {
    if (handle && host) host->stopRoutine(*handle);
    return std::nullopt;
}

} // namespace toolkit
