#pragma once

#include "app/game_host.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_system.h"
#include "platform/clock.h"
#include "platform/preferences.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {
class RenderTarget;
}

namespace playtest {

// A command that could not do what it was asked: the message says why, in words for whoever reads
// the script's output ("no visible node's path ends with \"Spin\"").
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    // Empty: a fresh temporary folder, removed when the driver ends, so no run sees another's coins.
    std::filesystem::path dataFolder;
    std::filesystem::path resourceFolder; // empty: the baked res/ beside the binary's folder
    std::filesystem::path serverTree;     // empty: the baked server/ beside it
    // Seeds the game's random generator and the monkey's own, so a script replays exactly.
    std::uint64_t seed = 1;
    // Where the wall clock starts. Empty: the machine's time when the driver is made. Either way the
    // clock then moves only with play and `skip`, never with the real time a run takes.
    std::optional<platform::DateTime> now;
    engine::Vec2 screenSize{1280, 720};
    std::optional<std::string> language;
    std::vector<std::string> settingOverrides; // "name=value"
    // Empty: the game's own first scene; otherwise the game starts in this one and `launch` waits for it.
    std::string firstScene;
    // Installed on every store the driver opens (the game's and its own before launch): sees each
    // commit before and after it writes.
    platform::Preferences::CommitWatcher commitWatcher;
};

class Driver;

// What only the game knows: when its first screen counts as up, and which controls close what is
// open. Game scenes replace these as they arrive (the lobby, for one, says when it is shown); the
// defaults suit a game whose first scene is up as soon as it is built.
struct Hooks {
    // Polled after every step of `launch` until it holds. Default: the active scene is the game's
    // first scene.
    std::function<bool(Driver&)> launched;
    // The visible controls that close a popup, topmost last. Default: `plainWaysOut`.
    std::function<std::vector<engine::Ref<engine::Node>>(Driver&)> waysOut;
};
// The hooks every driver uses; set them before `launch`.
Hooks& hooks();
// The tappable controls named Close, Back, Confirm, Collect or Cancel, topmost last.
std::vector<engine::Ref<engine::Node>> plainWaysOut(Driver& driver);

// Plays the real game with no window and no waiting: the scenes run through app::GameHost step by
// step, as fast as the machine goes, and input goes through the same hit testing a player's finger
// meets. Drawing happens only for a picture (`shot`), into an offscreen OpenGL ES context that also
// lets atlases, text and pictures load as in the game.
//
//     playtest::Driver driver;
//     driver.launch();
//     driver.tap("Collect");
//     driver.wait(1.5);
//     driver.shot("after_collect.png");
//     driver.quit();
//
// Every command throws a Failure when it cannot do its job. Engine errors and missing resources
// are noticed by `check`, which the script runner calls after every command.
//
// Names: a node is named by the end of its path from its root ("Collect", "Popup/Close"), matched
// at a '/' boundary, so "Close" finds "Canvas/Popup/Close" but not "Canvas/NoClose". Only visible
// nodes count (active, on a canvas, not faded out by a canvas group); among several, the one drawn
// on top wins.
class Driver {
public:
    // Opens the offscreen context (SDL_VIDEODRIVER=offscreen and SDL_AUDIODRIVER=dummy unless the
    // environment already says otherwise). Throws a Failure when there is no OpenGL ES 3.
    explicit Driver(Options options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    const Options& options() const { return options_; }

    // ---- the game ----
    // Starts the game, runs until hooks().launched says its first screen is up, then lets the screen
    // settle (see `settleScreen`).
    void launch();
    // Only makes the game, with its first scene built and not yet stepped; `launch` goes on from here.
    void start();
    // Closes the game as the window's close button does: pause and quit notices, teardown, final
    // commit. The data folder stays, so a later `launch` continues from the saved state.
    void quit();
    bool running() const { return host_ != nullptr; }
    // The running game; throw a Failure when it is not running.
    app::GameHost& host();
    engine::World& world();
    engine::UiSystem& ui();

    // ---- time ----
    // Runs fixed steps of 1/60 s. Stops early if the game asks to quit, and then shuts it down.
    void steps(int count);
    // Called after every step that steps, waits and words run, for figures taken in the middle of
    // a word (benchmarks time the step a scene is built in).
    std::function<void()> afterStep;
    // Runs that much unscaled time, rounded to whole steps.
    void wait(double seconds);
    // Moves only the wall clock (timers that count real hours); before launch it moves the start.
    void skip(double seconds);
    // Runs until the same texts and tappable controls stay on screen for a quarter of a second, for
    // at most `limitSeconds`. What the texts say does not count, so looping animations and counters
    // that tick do not hold it up; a screen that keeps changing for longer just ends the wait.
    void settleScreen(double limitSeconds = 10);

    // ---- finding ----
    // The topmost visible node whose path ends with the name; throws a Failure when none.
    engine::Ref<engine::Node> find(std::string_view name);
    engine::Ref<engine::Node> findOrNone(std::string_view name);
    // Whether a path ends with the name at a '/' boundary.
    static bool pathEndsWith(std::string_view path, std::string_view name);
    // The centre of the node's rectangle in screen pixels, y up.
    engine::Vec2 centreOnScreen(const engine::Node& node) const;

    // ---- input ----
    // Presses and releases at the node's centre, one step apart. Fails when the centre is off screen
    // or something else would take the press there (a popup over it, a mask that hides it). A tap
    // on a switched-off button is delivered and does nothing, as for a player.
    void tap(std::string_view name);
    // Presses at the node's centre, holds for that long, releases.
    void hold(std::string_view name, double seconds);
    // Presses at the first node's centre, moves over a few steps to the second node's centre plus an
    // offset in that node's canvas units (y up), releases there. The second node may be covered (by
    // what is being dragged, say); only the press must reach the first.
    void drag(std::string_view from, std::string_view to, engine::Vec2 offset = {0, 0});
    // The back key (Escape on a keyboard), then one step.
    void back();
    // Raw pointer events at screen pixels, y up, with no checks; the monkey's and tests' own input.
    void pointerDown(engine::Vec2 point);
    void pointerMove(engine::Vec2 point);
    void pointerUp(engine::Vec2 point);

    // ---- looking ----
    std::string sceneName();
    struct ShownText {
        std::string path;
        std::string text;
    };
    // Texts on screen now, in draw order: active, not faded out, not empty, inside the screen.
    std::vector<ShownText> texts();
    // The controls a tap would reach now (UiSystem::tappableNodes), in draw order.
    std::vector<engine::Ref<engine::Node>> buttons();
    // Every node of the active and persistent scenes, indented, with its components.
    std::string tree();
    // Draws the screen as it is now and reads it back (straight alpha, rows top-down); with gizmos,
    // the components' gizmos on top (engine::paintGizmos).
    engine::render::Image picture(bool gizmos = false);
    // Saves `picture()` as a PNG, creating the folder if needed.
    void shot(const std::filesystem::path& file, bool gizmos = false);

    // ---- preferences ----
    // Written at once and committed; before launch and after quit straight into the data folder's
    // store, so the game finds them when it starts.
    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setText(std::string_view key, std::string_view value);
    // The stored value as text (floats in their shortest exact form); nothing when absent.
    std::optional<std::string> get(std::string_view key);
    // The store the game plays with, or before launch and after quit the data folder's own.
    const platform::Preferences& storedPreferences() { return preferences(); }

    // ---- longer moves ----
    // Closes popups by their plainest way out (hooks().waysOut): taps the topmost, lets the screen
    // settle, and goes on until none is left. A control that is still there after its tap, with the
    // same texts and controls on screen, closes nothing and is left alone. Fails when popups keep coming
    // after `maxTaps` taps. Returns the paths it tapped.
    std::vector<std::string> settle(int maxTaps = 20);
    // Random taps, holds and drags on whatever is tappable, for that much play time, from a
    // generator seeded with the options' seed. Fails at the first engine error or missing resource,
    // saying what it was doing; stops early when the game quits. Writes one line per action to
    // `log` when given.
    void monkey(double seconds, std::ostream* log = nullptr);

    // ---- health ----
    // Throws a Failure naming the first engine error or missing resource since the last check.
    void check();

private:
    struct Store;

    platform::Preferences& preferences();
    void closeStore();
    engine::Ref<engine::Node> pressTarget(std::string_view name, engine::Vec2& point);
    void requireOnScreen(const engine::Node& node, engine::Vec2 point) const;
    void finishQuit();
    std::string screenSignature();

    Options options_;
    std::filesystem::path dataFolder_;
    bool ownsDataFolder_ = false;
    std::unique_ptr<app::GameHost> host_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<engine::render::RenderTarget> target_;
    double pendingSkip_ = 0;
    std::size_t missesSeen_ = 0;
};

} // namespace playtest
