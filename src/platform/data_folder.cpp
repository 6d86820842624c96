/*
 * Picks the folder for the player's data from the environment and proves that it is writable by
 * creating, writing and deleting a small file in it.
 */
#include "platform/data_folder.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

std::filesystem::path defaultDataFolder() {
    constexpr const char* folderName = "merovanta-slots";
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / folderName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / folderName;
    return std::filesystem::current_path() / folderName;
}

engine::Result<void> prepareDataFolder(const std::filesystem::path& folder) {
    auto refuse = [&](std::string_view reason) {
        return engine::failure(fmt::format(
            "The data folder {} cannot be written to ({}). Free some space or fix its permissions, "
            "or choose another folder with --data-dir.",
            folder.string(), reason));
    };
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, error);
    if (error) return refuse(error.message());
    if (!std::filesystem::is_directory(folder, error)) return refuse("it is not a folder");

    // The process id keeps two running copies from using the same probe file.
    const auto probe = folder / fmt::format(".write-probe-{}", ::getpid());
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return refuse(std::strerror(errno));
    // Actually writing bytes can reveal a full disk that creating an empty file would not.
    const bool written = ::write(fd, "ok", 2) == 2;
    // Saved at once, since close() and unlink() may overwrite errno.
    const int writeError = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) return refuse(std::strerror(writeError));
    return {};
}

} // namespace platform
