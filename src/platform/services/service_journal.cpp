/*
 * Formats service calls into single text lines and keeps the latest of them in a bounded queue.
 * Each line is joined first, then masked and appended under the lock, so the secrets cannot change
 * between masking and storing. Registering a secret also rewrites the lines already kept.
 */
#include "platform/services/service_journal.h"

#include <fmt/format.h>

#include <cmath>

namespace platform {

ServiceJournal::ServiceJournal(std::size_t capacity) : capacity_(capacity ? capacity : 1) {}

void ServiceJournal::record(std::string_view service, std::string_view call,
                            const std::vector<std::string>& arguments) {
    std::string line;
    line.append(service).append(" ").append(call);
    for (auto& argument : arguments)
        line.append(" ").append(argument);
    std::lock_guard lock(mutex_);
    lines_.push_back(masked(std::move(line)));
    ++total_;
    while (lines_.size() > capacity_)
        lines_.pop_front();
}

void ServiceJournal::addSecret(std::string secret) {
    // An empty text would match at every position in `masked`.
    if (secret.empty()) return;
    std::lock_guard lock(mutex_);
    secrets_.push_back(std::move(secret));
    // A secret that arrives late must not survive in lines already written.
    for (auto& line : lines_)
        line = masked(std::move(line));
}

std::vector<std::string> ServiceJournal::lines() const {
    std::lock_guard lock(mutex_);
    return {lines_.begin(), lines_.end()};
}

std::uint64_t ServiceJournal::total() const {
    std::lock_guard lock(mutex_);
    return total_;
}

std::uint64_t ServiceJournal::dropped() const {
    std::lock_guard lock(mutex_);
    // With a capacity of 3, five records give a total of 5 and 3 kept lines, so 2 were dropped.
    // `clear` resets both sides.
    return total_ - lines_.size();
}

void ServiceJournal::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
    total_ = 0;
}

// Takes no lock itself: callers already hold the non-recursive mutex, and locking again here would
// deadlock.
std::string ServiceJournal::masked(std::string line) const {
    for (auto& secret : secrets_) {
        // A secret can appear bare or inside a quoted argument, where its quotes are escaped.
        auto escaped = quoted(secret);
        // Strips the outer quotes that `quoted` adds, leaving just the escaped text.
        escaped = escaped.substr(1, escaped.size() - 2);
        for (const auto& form : {secret, escaped})
            for (auto at = line.find(form); at != std::string::npos; at = line.find(form, at + mask.size()))
                line.replace(at, form.size(), mask);
    }
    return line;
}

// The text a"b becomes "a\"b", and a line break becomes a backslash and n, so an entry stays on
// one line.
std::string ServiceJournal::quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// 2500000.0f gives 2500000 and 0.5f gives 0.5. The 1e18 bound keeps the cast within 64 bits;
// infinities and NaN skip it.
std::string ServiceJournal::number(float value) {
    // Whole amounts (most of them) read as plain digits rather than in exponent form.
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 1e18f)
        return fmt::format("{}", std::int64_t(value));
    return fmt::format("{}", value);
}

std::string ServiceJournal::number(std::int64_t value) {
    return fmt::format("{}", value);
}

std::string ServiceJournal::pair(std::string_view key, std::string_view value) {
    return fmt::format("{}={}", key, quoted(value));
}

} // namespace platform
