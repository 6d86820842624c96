/*
 * Tests the zip reader on archives that libzip builds in memory, so the well-formed input comes
 * from an independent writer. The tests then alter those bytes: sizes are forged in the headers,
 * data is flipped, cut short or overwritten at random. The reader has to report trouble as a
 * failed result, either on opening, for bad names and excessive sizes, or on reading, for damaged
 * data.
 */
#include "engine/assets/zip_archive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace engine {
namespace {

// A name ending in a slash stands for a folder, and its data is then ignored.
struct Entry {
    std::string name;
    std::string data;
};

// Builds a real archive with libzip, in memory. Entries are stored uncompressed unless asked, so
// tests can find and change their bytes.
std::string makeZip(const std::vector<Entry>& entries, bool compress = false) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // Closing the archive gives up its hold on the buffer. This extra reference keeps the finished
    // bytes readable afterwards and is released by the zip_source_free near the end.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& e : entries) {
        // Only borrows the entry's bytes, so the entries must outlive zip_close.
        zip_source_t* data = zip_source_buffer(archive, e.data.data(), e.data.size(), 0);
        const zip_int64_t index = e.name.ends_with('/')
                                      ? zip_dir_add(archive, e.name.c_str(), ZIP_FL_ENC_UTF_8)
                                      : zip_file_add(archive, e.name.c_str(), data, ZIP_FL_ENC_UTF_8);
        // zip_file_add takes over the source, but zip_dir_add never receives it, so for a folder
        // it has to be freed here.
        if (e.name.ends_with('/')) zip_source_free(data);
        zip_set_file_compression(archive, zip_uint64_t(index), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    // The archive is put into the buffer only at this point, so its size can't be asked for any
    // earlier.
    zip_close(archive);
    zip_source_open(buffer);
    // The position at the end is the size; the second seek goes back so that the read starts at
    // the first byte.
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    std::string bytes(std::size_t(size), '\0');
    zip_source_read(buffer, bytes.data(), zip_uint64_t(size));
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

// Overwrites four bytes in place, lowest first: 0xFFFFFFF0 becomes F0 FF FF FF. The range from at
// to at + 3 must lie inside the string.
void putLittleEndian32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

TEST(ZipArchive, ListsAndReadsEntries) {
    // One repeated letter compresses well, so the compressed size is sure to be the smaller one.
    const std::string big(200'000, 'r');
    const std::string bytes = makeZip(
        {{"config/", ""}, {"config/reels.json", "{\"reels\":3}"}, {"art/big.bin", big}, {"empty.txt", ""}},
        true);
    auto zip = ZipArchive::openMemory(bytes);
    ASSERT_TRUE(zip.ok()) << zip.error();
    ASSERT_EQ(zip->entries().size(), 4u);
    EXPECT_TRUE(zip->entries()[0].folder);
    EXPECT_EQ(zip->entries()[2].size, big.size());
    EXPECT_LT(zip->entries()[2].compressedSize, big.size());
    EXPECT_EQ(zip->read("config/reels.json").value(), "{\"reels\":3}");
    EXPECT_TRUE(zip->read("art/big.bin").value() == big);
    EXPECT_EQ(zip->read("empty.txt").value(), "");
    // A folder, an unknown name and an index past the last entry are errors, unlike the empty file
    // above, which reads as an empty string.
    EXPECT_FALSE(zip->read("config/").ok());
    EXPECT_FALSE(zip->read("missing").ok());
    EXPECT_FALSE(zip->read(99).ok());

    char path[] = "/tmp/slots-zip-XXXXXX";
    // mkstemp replaces the X letters in path with a unique name, so the array must be writable.
    const int fd = ::mkstemp(path);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    ::close(fd);
    auto fromFile = ZipArchive::openFile(path);
    ::unlink(path);
    ASSERT_TRUE(fromFile.ok()) << fromFile.error();
    // The name has already been removed from the disk, so an opened archive mustn't need its path
    // again to read.
    EXPECT_EQ(fromFile->read("config/reels.json").value(), "{\"reels\":3}");
    EXPECT_FALSE(ZipArchive::openFile("/nonexistent/package.zip").ok());
}

TEST(ZipArchive, RefusesNamesThatLeaveTheFolder) {
    // Covers climbing at the start and midway, absolute paths, backslashes, drive letters, and
    // names that end on the parent step itself.
    for (const char* name :
         {"../evil", "a/../../evil", "/etc/passwd", "a\\..\\evil", "C:/windows", "..", "a/.."}) {
        // The harmless entry comes along to show that one bad name refuses the whole archive.
        const auto zip = ZipArchive::openMemory(makeZip({{"fine.txt", "ok"}, {name, "x"}}));
        ASSERT_FALSE(zip.ok()) << name;
        EXPECT_NE(zip.error().find("refused"), std::string::npos) << zip.error();
    }
    EXPECT_TRUE(ZipArchive::openMemory(makeZip({{"a..b/c...d", "x"}})).ok()) << "dots inside a name are fine";
}

TEST(ZipArchive, RefusesClaimsAboveTheLimits) {
    // Two entries of 5000 bytes make 10000 in total. Each limit is tried one below what is needed,
    // and the last check shows that sizes equal to the limits pass.
    const std::string bytes = makeZip({{"a.bin", std::string(5000, 'a')}, {"b.bin", std::string(5000, 'b')}});
    EXPECT_FALSE(ZipArchive::openMemory(bytes, {.maxEntrySize = 4999}).ok());
    EXPECT_FALSE(ZipArchive::openMemory(bytes, {.maxTotalSize = 9999}).ok());
    EXPECT_FALSE(ZipArchive::openMemory(bytes, {.maxEntries = 1}).ok());
    EXPECT_TRUE(ZipArchive::openMemory(bytes, {.maxEntrySize = 5000, .maxTotalSize = 10000}).ok());

    // A bomb claims gigabytes for a few bytes of data, in its local header and its directory alike.
    std::string bomb = makeZip({{"bomb.bin", "tiny"}});
    // The signatures mark the entry's local header and its directory record. The zip format keeps
    // the uncompressed size 22 bytes into the first and 24 into the second.
    const std::size_t local = bomb.find("PK\x03\x04"), central = bomb.find("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    // Nearly 4 GiB, yet below 0xFFFFFFFF, which would mean that the size is given in a ZIP64 field
    // instead.
    putLittleEndian32(bomb, local + 22, 0xFFFF'FFF0u);
    putLittleEndian32(bomb, central + 24, 0xFFFF'FFF0u);
    const auto zip = ZipArchive::openMemory(bomb);
    ASSERT_FALSE(zip.ok());
    EXPECT_NE(zip.error().find("claims"), std::string::npos) << zip.error();
}

TEST(ZipArchive, DamagedDataIsAnErrorNotACrash) {
    const std::string good = makeZip({{"data.txt", std::string(1000, 'd')}, {"more.txt", "more"}});

    // A flipped byte in stored data fails its CRC.
    std::string flipped = good;
    // The data is stored uncompressed, so its letters can be found in the archive; the name
    // data.txt has no such run of four.
    flipped[flipped.find("dddd")] = 'X';
    auto zip = ZipArchive::openMemory(flipped);
    // The directory is intact, so opening still works; the damage shows only when that entry is
    // read, and its neighbour stays readable.
    ASSERT_TRUE(zip.ok()) << zip.error();
    EXPECT_FALSE(zip->read("data.txt").ok());
    EXPECT_EQ(zip->read("more.txt").value(), "more");

    // Every truncation, and garbage of every kind, either opens and reads cleanly or fails cleanly.
    for (std::size_t length = 0; length < good.size(); length += 7) {
        // Results are discarded here and in the loop below: what counts is that each call returns.
        auto cut = ZipArchive::openMemory(good.substr(0, length));
        if (cut.ok())
            for (std::size_t i = 0; i < cut->entries().size(); ++i)
                (void)cut->read(i);
    }
    // The fixed seed gives the same damage in every run, so a failure can be repeated.
    std::mt19937 random(7);
    const std::string compressed = makeZip({{"a.txt", std::string(3000, 'a')}, {"b/c.txt", "hello"}}, true);
    for (int round = 0; round < 300; ++round) {
        std::string mangled = compressed;
        for (int k = 0; k < 4; ++k)
            mangled[random() % mangled.size()] = char(random());
        // The limit keeps a damaged size field from asking for more than 1 MiB for an entry.
        auto result = ZipArchive::openMemory(mangled, {.maxEntrySize = 1 << 20});
        if (result.ok())
            for (std::size_t i = 0; i < result->entries().size(); ++i)
                (void)result->read(i);
    }
    EXPECT_FALSE(ZipArchive::openMemory("").ok());
    EXPECT_FALSE(ZipArchive::openMemory(std::string(100, 'P')).ok());
}

} // namespace
} // namespace engine
