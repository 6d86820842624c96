/*
 * Turns lines of text into calls on the driver. runScript reads a line, splitLine cuts it into
 * words, findWord looks up the first one in a shared map, and the function found there checks its
 * arguments and acts. Bad input travels as a thrown Failure up to runScript, which turns it into a
 * result with the line number. The map is filled on first use, built-in words before the game's,
 * so that the game's can replace them.
 */
#include "support/playtest_script.h"

#include "engine/core/error.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

namespace playtest {

namespace {

using WordMap = std::map<std::string, Word, std::less<>>;

// Both bounds are inclusive and leave out the command's own name; equal bounds ask for an exact
// count.
void requireArgs(const Args& args, std::size_t least, std::size_t most, std::string_view usage) {
    if (args.size() < least || args.size() > most) throw Failure(fmt::format("usage: {}", usage));
}

// The whole text has to be used up, so "1.5s" fails because the scan stops at the s. errno is
// cleared first because strtod sets it on a range error but never resets it. "1e999" fails on that
// range check, while "inf" and "nan" parse well and are caught by isfinite.
double number(const std::string& text, std::string_view what) {
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value))
        throw Failure(fmt::format("{} must be a number, not \"{}\"", what, text));
    return value;
}

double seconds(const std::string& text) {
    double value = number(text, "SECONDS");
    if (value < 0) throw Failure(fmt::format("SECONDS cannot be negative ({})", text));
    return value;
}

// from_chars stops at the first character it cannot use, so "12x" fails on the end check, and
// 3000000000 fails as out of range. It takes no leading space or plus sign.
std::int32_t integer(const std::string& text) {
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw Failure(fmt::format("\"{}\" is not a 32-bit integer", text));
    return value;
}

// A word that a later screen of the game brings; until then a script using it fails loudly.
Word notYet(std::string name) {
    // The name is captured by value because the returned function outlives this call.
    return [name](Driver&, const Args&, std::ostream&) {
        throw Failure(fmt::format("\"{}\" is not available yet: the game has no screen for it", name));
    };
}

void addBuiltinWords(WordMap& words) {
    words["set"] = [](Driver& d, const Args& a, std::ostream&) {
        requireArgs(a, 3, 3, "set KEY int|float|text VALUE");
        if (a[1] == "int")
            d.setInt(a[0], integer(a[2]));
        else if (a[1] == "float")
            d.setFloat(a[0], float(number(a[2], "VALUE")));
        else if (a[1] == "text")
            d.setText(a[0], a[2]);
        else
            throw Failure(fmt::format("the type is int, float or text, not \"{}\"", a[1]));
    };
    words["get"] = [](Driver& d, const Args& a, std::ostream& out) {
        requireArgs(a, 1, 1, "get KEY");
        out << a[0] << '=' << d.get(a[0]).value_or("") << '\n';
    };
    words["launch"] = [](Driver& d, const Args& a, std::ostream&) {
        requireArgs(a, 0, 0, "launch");
        d.launch();
    };
    words["quit"] = [](Driver& d, const Args& a, std::ostream&) {
        requireArgs(a, 0, 0, "quit");
        d.quit();
    };
    words["settle"] = [](Driver& d, const Args& a, std::ostream& out) {
        requireArgs(a, 0, 0, "settle");
        for (auto& path : d.settle())
            out << "tapped " << path << '\n';
    };
    words["tap"] = [](Driver& d, const Args& a, std::ostream&) {
        requireArgs(a, 1, 1, "tap NAME");
        d.tap(a[0]);
    };
    words["hold"] = [](Driver& d, const Args& a, std::ostream&) {
        requireArgs(a, 2, 2, "hold NAME SECONDS");
        d.hold(a[0], seconds(a[1]));
    };
    words["drag"] = [](Driver& d, const Args& a, std::ostream&) {
        requireArgs(a, 2, 4, "drag NAME NAME [DX DY]");
        // The range of two to four lets three arguments through, so a lone DX is refused here.
        if (a.size() == 3) throw Failure("usage: drag NAME NAME [DX DY] (the offset needs both DX and DY)");
        engine::Vec2 offset{0, 0};
        if (a.size() == 4) offset = {float(number(a[2], "DX")), float(number(a[3], "DY"))};
        d.drag(a[0], a[1], offset);
    };
    words["back"] = [](Driver& d, const Args& a, std::ostream&) {
        requireArgs(a, 0, 0, "back");
        d.back();
    };
    words["wait"] = [](Driver& d, const Args& a, std::ostream&) {
        requireArgs(a, 1, 1, "wait SECONDS");
        d.wait(seconds(a[0]));
    };
    words["skip"] = [](Driver& d, const Args& a, std::ostream&) {
        requireArgs(a, 1, 1, "skip SECONDS");
        d.skip(seconds(a[0]));
    };
    words["scene"] = [](Driver& d, const Args& a, std::ostream& out) {
        requireArgs(a, 0, 0, "scene");
        out << d.sceneName() << '\n';
    };
    words["texts"] = [](Driver& d, const Args& a, std::ostream& out) {
        requireArgs(a, 0, 0, "texts");
        for (auto& t : d.texts()) {
            std::string text = t.text;
            // Each line break becomes two characters, a backslash and an n, which keeps one text
            // on one output line. The search goes on two places later, just past what was put in.
            for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2)
                text.replace(at, 1, "\\n");
            out << t.path << ": " << text << '\n';
        }
    };
    words["buttons"] = [](Driver& d, const Args& a, std::ostream& out) {
        requireArgs(a, 0, 0, "buttons");
        for (auto& b : d.buttons())
            out << b->path() << '\n';
    };
    words["tree"] = [](Driver& d, const Args& a, std::ostream& out) {
        requireArgs(a, 0, 0, "tree");
        out << d.tree();
    };
    words["shot"] = [](Driver& d, const Args& a, std::ostream&) {
        requireArgs(a, 1, 1, "shot FILE.png");
        d.shot(a[0]);
    };
    words["monkey"] = [](Driver& d, const Args& a, std::ostream& out) {
        requireArgs(a, 1, 1, "monkey SECONDS");
        d.monkey(seconds(a[0]));
        if (!d.running()) out << "monkey: the game quit\n";
    };
    words["enter"] = notYet("enter");
}

WordMap& storage() {
    static WordMap words;
    return words;
}

WordMap& registry() {
    static bool ready = false;
    if (!ready) {
        ready = true;
        addBuiltinWords(storage());
        addGameWords();
    }
    return storage();
}

} // namespace

void addWord(std::string name, Word word) {
    registry()[std::move(name)] = std::move(word);
}

// The pointer aims into a map node, so it stays valid when other words are added later; replacing
// the same word changes the function it points to.
const Word* findWord(std::string_view name) {
    auto& words = registry();
    auto it = words.find(name);
    return it == words.end() ? nullptr : &it->second;
}

// The names come out in sorted order, as the map keeps them.
std::vector<std::string> wordNames() {
    std::vector<std::string> names;
    for (auto& [name, word] : registry())
        names.push_back(name);
    return names;
}

// Quotes may open in the middle of a word: ab"c d"e is the single word abc de, and "" gives an
// empty word. A # counts only where a word would begin, so a#b stays whole. A carriage return
// separates words like a space, which lets files with Windows line ends work.
std::vector<std::string> splitLine(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        std::string word;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            if (line[i] != '"') {
                word += line[i++];
                continue;
            }
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char q = line[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                if (q == '\\' && i < line.size()) q = line[i++];
                word += q;
            }
            if (!closed) throw Failure("a double quote is not closed");
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::optional<ScriptFailure> runScript(Driver& driver, std::istream& in, std::ostream& out) {
    std::string line;
    int number = 0;
    bool played = false;
    // Runs a job and then the driver's own check, turning either kind of exception into a result.
    // The line number is captured by reference, so a failure carries the line reached at that
    // moment. Other exceptions pass through to the caller.
    auto attempt = [&](auto&& job) -> std::optional<ScriptFailure> {
        try {
            job();
            driver.check();
            return std::nullopt;
        } catch (const Failure& failure) {
            return ScriptFailure{number, failure.what()};
        } catch (const engine::EngineError& error) {
            return ScriptFailure{number, std::string("engine error: ") + error.what()};
        }
    };
    while (std::getline(in, line)) {
        ++number;
        auto failed = attempt([&] {
            auto words = splitLine(line);
            // A blank or comment line ends here without setting played, yet the driver is still
            // checked after it.
            if (words.empty()) return;
            const Word* word = findWord(words[0]);
            if (!word) throw Failure(fmt::format("there is no command \"{}\"", words[0]));
            played = true;
            (*word)(driver, Args(words.begin() + 1, words.end()), out);
            out.flush();
        });
        if (failed) {
            // Echo the command so the message stands on its own in a long log.
            failed->message = fmt::format("{}: {}", line, failed->message);
            return failed;
        }
    }
    if (!played) return ScriptFailure{0, "the script holds no command, so nothing was played"};
    auto failed = attempt([&] {
        // A script that already ended with quit is not quit twice. The number still holds the last
        // line read.
        if (driver.running()) driver.quit();
    });
    if (failed) failed->message = "while quitting at the end: " + failed->message;
    return failed;
}

} // namespace playtest
