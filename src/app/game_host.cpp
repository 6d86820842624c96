#include "app/game_host.h"

#include "app/catalogue.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/ui/ui_system.h"
#include "platform/data_folder.h"
#include "progression/entry/run_state.h"

#include <random>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

namespace fs = std::filesystem;

namespace {

// Pictures and sounds decode on many short-lived threads, which the C library gives heaps of their
// own. Left to itself, it soon serves even large blocks (decoded pictures, atlas pages, sound
// samples) from those heaps and keeps them when freed, so the process would grow scene after scene
// by what the last loads decoded. Blocks of a mebibyte and more are mapped on their own and given
// back to the system when freed.
void keepLargeBlocksApart() {
#if defined(__GLIBC__)
    static const bool set = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;
    (void)set;
#endif
}

// The least level of log line printed, by name.
constexpr std::string_view logLevelSetting = "log.level";

} // namespace

fs::path GameHost::besideBinary(const char* folder) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path() / folder;
    return exe.parent_path().parent_path() / folder;
}

engine::Result<std::unique_ptr<GameHost>> GameHost::create(const HostOptions& options) {
    keepLargeBlocksApart();
    std::unique_ptr<GameHost> host(new GameHost);
    progression::beginRun();
    fs::path data = options.dataFolder.empty() ? platform::defaultDataFolder() : options.dataFolder;
    if (auto prepared = platform::prepareDataFolder(data); !prepared)
        return engine::failure(prepared.error());
    auto lock = platform::DataFolderLock::acquire(data);
    if (!lock) return engine::failure(lock.error());
    host->lock_ = std::make_unique<platform::DataFolderLock>(std::move(lock).value());

    auto prefs = platform::Preferences::openInFolder(data);
    if (!prefs) return engine::failure(prefs.error());
    host->services_ = std::make_unique<platform::Services>(std::move(prefs).value());
    auto& s = *host->services_;
    s.dataFolder = data;
    s.resourceFolder = options.resourceFolder.empty() ? besideBinary("res") : options.resourceFolder;
    s.serverTree = options.serverTree.empty() ? besideBinary("server") : options.serverTree;

    if (auto loaded = platform::Settings::load(data / platform::Settings::fileName))
        s.settings = std::move(loaded).value();
    else
        engine::Log::warning("settings ignored: {}", loaded.error());
    if (auto applied = s.settings.applyOverrides(options.settingOverrides); !applied)
        return engine::failure(applied.error());
    if (options.printLevel) {
        engine::Log::setPrintLevel(*options.printLevel);
    } else if (auto name = s.settings.text(logLevelSetting)) {
        if (auto level = engine::logLevelNamed(*name))
            engine::Log::setPrintLevel(*level);
        else
            engine::Log::warning("{} \"{}\" ignored: it is debug, info, warning or error", logLevelSetting,
                                 *name);
    }
    s.http = platform::makeHttpClient(s.settings, s.serverTree);

    if (options.now) {
        auto clock = std::make_unique<platform::ManualClock>(*options.now);
        host->steppedClock_ = clock.get();
        s.clock = std::move(clock);
    } else {
        s.clock = std::make_unique<platform::SystemClock>();
    }
    // --language wins over the setting, which wins over the system's language.
    const std::optional<std::string> language =
        options.language ? options.language : s.settings.text(platform::setting::language);
    s.language =
        platform::deviceLanguage(language ? std::optional<std::string_view>(*language) : std::nullopt);
    platform::installServices(host->services_.get());

    std::uint64_t seed = options.seed ? options.seed : std::random_device{}();
    host->world_ = std::make_unique<engine::World>(seed);
    auto& world = *host->world_;
    world.system<platform::PlatformStep>();
    engine::ui(world).setScreenSize(options.screenSize);
    if (!engine::resources(world).mount(s.resourceFolder))
        return engine::failure("the game's resources are missing from " + s.resourceFolder.string());
    registerGame(world);
    std::string first = options.firstScene.empty() ? firstScene() : options.firstScene;
    if (!world.hasScene(first)) return engine::failure("there is no scene named " + first);
    world.loadSceneNow(first);
    return host;
}

GameHost::~GameHost() {
    shutdown();
    world_.reset();
    platform::installServices(nullptr);
}

void GameHost::step() {
    if (shutDown_) return;
    if (steppedClock_) {
        // A step is not a whole number of ticks: carry the rest, so that every 60 steps make
        // exactly one second and a countdown read on a whole second shows that second.
        stepTickRemainder_ += platform::DateTime::ticksPerSecond;
        steppedClock_->advanceTicks(stepTickRemainder_ / engine::Time::stepsPerSecond);
        stepTickRemainder_ %= engine::Time::stepsPerSecond;
    }
    // The engine contains failures at every callback's edge; this is the last line, so that one
    // escaping failure costs a step, not the game.
    try {
        world_->step();
    } catch (const std::exception& e) {
        engine::Log::error("a step failed: {}", e.what());
    }
}

void GameHost::skipWallClock(double seconds) {
    if (steppedClock_) steppedClock_->advanceSeconds(seconds);
}

void GameHost::setScreenSize(engine::Vec2 pixels) {
    engine::ui(*world_).setScreenSize(pixels);
}

engine::Vec2 GameHost::screenSize() const {
    return engine::ui(*world_).screenSize();
}

void GameHost::handle(const engine::InputEvent& event) {
    auto& ui = engine::ui(*world_);
    using Type = engine::InputEvent::Type;
    switch (event.type) {
    case Type::PointerDown:
        ui.pointerDown(event.pointer, event.position);
        break;
    case Type::PointerMove:
        ui.pointerMove(event.pointer, event.position);
        break;
    case Type::PointerUp:
        ui.pointerUp(event.pointer, event.position);
        break;
    case Type::Back:
        ui.backKey();
        break;
    case Type::Quit:
        world_->requestQuit();
        break;
    case Type::Resize:
        ui.setScreenSize(event.size);
        break;
    case Type::Pause:
        world_->applicationPause(true);
        break;
    case Type::Resume:
        world_->applicationPause(false);
        break;
    }
}

void GameHost::paint(engine::render::DrawList& list) {
    engine::ui(*world_).paint(list);
}

bool GameHost::bloom(float& threshold, float& intensity) const {
    return engine::ui(*world_).bloomWanted(threshold, intensity);
}

bool GameHost::quitRequested() const {
    return world_ && world_->quitRequested();
}

void GameHost::shutdown() {
    if (shutDown_ || !world_) return;
    shutDown_ = true;
    world_->shutdown();
    if (services_) {
        if (auto done = services_->preferences.commit(); !done)
            engine::Log::error("preferences could not be saved: {}", done.error());
    }
}

} // namespace app
