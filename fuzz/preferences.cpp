// A stored preferences file as a player or a broken disk could leave it: opened, every kind of value
// read through the game's typed readers, changed and committed, and opened again.
#include "fuzz_input.h"

#include "platform/preference_encodings.h"
#include "platform/preferences.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The keys the seed files hold, of each kind the game stores.
constexpr std::string_view keys[] = {"coins", "level", "volume", "countryCode", "lastLaunch", "sound"};

const fs::path& folder() {
    static const fs::path path = [] {
        // A memory-backed folder where there is one: every input is written, checked and committed.
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        auto dir = base / ("slots-fuzz-preferences-" + std::to_string(getpid()));
        fs::create_directories(dir);
        return dir;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder(), error))
        fs::remove(entry.path(), error);
    const auto file = folder() / platform::Preferences::fileName;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    auto opened = platform::Preferences::open(file);
    // Only a store that cannot be had at all may fail; a damaged file is moved aside instead.
    if (!opened) std::fprintf(stderr, "%s\n", opened.error().c_str());
    FUZZ_CHECK(opened);
    auto& preferences = *opened;
    const platform::DateTime epoch{};
    for (auto key : keys) {
        (void)preferences.getInt(key);
        (void)preferences.getFloat(key);
        (void)preferences.getString(key);
        (void)platform::getLong(preferences, key, 0);
        (void)platform::getBool(preferences, key, false);
        (void)platform::getDate(preferences, key, epoch);
    }
    preferences.setInt("coins", 1234);
    FUZZ_CHECK(preferences.commit());
    auto again = platform::Preferences::open(file);
    FUZZ_CHECK(again && again->getInt("coins") == 1234);
    return 0;
}
