// Plays saved inputs through the readers' fuzz targets without libFuzzer, so that every ordinary and
// sanitizer build checks the seed corpus and every case a fuzz run once found:
//   fuzz_replay TARGET FILE_OR_FOLDER...
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// The target list is included twice with this macro meaning something different each time: here an
// entry x becomes the declaration of fuzzOne_x, and in the table below the row {"x", &fuzzOne_x}.
// One entry therefore gives both, and a function of that name has to be linked in.
#define SLOTS_FUZZ_TARGET(name) extern "C" int fuzzOne_##name(const std::uint8_t* data, std::size_t size);
#include "targets.inc"
#undef SLOTS_FUZZ_TARGET

namespace {

using TargetFunction = int (*)(const std::uint8_t*, std::size_t);

struct Target {
    std::string_view name;
    TargetFunction run;
};

constexpr Target targets[] = {
#define SLOTS_FUZZ_TARGET(name) {#name, &fuzzOne_##name},
#include "targets.inc"
#undef SLOTS_FUZZ_TARGET
};

// A path that is not a folder comes back as the only input. A folder gives its regular files
// without descending into subfolders, sorted because directory iteration has no fixed order and
// runs should play inputs alike.
std::vector<std::filesystem::path> inputsOf(const std::filesystem::path& path) {
    if (!std::filesystem::is_directory(path)) return {path};
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: fuzz_replay TARGET FILE_OR_FOLDER...\n";
        return 2;
    }
    const std::string_view wanted = argv[1];
    const Target* target = nullptr;
    for (const auto& t : targets)
        if (t.name == wanted) target = &t;
    if (!target) {
        std::cerr << "fuzz_replay: no target " << wanted << "\n";
        return 2;
    }
    int played = 0;
    for (int i = 2; i < argc; ++i) {
        // A missing path is passed over, so it fails the run only when nothing else was played.
        if (!std::filesystem::exists(argv[i])) continue;
        for (const auto& file : inputsOf(argv[i])) {
            std::ifstream in(file, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // A failed FUZZ_CHECK aborts inside this call, so the summary below is reached only
            // when every input passed.
            target->run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++played;
        }
    }
    std::cout << "fuzz_replay " << wanted << ": " << played << " inputs played\n";
    return played > 0 ? 0 : 1;
}
