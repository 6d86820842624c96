#pragma once

#include "engine/scene/world.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/language.h"
#include "platform/preferences.h"
#include "platform/settings.h"

#include <filesystem>
#include <memory>

namespace platform {

// What the machine gives the running game: the preferences store, HTTP, settings, the wall clock,
// the device language, internet reachability and the data folder. One bundle is current while a game runs;
// game code reaches it through `platform::services()`.
struct Services {
    std::filesystem::path dataFolder;
    std::filesystem::path resourceFolder;
    std::filesystem::path serverTree;
    Preferences preferences;
    Settings settings;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<WallClock> clock;
    Language language = Language::English;
    // Whether the device reaches the internet. The game's own origin always answers, so it is true
    // unless a test or the machine says otherwise.
    bool internetReachable = true;

    explicit Services(Preferences prefs) : preferences(std::move(prefs)) {}
};

// The bundle of the running game; throws an EngineError when none is installed.
Services& services();
bool hasServices();
// Makes a bundle current (or none, with nullptr).
void installServices(Services* bundle);

// Commits the preferences at the end of every step that changed them, as one transaction, and
// polls HTTP and moves the outside services' stand-ins at the start of each step. A failed commit is
// logged and retried at the next step.
class PlatformStep : public engine::System {
public:
    explicit PlatformStep(engine::World&) {}
    void step(engine::StepPhase phase) override;
    int order() const override { return -200; }
};

} // namespace platform
