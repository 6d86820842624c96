// The playtest command: plays a script of commands against the real game with no window, for
// reproducing a bug and taking pictures. See docs/testing.md for the words.
#include "engine/core/log.h"
#include "support/playtest_profile.h"
#include "support/playtest_script.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

// Exit codes: a failed command or engine error, and a run that could not start at all.
constexpr int commandFailed = 1;
constexpr int cannotStart = 2;

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays a script of commands against the game with no window: one command a line, double "
                 "quotes around spaces, # for comments. Exits 0 when every command did its job, 1 with "
                 "the line number on the first failure or engine error."};
    playtest::Options options;
    std::string dataDir, now, size = "1280x720", language, script;
    std::vector<std::string> sets;
    cli.add_option("--data-dir", dataDir,
                   "Data folder to play in (default: a fresh temporary one, removed after)");
    cli.add_option("--seed", options.seed, "Seed for the game's random draws and the monkey's")
        ->default_val(1);
    cli.add_option("--now", now,
                   "Start the wall clock at this local time, e.g. 2026-01-05T12:00:00 (default: now)");
    cli.add_option("--size", size, "Screen size in pixels as WIDTHxHEIGHT")->default_val("1280x720");
    cli.add_option("--language", language,
                   "Interface language, e.g. English, German (default: the device's)");
    // One value a use: a vector option would otherwise take every word after it, the script's name too.
    cli.add_option("--set", sets, "Override a setting: NAME=VALUE (one a use, repeatable)")
        ->allow_extra_args(false);
    cli.add_option("--scene", options.firstScene, "Start in this scene instead of the game's first one");
    std::string commitLog;
    cli.add_option("--commit-log", commitLog,
                   "Append the profile line of every commit to this file: \"commit LINE\" before it "
                   "writes, \"done\" once it has landed (for checks after a kill)");
    cli.add_option("SCRIPT", script, "File of commands (default: standard input)");
    CLI11_PARSE(cli, argc, argv);

    options.dataFolder = dataDir;
    options.settingOverrides = sets;
    if (!language.empty()) options.language = language;
    if (!now.empty()) {
        options.now = platform::DateTime::parseIso(now);
        if (!options.now) {
            std::fprintf(stderr, "playtest: --now wants a time like 2026-01-05T12:00:00\n");
            return cannotStart;
        }
    }
    int width = 0, height = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width < 16 || height < 16) {
        std::fprintf(stderr, "playtest: --size wants WIDTHxHEIGHT, e.g. 1280x720\n");
        return cannotStart;
    }
    options.screenSize = {float(width), float(height)};

    std::FILE* log = nullptr;
    if (!commitLog.empty()) {
        log = std::fopen(commitLog.c_str(), "a");
        if (!log) {
            std::fprintf(stderr, "playtest: cannot append to %s\n", commitLog.c_str());
            return cannotStart;
        }
        // Unbuffered: a line is the kernel's as soon as it is written, so a kill loses none.
        std::setvbuf(log, nullptr, _IONBF, 0);
        // The ledger's movements and the debts forfeited, between the commits, so a check can tell
        // what took coins away.
        engine::Log::setSink([log](const engine::LogEntry& entry) {
            if (entry.level == engine::LogLevel::Debug &&
                (entry.text.starts_with("coins ") || entry.text.starts_with("owed ")))
                std::fputs(("ledger " + entry.text + "\n").c_str(), log);
        });
        options.commitWatcher = [log](const platform::Preferences& prefs, bool written) {
            if (written)
                std::fputs("done\n", log);
            else
                std::fputs(("commit " + playtest::profileLine(prefs) + "\n").c_str(), log);
        };
    }

    std::ifstream file;
    if (!script.empty()) {
        file.open(script);
        if (!file) {
            std::fprintf(stderr, "playtest: cannot read %s\n", script.c_str());
            return cannotStart;
        }
    }
    std::istream& in = script.empty() ? std::cin : file;
    const std::string name = script.empty() ? "stdin" : script;

    try {
        playtest::Driver driver(options);
        if (auto failed = playtest::runScript(driver, in, std::cout)) {
            std::cout.flush();
            if (failed->line == 0)
                std::cerr << fmt::format("playtest: {}: {}\n", name, failed->message);
            else
                std::cerr << fmt::format("playtest: {} line {}: {}\n", name, failed->line, failed->message);
            return commandFailed;
        }
    } catch (const playtest::Failure& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        return cannotStart;
    }
    return 0;
}
