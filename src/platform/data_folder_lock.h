#pragma once

#include "engine/core/result.h"

#include <filesystem>

namespace platform {

// Proof that this process is the only copy of the game using a data folder. Two copies writing the
// same preferences would each overwrite the other's coins, so the app takes this lock before it
// opens anything in the folder and stops with the failure's message when another copy holds it.
//
// The lock is an advisory flock on a ".lock" file in the folder. The kernel drops it when the process
// ends, however it ends, so a crashed copy never leaves the folder locked.
class DataFolderLock {
public:
    static engine::Result<DataFolderLock> acquire(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace platform
