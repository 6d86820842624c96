// par-sheet: the return, hit rate, feature rate, spread and top win of every reel set of the shipped
// machines. Three-reel machines are enumerated stop by stop with the game's own evaluator; classic
// machines are computed exactly from their strips with the classic scoring and played for the rest.
//
//     par-sheet [--res <baked resource folder>] [--bet <total bet>] [--rounds <classic rounds a set>]
//               [--feature-rounds <rounds a set that play the respin machines' features>]
//               [--only <one machine's scene name>]
//
// The resource folder defaults to the "res" folder beside the program's "bin" folder.

#include "devtools/par_sheet/par_sheet.h"
#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    std::filesystem::path res = std::filesystem::path(argv[0]).parent_path().parent_path() / "res";
    std::int64_t totalBet = 3000;
    std::int64_t rounds = 1000000;
    std::int64_t featureRounds = 40000000;
    std::string only;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--res") {
            res = argv[i + 1];
        } else if (option == "--bet") {
            const std::string value = argv[i + 1];
            std::from_chars(value.data(), value.data() + value.size(), totalBet);
        } else if (option == "--rounds") {
            const std::string value = argv[i + 1];
            std::from_chars(value.data(), value.data() + value.size(), rounds);
        } else if (option == "--only") {
            only = argv[i + 1];
        } else if (option == "--feature-rounds") {
            const std::string value = argv[i + 1];
            std::from_chars(value.data(), value.data() + value.size(), featureRounds);
        } else {
            std::cerr << "usage: par-sheet [--res <folder>] [--bet <total bet>] [--rounds <rounds>] "
                         "[--feature-rounds <rounds>] [--only <machine>]\n";
            return 2;
        }
    }
    if (totalBet <= 0) totalBet = 3000;

    engine::World world;
    auto& resources = engine::resources(world);
    if (!resources.mount(res)) return 1;
    auto fileOf = [&](const std::string& scene) -> std::optional<nlohmann::json> {
        const std::string path = "json/" + scene;
        resources.allowMiss(path);
        auto text = resources.text(path);
        if (!text) return std::nullopt;
        auto parsed = engine::parseJson(*text);
        if (!parsed) return std::nullopt;
        return std::move(*parsed);
    };

    std::cout << "# Odds of the three-reel machines\n\n"
              << "Every weighted stop of every reel enumerated, at a total bet of " << totalBet
              << " coins; returns are shares of the total bet.\n\n";
    bool allPlayable = true;
    for (const auto& machine : devtools::sheetMachines()) {
        if (!only.empty() && machine.sceneName != only) continue;
        auto file = fileOf(machine.sceneName);
        if (!file) continue;
        allPlayable = devtools::writeMachineSheet(std::cout, machine, *file, totalBet) && allPlayable;
    }

    std::cout
        << "# Odds of the classic machines\n\n"
        << "Returns are shares of the total bet with every line played, computed exactly from the strips: "
           "each line over the reels' symbol shares, scatters over every stop, free spins by the mean "
           "number of spins a bonus lasts with its retriggers, the pick bonus by its mean win. Hit rate, "
           "spread and top win come from "
        << rounds
        << " seeded paid rounds a set, whose return is shown under Played with its 95 % margin.\n\n";
    for (const auto& machine : devtools::classicSheetMachines()) {
        if (!only.empty() && machine.sceneName != only) continue;
        auto file = fileOf(machine.sceneName);
        if (!file) continue;
        allPlayable = devtools::writeClassicMachineSheet(std::cout, machine, *file, rounds, featureRounds) &&
                      allPlayable;
    }
    return allPlayable ? 0 : 1;
}
