#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The record of every call the game made to an outside service (analytics, named events, device
// notices, the offer wall, attribution, local notifications), one line per call, in the order they were made.
// On the desktop no such service exists, so the stand-ins write here instead, and a playthrough or a test
// reads back what the game said.
//
// A line reads `service call arguments...`, for example
//     analytics design "Enter:pirate"
//     named-events event "level_up" level="2" total_spin_cnt="7"
// Texts are quoted (a quote or backslash inside is escaped); numbers are written as they are.
//
// The journal keeps the latest `capacity` lines and counts the ones it had to drop, so a long run
// never grows it without bound. Services that answer on threads of their own write to it too, so
// every operation takes the journal's lock. Secrets (access keys) are never written: a stand-in never passes
// one in, and any text registered with `addSecret` is masked wherever it would appear in a line.
class ServiceJournal {
public:
    static constexpr std::size_t defaultCapacity = 4000;
    static constexpr std::string_view mask = "<secret>";

    explicit ServiceJournal(std::size_t capacity = defaultCapacity);

    // Appends one line made of the service's name, the call's name and its arguments (already
    // formatted with `quoted`, `number` or `pair`), joined by blanks.
    void record(std::string_view service, std::string_view call,
                const std::vector<std::string>& arguments = {});

    // Texts that must never reach the journal; empty texts are ignored.
    void addSecret(std::string secret);

    // The lines kept, oldest first.
    std::vector<std::string> lines() const;
    // Lines recorded since the start, kept or dropped; the number of the next line is total() + 1.
    std::uint64_t total() const;
    std::uint64_t dropped() const;
    std::size_t capacity() const { return capacity_; }
    void clear();

    // Argument forms.
    static std::string quoted(std::string_view text);
    static std::string number(float value);
    static std::string number(std::int64_t value);
    static std::string number(int value) { return number(std::int64_t(value)); }
    static std::string pair(std::string_view key, std::string_view value);

private:
    std::string masked(std::string line) const;

    mutable std::mutex mutex_;
    std::size_t capacity_;
    std::deque<std::string> lines_;
    std::vector<std::string> secrets_;
    std::uint64_t total_ = 0;
};

} // namespace platform
