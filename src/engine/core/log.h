#pragma once

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// A level's name as printed and as settings give it: "debug", "info", "warning", "error".
std::string_view logLevelName(LogLevel level);
// The level of a name, or nothing when the name is none of the four.
std::optional<LogLevel> logLevelNamed(std::string_view name);

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The process-wide log. Lines go to standard error (and to any attached sink); errors are also
// counted, so a test or a playthrough can fail on any engine error that it did not provoke.
class Log {
public:
    static void write(LogLevel level, std::string_view text);

    template <class... A>
    static void debug(fmt::format_string<A...> f, A&&... a) {
        write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void info(fmt::format_string<A...> f, A&&... a) {
        write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void warning(fmt::format_string<A...> f, A&&... a) {
        write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void error(fmt::format_string<A...> f, A&&... a) {
        write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    // Errors logged since the process started or since the last reset.
    static int errorCount();
    static const std::vector<LogEntry>& errors();
    static void resetErrors();

    // Lines below this level are not printed (they are still passed to the sink).
    static void setPrintLevel(LogLevel level);

    using Sink = std::function<void(const LogEntry&)>;
    static void setSink(Sink sink);
};

} // namespace engine
