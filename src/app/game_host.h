#pragma once

#include "engine/core/log.h"
#include "engine/core/result.h"
#include "engine/render/draw_list.h"
#include "engine/render/input_event.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "platform/data_folder_lock.h"
#include "platform/services_bundle.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct HostOptions {
    std::filesystem::path dataFolder;     // empty: the XDG data folder
    std::filesystem::path resourceFolder; // empty: "res" beside the binary's folder
    std::filesystem::path serverTree;     // empty: "server" beside the binary's folder
    // A start time for the wall clock, which then moves with play (one step, 1/60 s, at a time) so
    // a run is repeatable; without it the machine's clock.
    std::optional<platform::DateTime> now;
    std::uint64_t seed = 0; // 0: from the machine
    std::optional<std::string> language;
    std::vector<std::string> settingOverrides; // "name=value"
    engine::Vec2 screenSize{1280, 720};
    std::string firstScene; // empty: the game's own first scene
    // The least level of log line printed; unset, the setting "log.level" decides, and with neither
    // the process keeps the level it has.
    std::optional<engine::LogLevel> printLevel;
};

// One running game without its window: the world with every scene and template registered, the
// resources, and the platform services. The window's main loop and the test driver both run
// the game through it.
class GameHost {
public:
    // Fails with a message the player can read: no resources, a data folder that cannot be written,
    // or another copy of the game already on the same folder.
    static engine::Result<std::unique_ptr<GameHost>> create(const HostOptions& options);
    ~GameHost();

    engine::World& world() { return *world_; }
    platform::Services& services() { return *services_; }

    // One fixed step of 1/60 s; the stepped wall clock moves with it.
    void step();
    // Moves only the wall clock (a stepped one); does nothing on the machine's clock.
    void skipWallClock(double seconds);

    // Screen size in pixels; canvases follow it.
    void setScreenSize(engine::Vec2 pixels);
    engine::Vec2 screenSize() const;
    // Hands a window event to the game. Pointer positions are viewport pixels, y up.
    void handle(const engine::InputEvent& event);

    // Fills the draw list with the current screen (units are screen pixels).
    void paint(engine::render::DrawList& list);
    // Whether the screen wants bloom this frame, and its settings.
    bool bloom(float& threshold, float& intensity) const;

    bool quitRequested() const;
    // Pause notice, quit notice, scene teardown, final commit. Safe to call twice.
    void shutdown();

    static std::filesystem::path besideBinary(const char* folder);

private:
    GameHost() = default;

    std::unique_ptr<platform::DataFolderLock> lock_;
    std::unique_ptr<platform::Services> services_;
    std::unique_ptr<engine::World> world_;
    platform::ManualClock* steppedClock_ = nullptr;
    // Ticks times steps per second that the stepped clock still owes from earlier steps.
    std::int64_t stepTickRemainder_ = 0;
    bool shutDown_ = false;
};

} // namespace app
