/*
 * Keeps one process-wide pointer to the current bundle, which it does not own, and does the
 * per-step work on it: HTTP at Input, preferences at Commit.
 */
#include "platform/services_bundle.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/timing/time.h"
#include "platform/services/outside_services.h"

namespace platform {
namespace {

Services* current = nullptr;

} // namespace

Services& services() {
    if (!current) engine::throwEngineError("no platform services are installed");
    return *current;
}

bool hasServices() {
    return current != nullptr;
}

void installServices(Services* bundle) {
    current = bundle;
}

void PlatformStep::step(engine::StepPhase phase) {
    // Comes before the bundle check, so the outside services advance even while no bundle is
    // installed.
    if (phase == engine::StepPhase::Input) outsideServices().step(engine::Time::stepSeconds);
    if (!current) return;
    if (phase == engine::StepPhase::Input && current->http) current->http->poll();
    if (phase == engine::StepPhase::Commit && current->preferences.dirty()) {
        auto done = current->preferences.commit();
        if (!done) engine::Log::warning("preferences not saved yet: {}", done.error());
    }
}

} // namespace platform
