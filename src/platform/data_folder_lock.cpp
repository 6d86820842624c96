/*
 * Turns a data folder into an exclusive claim held by one open descriptor on its lock file. The
 * descriptor is the lock: moving the object hands it on, and closing it gives the claim up.
 */
#include "platform/data_folder_lock.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

engine::Result<DataFolderLock> DataFolderLock::acquire(const std::filesystem::path& folder) {
    const auto file = folder / ".lock";
    // Close-on-exec matters because a flock belongs to the open file, so a program started from
    // here that inherited the descriptor could keep the folder locked after this process ended.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return engine::failure(
            fmt::format("Cannot use the data folder {}: {}", folder.string(), std::strerror(errno)));
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Saved first because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return engine::failure(
                fmt::format("Another copy of Merovanta Slots is already running with the data "
                            "folder {}. Close it first, or start this one with another --data-dir.",
                            folder.string()));
        return engine::failure(
            fmt::format("Cannot lock the data folder {}: {}", folder.string(), std::strerror(error)));
    }
    return DataFolderLock(fd);
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // The lock already held is given up before the new one is taken over.
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace platform
