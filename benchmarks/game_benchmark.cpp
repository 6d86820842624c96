// The game's own budgets, measured on the real scenes through the playtest driver: a step with its
// draw list, start to first frame, building a scene with its textures, and headless play speed.
// Figures only; docs/testing.md lists the budgets they are read against.
#include "figures.h"

#include "app/catalogue.h"
#include "engine/assets/resources.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "support/playtest.h"
#include "toolkit/widgets/gallery.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using benchfigures::Clock;
using benchfigures::milliseconds;
using benchfigures::reportSpread;
namespace fs = std::filesystem;

// The driver of the whole run: one offscreen context, one game at a time.
// It plays the widget gallery, the scene these figures have always been taken on.
playtest::Driver& driver() {
    static playtest::Driver instance([] {
        playtest::Options options;
        options.firstScene = toolkit::widgetGalleryScene;
        return options;
    }());
    return instance;
}

playtest::Driver& launched() {
    auto& d = driver();
    if (!d.running()) d.launch();
    return d;
}

// Budget: mean 0.3 ms, 99th percentile 1 ms on the busiest scene.
void BM_GalleryStepAndDrawList(benchmark::State& state) {
    auto& d = launched();
    engine::render::DrawList list;
    std::vector<double> samples;
    samples.reserve(1 << 16);
    for (auto _ : state) {
        auto start = Clock::now();
        d.host().step();
        list.clear();
        d.host().paint(list);
        samples.push_back(milliseconds(Clock::now() - start));
        benchmark::DoNotOptimize(list);
    }
    reportSpread(state, samples, true);
}
BENCHMARK(BM_GalleryStepAndDrawList)->MinTime(2.0)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Budget: 300 ms. The host made from nothing, its first scene built and its first frame drawn and
// read back (which waits for the GPU). The offscreen context itself is made once, before.
void BM_HostStartToFirstFrame(benchmark::State& state) {
    // The game's own first scene, not the gallery.
    playtest::Driver d;
    std::vector<double> samples;
    for (auto _ : state) {
        auto start = Clock::now();
        d.start();
        auto picture = d.picture();
        samples.push_back(milliseconds(Clock::now() - start));
        benchmark::DoNotOptimize(picture);
        state.PauseTiming();
        d.quit();
        state.ResumeTiming();
    }
    reportSpread(state, samples);
}
BENCHMARK(BM_HostStartToFirstFrame)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same from the process's side: the game binary started on the offscreen driver, drawing one
// frame and quitting. Teardown counts too, so this is an upper bound of start to first frame.
void BM_ProcessStartToFirstFrameAndExit(benchmark::State& state) {
    const fs::path slots = app::GameHost::besideBinary("bin") / "slots";
    const fs::path data = fs::temp_directory_path() / "benchmark-slots-data";
    fs::create_directories(data);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string dataArg = data.string();
    std::vector<char*> argv{const_cast<char*>(slots.c_str()),
                            const_cast<char*>("--frames"),
                            const_cast<char*>("1"),
                            const_cast<char*>("--data-dir"),
                            dataArg.data(),
                            nullptr};
    std::vector<double> samples;
    for (auto _ : state) {
        auto start = Clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, slots.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the game binary");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        samples.push_back(milliseconds(Clock::now() - start));
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game binary did not exit cleanly");
            break;
        }
    }
    fs::remove_all(data);
    reportSpread(state, samples);
}
BENCHMARK(BM_ProcessStartToFirstFrameAndExit)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

// Budget: 150 ms. A fresh world with its own resources (so every atlas and glyph is loaded and
// uploaded anew) builds the game's first scene and fills its first draw list.
void BM_BuildFirstSceneWithTextures(benchmark::State& state) {
    auto& d = launched();
    const fs::path resources = d.host().services().resourceFolder;
    engine::render::DrawList list;
    std::vector<double> samples;
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::World world(1);
            engine::ui(world).setScreenSize(d.options().screenSize);
            engine::resources(world).mount(resources);
            app::registerGame(world);
            list.clear();
            state.ResumeTiming();
            auto start = Clock::now();
            world.loadSceneNow(app::firstScene());
            engine::ui(world).paint(list);
            samples.push_back(milliseconds(Clock::now() - start));
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    reportSpread(state, samples);
}
BENCHMARK(BM_BuildFirstSceneWithTextures)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

// Budget: 200 times real time. Ten seconds of play a round, no drawing, as playthroughs run.
void BM_HeadlessPlay(benchmark::State& state) {
    auto& d = launched();
    constexpr double secondsPerRound = 10;
    for (auto _ : state)
        d.wait(secondsPerRound);
    state.counters["sim_seconds"] =
        benchmark::Counter(secondsPerRound * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessPlay)->MinTime(2.0)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same with the monkey tapping, holding and dragging through hit testing all the while.
void BM_HeadlessMonkey(benchmark::State& state) {
    auto& d = launched();
    constexpr double secondsPerRound = 10;
    for (auto _ : state)
        d.monkey(secondsPerRound);
    state.counters["sim_seconds"] =
        benchmark::Counter(secondsPerRound * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessMonkey)->MinTime(2.0)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
