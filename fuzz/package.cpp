// An asset package as the game downloads it: opened as an archive, its entries listed and read, and
// its texts read through the package by the names the game asks for.
#include "fuzz_input.h"

#include "engine/assets/package.h"
#include "engine/assets/zip_archive.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Small limits, so a claimed size the archive cannot hold is refused quickly.
    const engine::ZipLimits limits{.maxEntrySize = 1 << 20, .maxTotalSize = 4 << 20, .maxEntries = 256};
    auto archive = engine::ZipArchive::openMemory(std::string(fuzz::text(data, size)), limits);
    if (!archive) return 0;
    for (std::size_t i = 0; i < archive->entries().size(); ++i) {
        const auto& entry = archive->entries()[i];
        FUZZ_CHECK(!engine::unsafeEntryName(entry.name));
        if (auto read = archive->read(i)) FUZZ_CHECK(read->size() <= entry.size);
    }
    engine::Package package("fuzzed", std::move(*archive));
    for (const auto& name : package.names()) {
        FUZZ_CHECK(package.contains(name));
        (void)package.text(name);
    }
    return 0;
}
