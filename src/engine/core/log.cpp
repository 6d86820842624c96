/*
 * Keeps one process-wide log state, whose mutex guards writes and settings. A write stores errors,
 * prints lines at or above the print level, then hands the entry to the sink, whatever its level.
 * Failures caught while an event is raised end up here as errors too.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogEntry> errors;
    LogLevel printLevel = LogLevel::Info;
    Log::Sink sink;
};

LogState& state() {
    // Built on first use, so logging also works from other files' static initialisers.
    static LogState s;
    return s;
}

} // namespace

std::string_view logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

std::optional<LogLevel> logLevelNamed(std::string_view name) {
    for (auto level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error})
        if (logLevelName(level) == name) return level;
    return std::nullopt;
}

void Log::write(LogLevel level, std::string_view text) {
    auto& s = state();
    Sink sink;
    {
        std::lock_guard lock(s.mutex);
        if (level == LogLevel::Error) s.errors.push_back({level, std::string(text)});
        if (level >= s.printLevel) {
            const auto name = logLevelName(level);
            // A string_view need not end in a zero byte, so the precision bounds what is printed.
            std::fprintf(stderr, "[%.*s] %.*s\n", int(name.size()), name.data(), int(text.size()),
                         text.data());
        }
        // Copied under the lock but called after it is released: the mutex is not recursive, so a
        // sink that logs would otherwise deadlock.
        sink = s.sink;
    }
    if (sink) sink({level, std::string(text)});
}

int Log::errorCount() {
    std::lock_guard lock(state().mutex);
    return int(state().errors.size());
}

const std::vector<LogEntry>& Log::errors() {
    return state().errors;
}

void Log::resetErrors() {
    std::lock_guard lock(state().mutex);
    state().errors.clear();
}

void Log::setPrintLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().printLevel = level;
}

void Log::setSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

void logHandlerFailure(const char* what) {
    Log::error("event handler failed: {}", what);
}

} // namespace engine
