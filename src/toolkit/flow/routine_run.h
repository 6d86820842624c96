#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace toolkit {

// Starts step routines on a host component and remembers the last one. A host's routines end when
// it is destroyed or its node is deactivated; without a host nothing starts or stops.
class RoutineRun {
public:
    engine::Ref<engine::Component> host;
    std::optional<engine::RoutineId> routineCache;

    void StartRoutine(engine::Routine routine);
    // Stops that routine on the host; always returns none, so a caller can clear its own copy.
    std::optional<engine::RoutineId> SafeStop(std::optional<engine::RoutineId> handle);
    // Stops the last routine started (the cached handle itself stays).
    void SafeStop() { SafeStop(routineCache); }
};

} // namespace toolkit
