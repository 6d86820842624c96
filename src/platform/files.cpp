/*
 * Wraps POSIX calls and std::filesystem so that system errors come back as readable text in a
 * result. Reading and writing use raw descriptors, owned by a small guard that closes them on
 * every return path; the folder operations use the error_code overloads. Writing depends on its
 * order: fill a temporary file, flush it, close it, rename it, then flush the folder. Names from
 * outside are first checked as text and then against the real locations on disk.
 */
#include "platform/files.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;
using engine::failure;

namespace {

std::string systemError(int error) {
    return std::strerror(error);
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and reports the error, since a failed close can mean lost data.
    int close() {
        // The descriptor is forgotten even when close fails, so the destructor cannot close the
        // same number again after the system has given it to another file.
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// A write may accept only part of the data, so the loop drops what was taken and offers the rest:
// if 4096 of 10000 bytes go out, the next call starts at byte 4096 with 5904 left. Empty data
// succeeds without a write. The error is returned as text, already read from errno.
Result<void> writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return failure(systemError(errno));
        }
        data.remove_prefix(std::size_t(written));
    }
    return {};
}

// Compares whole path elements rather than characters, so "/data/ab" is not inside "/data/a"
// although the text begins the same. The root counts as inside itself.
bool isInside(const fs::path& root, const fs::path& candidate) {
    auto r = root.begin(), c = candidate.begin();
    for (; r != root.end(); ++r, ++c) {
        if (r->empty()) continue; // the trailing empty element of "dir/"
        if (c == candidate.end() || *r != *c) return false;
    }
    return true;
}

} // namespace

Result<std::string> readFile(const fs::path& file) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return failure(fmt::format("cannot open {}: {}", file.string(), systemError(errno)));
    std::string contents;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            // A signal interrupted the read before any data came; that is no failure, so it is
            // tried again.
            if (errno == EINTR) continue;
            return failure(fmt::format("cannot read {}: {}", file.string(), systemError(errno)));
        }
        // Zero bytes means the end of the file. A short read does not, which is why the loop goes
        // on until it sees zero.
        if (got == 0) break;
        contents.append(buffer, std::size_t(got));
    }
    return contents;
}

Result<void> writeFileAtomically(const fs::path& file, std::string_view contents) {
    static std::atomic<unsigned> counter{0};
    // A bare name such as "save" has an empty parent path, which could not be opened for the flush
    // at the end.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // The suffix is added to the full name, as in "save.tmp-4242-0", which keeps the temporary in
    // the target's folder and so on its file system, as rename needs. The process id and the
    // counter keep concurrent writers apart.
    const fs::path temporary =
        fs::path(file).concat(fmt::format(".tmp-{}-{}", ::getpid(), counter.fetch_add(1)));

    auto fail = [&](std::string_view step) {
        // The reason is read before unlink, which may change errno.
        const std::string reason = systemError(errno);
        ::unlink(temporary.c_str());
        return failure(fmt::format("cannot write {} ({}): {}", file.string(), step, reason));
    };

    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.get() < 0) return fail("create");
    if (auto written = writeAll(fd.get(), contents); !written) {
        ::unlink(temporary.c_str());
        return failure(fmt::format("cannot write {}: {}", file.string(), written.error()));
    }
    // The data must reach the disk before the rename, or a power cut could leave the new name on a
    // file without its contents.
    if (::fsync(fd.get()) != 0) return fail("flush");
    if (fd.close() != 0) return fail("close");
    if (::rename(temporary.c_str(), file.c_str()) != 0) return fail("rename");

    // The rename lives in the folder's own data; without this a power cut could undo it.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return {};
}

Result<std::vector<std::string>> listFolder(const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) return failure(fmt::format("cannot list {}: {}", folder.string(), error.message()));
    std::vector<std::string> names;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error) return failure(fmt::format("cannot list {}: {}", folder.string(), error.message()));
        names.push_back(it->path().filename().string());
    }
    // Directory iteration has no defined order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

Result<void> removeFile(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    if (error) return failure(fmt::format("cannot remove {}: {}", file.string(), error.message()));
    return {};
}

Result<void> makeFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return failure(fmt::format("cannot create folder {}: {}", folder.string(), error.message()));
    if (!fs::is_directory(folder, error))
        return failure(
            fmt::format("cannot create folder {}: a file of that name is in the way", folder.string()));
    return {};
}

Result<fs::path> resolveInside(const fs::path& root, std::string_view relative) {
    auto refuse = [&](std::string_view why) {
        return failure(fmt::format("refused the name \"{}\": {}", relative, why));
    };
    if (relative.empty()) return refuse("it is empty");
    if (relative.find('\0') != std::string_view::npos) return refuse("it holds a NUL byte");
    if (relative.find('\\') != std::string_view::npos) return refuse("it holds a backslash");
    const fs::path name(relative);
    if (name.is_absolute() || name.has_root_name() || relative.front() == '/')
        return refuse("it is absolute");
    // Refused even where the path would stay inside, as in "a/../b". The test is on whole
    // elements, so a name like "a..b" passes.
    for (const auto& part : name)
        if (part == "..") return refuse("it climbs out with \"..\"");

    const fs::path joined = root / name.lexically_normal();
    // Symbolic links in the part that exists could still lead out, so compare real locations.
    std::error_code error;
    // The weak form accepts a path whose last parts do not exist yet: it resolves links in the
    // existing part and appends the rest. The root is resolved too, since it may itself be reached
    // through a link.
    const fs::path realRoot = fs::weakly_canonical(root, error);
    if (error) return failure(fmt::format("cannot resolve {}: {}", root.string(), error.message()));
    const fs::path realTarget = fs::weakly_canonical(joined, error);
    if (error) return failure(fmt::format("cannot resolve {}: {}", joined.string(), error.message()));
    if (!isInside(realRoot, realTarget)) return refuse("it leads out of the folder through a link");
    // The caller gets the path under the root as it was given, not the resolved one.
    return joined;
}

} // namespace platform
