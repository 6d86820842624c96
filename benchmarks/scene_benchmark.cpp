// The budgets taken on the game itself rather than the gallery: a machine with a big win playing
// (a step with its draw list, and the whole frame with its draw calls), building each kind of scene
// with its textures, and resident memory over many scene changes.
#include "figures.h"

#include "engine/assets/resources.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "reels3/victor_animation_controller.h"
#include "support/lobby_entry.h"
#include "support/playtest.h"
#include "support/playtest_script.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using benchfigures::Clock;
using benchfigures::milliseconds;
using benchfigures::reportSpread;

// Runs one of the playtest words, as a script line would.
void word(playtest::Driver& driver, const std::string& name, const std::vector<std::string>& args) {
    std::ostringstream out;
    (*playtest::findWord(name))(driver, args, out);
}

// A game launched at a level that opens every machine, past the lobby's entry pages, with no offers
// after spins.
std::unique_ptr<playtest::Driver> gameInLobby() {
    playtest::installGameHooks();
    playtest::Options options;
    options.seed = 7;
    auto driver = std::make_unique<playtest::Driver>(options);
    word(*driver, "set", {"level", "int", "40"});
    driver->launch();
    testsupport::passLobbyEntry(*driver);
    testsupport::withoutOffers(*driver);
    return driver;
}

// HotSeven entered from the lobby, its top big-win board started again as soon as it has played out,
// so every step falls inside a big win.
struct BigWin {
    std::unique_ptr<playtest::Driver> driver = gameInLobby();
    bool finished = true;

    BigWin() { word(*driver, "enter", {"HotSeven"}); }

    // One step, and the list filled with its screen.
    void step(engine::render::DrawList& list) {
        driver->host().step();
        list.clear();
        driver->host().paint(list);
    }

    void keepPlaying() {
        if (!finished) return;
        finished = false;
        reels3::startVictoryBoard(
            4'000'000, reels3::VictorAnimationController::topLevel, [this] { finished = true; }, 0);
    }
};

// Budget: mean 0.3 ms, 99th percentile 1 ms, on the busiest scene: a machine with its big win playing.
void BM_BigWinStepAndDrawList(benchmark::State& state) {
    BigWin game;
    engine::render::DrawList list;
    std::vector<double> samples;
    samples.reserve(1 << 16);
    for (auto _ : state) {
        game.keepPlaying();
        auto start = Clock::now();
        game.step(list);
        samples.push_back(milliseconds(Clock::now() - start));
        benchmark::DoNotOptimize(list);
    }
    reportSpread(state, samples, true);
    state.counters["quads"] = double(list.vertices().size() / 4);
}
BENCHMARK(BM_BigWinStepAndDrawList)->MinTime(3.0)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Budget: 99th percentile under 16.7 ms and at most 40 draw calls at 1280x720: the same machine and
// big win, each frame stepped, listed, drawn with the game's bloom and waited for.
void BM_BigWinWholeFrame(benchmark::State& state) {
    BigWin game;
    auto& host = game.driver->host();
    game.driver->picture(); // the offscreen context is current from here on
    const int width = 1280, height = 720;
    host.setScreenSize({float(width), float(height)});
    auto renderer = engine::render::Renderer::create();
    engine::render::RenderTarget target(width, height);
    engine::render::DrawList list;
    std::vector<double> samples;
    int mostDrawCalls = 0, mostBatches = 0;
    for (auto _ : state) {
        game.keepPlaying();
        auto start = Clock::now();
        game.step(list);
        renderer->beginFrame(target.framebuffer(), width, height, {0, 0, width, height});
        engine::render::CanvasView view{{float(width), float(height)}};
        view.bloom.enabled = host.bloom(view.bloom.threshold, view.bloom.intensity);
        renderer->drawCanvas(list, view);
        renderer->endFrame();
        std::uint8_t pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        glFinish();
        samples.push_back(milliseconds(Clock::now() - start));
        mostDrawCalls = std::max(mostDrawCalls, renderer->lastFrame().drawCalls);
        mostBatches = std::max(mostBatches, renderer->lastFrame().batches);
        benchmark::DoNotOptimize(pixel);
    }
    reportSpread(state, samples);
    state.counters["draw_calls_max"] = mostDrawCalls;
    state.counters["list_batches_max"] = mostBatches; // the rest are the bloom's passes
}
BENCHMARK(BM_BigWinWholeFrame)->MinTime(3.0)->UseRealTime()->Unit(benchmark::kMillisecond);

// Budget: 150 ms for any scene with its textures. Each iteration is a new game, so every atlas and
// glyph of the scene loads anew; the figure is the step the scene is built in plus its first draw
// list, the longest step of the next second (work a scene leaves to its first updates), and the
// longest step since the scene before it was built (what preparing it cost the screen it left).
struct SceneRoad {
    const char* label;
    const char* wordName; // empty: the launch itself, which ends in the lobby
    std::vector<std::string> args;
};

const std::vector<SceneRoad>& sceneRoads() {
    static const std::vector<SceneRoad> roads{
        {"lobby", "", {}},
        {"three-reel HotSeven", "enter", {"HotSeven"}},
        {"classic Magic Paradise", "enter", {"magic paradise"}},
        {"roulette", "table", {"roulette"}},
        {"baccarat", "table", {"baccarat"}},
    };
    return roads;
}

void BM_BuildSceneWithTextures(benchmark::State& state) {
    const SceneRoad& road = sceneRoads()[std::size_t(state.range(0))];
    state.SetLabel(road.label);
    std::vector<double> builds, later, before;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<playtest::Driver> driver;
        if (*road.wordName) {
            driver = gameInLobby();
        } else {
            playtest::installGameHooks();
            driver = std::make_unique<playtest::Driver>();
        }
        std::string scene = driver->running() ? driver->sceneName() : "";
        double build = 0, latest = 0, earlier = 0;
        int stepsSinceBuild = -1;
        auto last = Clock::now();
        engine::render::DrawList list;
        double sincePrevious = 0; // the longest step since the scene before was built
        driver->afterStep = [&] {
            std::string now = driver->sceneName();
            const double took = milliseconds(Clock::now() - last);
            if (now != scene) {
                scene = now;
                list.clear();
                driver->host().paint(list);
                build = milliseconds(Clock::now() - last);
                earlier = std::exchange(sincePrevious, 0);
                latest = 0;
                stepsSinceBuild = 0;
            } else {
                sincePrevious = std::max(sincePrevious, took);
                if (stepsSinceBuild >= 0 && stepsSinceBuild < 60) {
                    ++stepsSinceBuild;
                    latest = std::max(latest, took);
                }
            }
            last = Clock::now();
        };
        state.ResumeTiming();
        if (*road.wordName)
            word(*driver, road.wordName, road.args);
        else
            driver->launch();
        state.PauseTiming();
        driver->afterStep = nullptr;
        builds.push_back(build);
        later.push_back(latest);
        before.push_back(earlier);
        driver.reset();
        state.ResumeTiming();
    }
    reportSpread(state, builds);
    std::sort(later.begin(), later.end());
    state.counters["later_step_max_ms"] = later.empty() ? 0 : later.back();
    state.counters["earlier_step_max_ms"] =
        before.empty() ? 0 : *std::max_element(before.begin(), before.end());
}
BENCHMARK(BM_BuildSceneWithTextures)
    ->DenseRange(0, 4)
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

double residentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Budget: under 300 MB and flat over 200 scene changes. The lobby and the machines and tables in turn,
// each left for the lobby again; resident memory of the whole process after the first ten changes,
// after the last, and the most seen.
void BM_ResidentMemoryOverSceneChanges(benchmark::State& state) {
    for (auto _ : state) {
        auto driver = gameInLobby();
        const auto& roads = sceneRoads();
        double afterTen = 0, most = 0;
        for (int change = 0; change < 200; change += 2) {
            const SceneRoad& road = roads[1 + std::size_t(change / 2) % (roads.size() - 1)];
            word(*driver, road.wordName, road.args);
            word(*driver, "open", {"HomePage"});
            most = std::max(most, residentMegabytes());
            if (change + 2 == 10) afterTen = residentMegabytes();
        }
        state.counters["rss_after_10_mb"] = afterTen;
        state.counters["rss_after_200_mb"] = residentMegabytes();
        state.counters["rss_max_mb"] = most;
        state.counters["atlas_mb"] = double(engine::resources(driver->world()).atlasBytes()) / (1 << 20);
    }
}
BENCHMARK(BM_ResidentMemoryOverSceneChanges)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
