#pragma once

#include "support/playtest.h"

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

// The words of a playtest script after the command's own name.
using Args = std::vector<std::string>;

// One command: does its job on the driver, prints what it shows to `out`, and throws a Failure when
// it cannot. The runner checks for engine errors after every command, so a word need not.
using Word = std::function<void(Driver& driver, const Args& args, std::ostream& out)>;

// Adds a command, or replaces one of the same name. The built-in words are there from the start;
// a screen that brings its own (`enter`, `table`, `journal`, `service` replace their "not available
// yet" stand-ins) adds them in addGameWords().
void addWord(std::string name, Word word);
// The command of that name, or null.
const Word* findWord(std::string_view name);
std::vector<std::string> wordNames();

// Where the game's own screens add their words; called once, when the first word is looked up.
void addGameWords();
// Sets hooks() to what the game's screens say (when the game counts as launched, what closes its
// popups); addGameWords does it too, and C++ playthroughs call it before they launch.
void installGameHooks();

// Splits one script line into words. Spaces and tabs separate words, double quotes keep spaces
// inside one ("Play Now"), a backslash inside quotes takes the next character as it is, and '#'
// outside quotes starts a comment. Throws a Failure on an unclosed quote.
std::vector<std::string> splitLine(std::string_view line);

struct ScriptFailure {
    int line = 0; // 1 for the first line; 0 for the script as a whole
    std::string message;
};

// Runs commands one a line until the end or the first failure, checking for engine errors and
// missing resources after each. A game still running at the end is quit, and what goes wrong then
// counts against the last line. A script that holds no command at all fails (as line 0): a run that
// played nothing proves nothing. Returns the failure, or nothing when every command did its job.
std::optional<ScriptFailure> runScript(Driver& driver, std::istream& in, std::ostream& out);

} // namespace playtest
