/*
 * Turns option strings into a CommandLine by searching each argument for known letter groups and
 * changing only what it finds, so the defaults stand for the rest. The arguments are read in order
 * and a later value replaces an earlier one. Numbers pass through parseCount, whose empty result
 * leaves the old value in place.
 */
#include "devtools/slot_simulator/command_line.h"

#include <charconv>
#include <string>

namespace SlotSimulation {

namespace {

// The text after an option's two letters, when the argument holds the option.
std::optional<std::string_view> valueAfter(std::string_view argument, std::string_view option) {
    const auto at = argument.find(option);
    if (at == std::string_view::npos) return std::nullopt;
    return argument.substr(at + option.size());
}

bool holds(std::string_view argument, std::string_view option) {
    return argument.find(option) != std::string_view::npos;
}

} // namespace

std::optional<std::int64_t> parseCount(std::string_view text) {
    std::string digits(text);
    // "2m" becomes "2" and then "2000000"; "k" decides when both letters occur.
    if (holds(text, "k") || holds(text, "m")) {
        const bool thousands = holds(text, "k");
        if (!digits.empty()) digits.pop_back();
        digits += thousands ? "000" : "000000";
    }
    if (digits.empty()) return std::nullopt;
    // from_chars would accept a leading minus, so this loop is what keeps negative counts out.
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A number too large for 64 bits passes the digit check and is refused here through the error
    // code.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine line;
    for (std::string_view argument : arguments) {
        if (const auto value = valueAfter(argument, "-g")) {
            if (const auto games = parseCount(*value)) line.play.games = *games;
        }
        if (const auto value = valueAfter(argument, "-p")) {
            // A step of 0 would make every game's index a remainder by zero.
            if (const auto step = parseCount(*value); step && *step >= 1) {
                line.progressStep = *step;
                line.verboseOutput = true;
            }
        }
        if (holds(argument, "-freeoff")) line.play.freeOff = true;
        if (holds(argument, "-wildsoff")) line.play.wildsOff = true;
        if (holds(argument, "-bruteforce")) line.play.bruteForce = true;
        // Tested before "-h", so an argument holding both verifies; options read earlier stay set
        // in the returned line.
        if (holds(argument, "-verify")) {
            line.action = CommandLine::Action::verify;
            return line;
        }
        if (holds(argument, "-h")) {
            line.action = CommandLine::Action::help;
            return line;
        }
    }
    return line;
}

} // namespace SlotSimulation
