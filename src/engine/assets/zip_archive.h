#pragma once

#include "engine/core/result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Limits on what a package may claim, checked when it is opened and again while reading.
struct ZipLimits {
    std::uint64_t maxEntrySize = 256ull * 1024 * 1024;
    std::uint64_t maxTotalSize = 1024ull * 1024 * 1024;
    std::size_t maxEntries = 100'000;
};

struct ZipEntry {
    std::string name;
    std::uint64_t size = 0; // uncompressed, as the archive claims
    std::uint64_t compressedSize = 0;
    bool folder = false; // a name ending in '/'
};

// A read-only zip archive: the asset packages that the game downloads or ships.
//
// Packages come from outside, so opening one checks the archive's structure and every entry's name
// and claimed size, and refuses the whole archive at the first problem: a name that is absolute or
// holds "..", a backslash or a NUL byte, or sizes above the limits. Reading an entry checks its CRC
// and that it holds no more than it claimed. No input, truncated or hostile, makes it crash or hang:
// every problem comes back as a failed result.
class ZipArchive {
public:
    static Result<ZipArchive> openFile(const std::filesystem::path& file, const ZipLimits& limits = {});
    // The archive keeps its own copy of the bytes.
    static Result<ZipArchive> openMemory(std::string bytes, const ZipLimits& limits = {});

    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;
    ~ZipArchive();

    // In the archive's own order.
    const std::vector<ZipEntry>& entries() const;
    // The index of the entry of exactly that name.
    std::optional<std::size_t> find(std::string_view name) const;

    Result<std::string> read(std::size_t index) const;
    Result<std::string> read(std::string_view name) const;

private:
    struct Impl;
    explicit ZipArchive(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Whether a name found in an archive is safe to use as a relative path; the reason when it is not.
std::optional<std::string> unsafeEntryName(std::string_view name);

} // namespace engine
