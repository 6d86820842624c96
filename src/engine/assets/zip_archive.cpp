/*
 * Opens a zip archive from a file or from memory through libzip and hands out entry contents as
 * strings. Both openers build an Impl, attach the libzip handle and run inspect, so a ZipArchive
 * comes out only after its listing has passed the name and size rules. Reads go by index into that
 * listing, and a read by name looks the index up first.
 */
#include "engine/assets/zip_archive.h"

#include <fmt/format.h>
#include <zip.h>

namespace engine {
namespace {

// The end-of-directory record that every zip file, even an empty one, ends with. libzip takes zero
// bytes for an empty archive; a package of zero bytes is a failed download, so it is refused here.
constexpr std::uintmax_t smallestZip = 22;

// Turns the bare code from zip_open into text, copied before zip_error_fini releases the error
// that owns it.
std::string zipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Closes without writing anything back, as fits an archive opened read-only.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

} // namespace

// Gives the reason for a refusal, or nullopt when no rule is broken. The empty check comes first
// because front() needs a character.
std::optional<std::string> unsafeEntryName(std::string_view name) {
    if (name.empty()) return "the name is empty";
    if (name.find('\0') != std::string_view::npos) return "the name holds a NUL byte";
    if (name.find('\\') != std::string_view::npos) return "the name holds a backslash";
    if (name.front() == '/') return "the name is absolute";
    if (name.size() >= 2 && name[1] == ':') return "the name starts with a drive";
    std::size_t start = 0;
    // Compares whole parts between slashes, so "a..b" passes. In "a/.." the parts are 0 to 1 and 2
    // to 4; the last end is the size, because find gives npos there.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return "the name climbs out with \"..\"";
        start = end + 1;
    }
    return std::nullopt;
}

// Members are destroyed in reverse order, so the archive closes before the bytes it reads from are
// freed; keep bytes declared above archive.
struct ZipArchive::Impl {
    std::string bytes; // kept alive for archives opened from memory
    std::unique_ptr<zip_t, ArchiveCloser> archive;
    std::vector<ZipEntry> entries;
    ZipLimits limits;

    // Lists the entries, refusing the archive at the first name or size that breaks the rules.
    Result<void> inspect();
};

Result<void> ZipArchive::Impl::inspect() {
    zip_t* zip = archive.get();
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count < 0) return failure("the archive has no readable directory");
    if (std::uint64_t(count) > limits.maxEntries)
        return failure(
            fmt::format("the archive has {} entries, over the limit of {}", count, limits.maxEntries));
    std::uint64_t total = 0;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip, i, ZIP_FL_ENC_GUESS, &stat) != 0)
            return failure(fmt::format("entry {} cannot be read: {}", i, zip_strerror(zip)));
        const unsigned needed = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE;
        if ((stat.valid & needed) != needed)
            return failure(fmt::format("entry {} lacks its name or size", i));
        const char* raw = zip_get_name(zip, i, ZIP_FL_ENC_GUESS);
        // A null name becomes an empty one, which is refused next, so name.back() below has a
        // character to look at.
        std::string name = raw ? std::string(raw) : std::string();
        if (auto why = unsafeEntryName(name))
            return failure(fmt::format("entry \"{}\" is refused: {}", name, *why));
        if (stat.size > limits.maxEntrySize)
            return failure(fmt::format("entry \"{}\" claims {} bytes, over the limit of {}", name, stat.size,
                                       limits.maxEntrySize));
        // Each size has already passed the per-entry limit and the total is checked after every
        // addition, so under the default limits the sum stays within 1 GiB plus 256 MiB and cannot
        // wrap.
        total += stat.size;
        if (total > limits.maxTotalSize)
            return failure(fmt::format("the archive claims more than {} bytes in all", limits.maxTotalSize));
        const bool folder = name.back() == '/';
        // Folders are listed too, so a position in entries equals libzip's own index, which read
        // relies on.
        entries.push_back({std::move(name), stat.size, stat.comp_size, folder});
    }
    return {};
}

Result<ZipArchive> ZipArchive::openFile(const std::filesystem::path& file, const ZipLimits& limits) {
    std::error_code sizeError;
    // If the size cannot be read, file_size returns the largest value and sets sizeError, so a
    // missing file goes on to zip_open and gets its error text.
    if (std::filesystem::file_size(file, sizeError) < smallestZip && !sizeError)
        return failure(fmt::format("the archive {} is too short to be a zip file", file.string()));
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive)
        return failure(fmt::format("cannot open the archive {}: {}", file.string(), zipErrorText(code)));
    auto impl = std::make_unique<Impl>();
    impl->archive.reset(archive);
    impl->limits = limits;
    if (auto inspected = impl->inspect(); !inspected)
        return failure(fmt::format("the archive {} is refused: {}", file.string(), inspected.error()));
    return ZipArchive(std::move(impl));
}

Result<ZipArchive> ZipArchive::openMemory(std::string bytes, const ZipLimits& limits) {
    if (bytes.size() < smallestZip) return failure("the archive is too short to be a zip file");
    auto impl = std::make_unique<Impl>();
    impl->bytes = std::move(bytes);
    impl->limits = limits;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer owned by impl, and libzip reads it in place. Take the pointer only
    // after the move into impl->bytes, since a string's characters may change address when it
    // moves.
    zip_source_t* source = zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &error);
    if (!source) {
        std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        return failure("cannot read the archive: " + text);
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        // A successful open takes the source over; after a failed one it is still ours to free.
        zip_source_free(source);
        return failure("cannot open the archive: " + text);
    }
    zip_error_fini(&error);
    impl->archive.reset(archive);
    if (auto inspected = impl->inspect(); !inspected)
        return failure("the archive is refused: " + inspected.error());
    return ZipArchive(std::move(impl));
}

ZipArchive::ZipArchive(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here because unique_ptr needs the complete Impl to destroy it. A moved-from archive
// has no Impl, so its entries and reads must not be used.
ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
ZipArchive::~ZipArchive() = default;

const std::vector<ZipEntry>& ZipArchive::entries() const {
    return impl_->entries;
}

std::optional<std::size_t> ZipArchive::find(std::string_view name) const {
    for (std::size_t i = 0; i < impl_->entries.size(); ++i)
        if (impl_->entries[i].name == name) return i;
    return std::nullopt;
}

Result<std::string> ZipArchive::read(std::size_t index) const {
    if (index >= impl_->entries.size()) return failure(fmt::format("no entry {} in the archive", index));
    const ZipEntry& entry = impl_->entries[index];
    if (entry.folder) return failure(fmt::format("\"{}\" is a folder", entry.name));
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(impl_->archive.get(), index, 0));
    if (!file)
        return failure(fmt::format("cannot open \"{}\": {}", entry.name, zip_strerror(impl_->archive.get())));

    // Read one byte past the claim: an entry that has more than it said is as hostile as a bad CRC.
    std::string data(std::size_t(entry.size) + 1, '\0');
    std::size_t filled = 0;
    // One zip_fread may give less than asked, so this repeats until the buffer is full or the data
    // ends. libzip checks the CRC on reaching the end.
    while (filled < data.size()) {
        const zip_int64_t got = zip_fread(file.get(), data.data() + filled, data.size() - filled);
        if (got < 0)
            return failure(fmt::format("cannot read \"{}\": {}", entry.name, zip_file_strerror(file.get())));
        if (got == 0) break;
        filled += std::size_t(got);
    }
    // With a claim of 5 bytes the buffer holds 6: filling 5 passes, 3 is reported as 3, and 6 as
    // more.
    if (filled != entry.size)
        return failure(fmt::format("\"{}\" holds {} bytes but claims {}", entry.name,
                                   filled > entry.size ? "more" : std::to_string(filled), entry.size));
    data.resize(filled);
    return data;
}

Result<std::string> ZipArchive::read(std::string_view name) const {
    const auto index = find(name);
    if (!index) return failure(fmt::format("no entry \"{}\" in the archive", name));
    return read(*index);
}

} // namespace engine
