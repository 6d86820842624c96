/*
 * Parses the command line, opens a window and drives the game until it ends. The options gather in
 * one CommandLine, from which a window, a renderer and a GameHost are made in that order: OpenGL
 * needs a current context before the renderer can work, and the host wants the viewport size the
 * window really got. Each pass of the loop then feeds input, advances the game in fixed steps,
 * paints into a reused draw list and presents it. Exit code 2 stands for a refused size or time,
 * or no window or renderer; 1 for a failed host or screenshot.
 */
#include "app/game_host.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "platform/window.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// Options as typed, next to the HostOptions that main completes after parsing. The size stays text
// until runWindow checks it.
struct CommandLine {
    app::HostOptions host;
    std::string size = "1280x720";
    bool fullscreen = false;
    std::string now;
    // The raw --host text, distinct from `host` above; main turns it into a "server.host="
    // setting.
    std::string host_;
    int frames = 0;
    // Takes effect only with `frames` above 0, because the loop saves the picture in the frame it
    // counts as the last.
    std::string screenshot;
};

// The trailing %c detects leftovers: "1280x720" converts two fields and passes, while "1280x720p"
// converts three and is refused. On failure width and height keep their values.
bool parseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &extra) != 2 || w < 320 || h < 240) return false;
    width = w, height = h;
    return true;
}

// Runs the game in a window until it is closed: fixed 60 steps a second, one draw per display frame.
int runWindow(const CommandLine& cl) {
    int width = 1280, height = 720;
    if (!parseSize(cl.size, width, height)) {
        std::fprintf(stderr, "slots: --size wants WIDTHxHEIGHT, at least 320x240 (for example 1280x720)\n");
        return 2;
    }
    platform::WindowOptions wo;
    wo.width = width;
    wo.height = height;
    wo.fullscreen = cl.fullscreen;
    wo.designAspect = float(width) / float(height);
    wo.icon =
        engine::render::loadImage((app::GameHost::besideBinary("res") / "images/icons/coin.png").string());
    std::string error;
    auto window = platform::Window::open(wo, error);
    if (!window) {
        std::fprintf(stderr, "slots: %s\n", error.c_str());
        return 2;
    }
    auto renderer = engine::render::Renderer::create();
    if (!renderer) {
        std::fprintf(stderr, "slots: OpenGL ES 3 is not available\n");
        return 2;
    }
    app::HostOptions options = cl.host;
    // The size handed to the host is the viewport's, which need not equal the requested one, in
    // full screen for example.
    auto viewport = window->viewport();
    options.screenSize = {float(viewport.width), float(viewport.height)};
    auto created = app::GameHost::create(options);
    if (!created) {
        std::fprintf(stderr, "slots: %s\n", created.error().c_str());
        return 1;
    }
    auto host = std::move(created).value();

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double owed = 0;
    engine::render::DrawList list;
    int frame = 0;
    while (!host->quitRequested()) {
        // A resize is answered here by reading the viewport again and does not reach handle();
        // other events go to the host in the order polled.
        for (const auto& e : window->poll()) {
            if (e.type == engine::InputEvent::Type::Resize) {
                auto v = window->viewport();
                host->setScreenSize({float(v.width), float(v.height)});
                continue;
            }
            host->handle(e);
        }
        auto now = Clock::now();
        owed += std::chrono::duration<double>(now - last).count();
        last = now;
        // After a stall, catch up a little and drop the rest rather than racing.
        owed = std::min(owed, 0.25);
        // Time left over below one step stays in `owed` for the next frame. With the cap of 0.25
        // s, a long stall costs about 15 steps at 60 a second.
        while (owed >= engine::Time::stepSeconds) {
            host->step();
            owed -= engine::Time::stepSeconds;
        }
        auto v = window->viewport();
        list.clear();
        host->paint(list);
        renderer->beginFrame(0, window->drawableWidth(), window->drawableHeight(), v);
        engine::render::CanvasView view{{float(v.width), float(v.height)}};
        view.bloom.enabled = host->bloom(view.bloom.threshold, view.bloom.intensity);
        renderer->drawCanvas(list, view);
        renderer->endFrame();
        // This flag hides the clock's `last` for the rest of the pass. The frame count rises only
        // when a limit is set: with --frames 3 it reaches 3 on the third pass, which is then
        // drawn, presented and left.
        bool last = cl.frames > 0 && ++frame >= cl.frames;
        // The picture is read before present(), since a buffer swap may leave the back buffer's
        // contents undefined.
        if (last && !cl.screenshot.empty()) {
            auto picture = engine::render::readFramebuffer(0, v.x, v.y, v.width, v.height);
            if (!engine::render::savePng(picture, cl.screenshot)) return 1;
        }
        window->present();
        if (last) break;
    }
    host->shutdown();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Merovanta Slots: a free casino game played for virtual coins only."};
    CommandLine cl;
    std::string dataDir, language, scene;
    std::vector<std::string> sets;
    cli.add_option("--data-dir", dataDir,
                   "Folder for the player's saved state (default: the XDG data folder)");
    cli.add_option("--size", cl.size, "Window size as WIDTHxHEIGHT; the game keeps this shape when resized")
        ->default_val("1280x720");
    cli.add_flag("--fullscreen", cl.fullscreen, "Start in full screen");
    cli.add_option(
        "--language", language,
        "Interface language, e.g. English, German, Japanese (default: the setting \"language\", else "
        "the system's)");
    cli.add_option("--now", cl.now,
                   "Start the wall clock at this local time (2026-01-05T12:00:00); it then moves with play");
    cli.add_option("--seed", cl.host.seed, "Seed for every random draw (default: from the machine)");
    cli.add_option(
        "--host", cl.host_,
        "Configuration server, e.g. https://example.org (default: none, the game contacts nothing)");
    cli.add_option("--set", sets, "Override a setting: NAME=VALUE (repeatable)");
    cli.add_option("--scene", scene, "Start in this scene instead of the first one");
    bool verbose = false;
    cli.add_flag("--verbose", verbose,
                 "Print every log line; by default only warnings and errors are printed (the setting "
                 "\"log.level\" picks the level: debug, info, warning or error)");
    cli.add_option("--frames", cl.frames, "Quit by itself after this many frames (for checks)");
    cli.add_option("--screenshot", cl.screenshot, "With --frames: save the last frame as this PNG file");
    // The macro returns from main on a parse error and also after --help, so nothing below runs in
    // those cases. The options write into the variables bound above, which hold their final values
    // only from here on.
    CLI11_PARSE(cli, argc, argv);

    // A game run from a terminal prints nothing while all is well.
    engine::Log::setPrintLevel(engine::LogLevel::Warning);
    if (verbose) cl.host.printLevel = engine::LogLevel::Debug;
    cl.host.dataFolder = dataDir;
    cl.host.firstScene = scene;
    if (!language.empty()) cl.host.language = language;
    // Joins the --set entries as the last of them, so the list must be handed to the host after
    // this line.
    if (!cl.host_.empty()) sets.push_back("server.host=" + cl.host_);
    cl.host.settingOverrides = sets;
    // A time that cannot be parsed ends the program before a window opens; without --now the host
    // option keeps its default.
    if (!cl.now.empty()) {
        auto t = platform::DateTime::parseIso(cl.now);
        if (!t) {
            std::fprintf(stderr, "slots: --now wants a time like 2026-01-05T12:00:00\n");
            return 2;
        }
        cl.host.now = *t;
    }
    return runWindow(cl);
}
