/*
 * Turns a machine's configuration text into the tables and the one reel-strip set a visit plays.
 * Text goes through one pipeline (parse, read, pick a set, check that set) whichever source it
 * came from, and a failure at any step rejects the whole document. The manager's fields are filled
 * together from one successful load, so tables, set, index and scene name belong to the same
 * document.
 */
#include "classic/config/symbol_manager.h"

#include "classic/config/symbol_tables_reader.h"
#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "frame/downloads/file_download_controller.h"
#include "platform/files.h"
#include "reels3/rtp_strategy_controller.h"

#include <fmt/format.h>

namespace classic {

namespace {

engine::Result<MachineTables> load(std::string_view text, std::string_view sceneName, int strategyIndex) {
    auto document = engine::parseJson(text);
    if (!document) return document.failure();
    auto tables = readSymbolTables(*document, sceneName);
    if (!tables) return tables.failure();
    const int index = chosenSetIndex(strategyIndex, static_cast<int>(tables->allWheels.size()));
    // Copied out before the tables are moved below. The index is in range because SetWheel refuses
    // an empty list and chosenSetIndex clamps, so index 7 of 5 sets becomes 4.
    auto set = tables->allWheels[static_cast<std::size_t>(index)];
    if (auto checked = checkChosenSet(*tables, set); !checked) return checked.failure();
    return MachineTables{std::move(*tables), std::move(set), index};
}

int todaysSetIndex() {
    auto strategy = reels3::RTPStrategyController::Instance();
    if (!strategy) return 0;
    // The scene set-up loads the strategy on every entry; a load before it still gets the day's set.
    if (strategy->allStrategies.empty()) strategy->loadJSON();
    return strategy->wheelIndex();
}

} // namespace

bool SymbolManager::loadFromText(std::string_view text, std::string_view sceneName, int strategyIndex) {
    auto loaded = load(text, sceneName, strategyIndex);
    // A failed load leaves the previous tables in place, unlike fetchSymbolDataForScene, which
    // empties them.
    if (!loaded) return false;
    tables = std::move(loaded->tables);
    selectedWheel = std::move(loaded->set);
    selectedSetIndex = loaded->setIndex;
    loadedScene = sceneName;
    return true;
}

engine::Result<MachineTables> readMachineTables(std::string_view sceneName, int strategyIndex) {
    const auto downloaded = frame::FileDownloadController::savedLocation(fmt::format("{}_online", sceneName));
    // A missing, unreadable or empty file falls through to the built-in copy without a warning or
    // a deletion.
    if (auto text = platform::readFile(downloaded); text && !text->empty()) {
        auto loaded = load(*text, sceneName, strategyIndex);
        if (loaded) return loaded;
        engine::Log::warning("the downloaded \"{}\" is unusable ({}); using the built-in one", sceneName,
                             loaded.error());
        if (auto removed = platform::removeFile(downloaded); !removed)
            engine::Log::warning("could not remove {}: {}", downloaded.string(), removed.error());
    }
    const auto builtIn = engine::resources(engine::World::current()).text(fmt::format("json/{}", sceneName));
    if (!builtIn) return engine::failure(fmt::format("no built-in configuration for \"{}\"", sceneName));
    return load(*builtIn, sceneName, strategyIndex);
}

bool SymbolManager::fetchSymbolDataForScene(std::string_view sceneName) {
    auto loaded = readMachineTables(sceneName, todaysSetIndex());
    if (loaded) {
        tables = std::move(loaded->tables);
        selectedWheel = std::move(loaded->set);
        selectedSetIndex = loaded->setIndex;
        loadedScene = sceneName;
        return true;
    }
    engine::Log::error("the machine \"{}\" has no usable configuration", sceneName);
    // Cleared so that loaded() turns false and the previous machine's tables cannot be played
    // under this scene.
    tables = {};
    selectedWheel = {};
    selectedSetIndex = 0;
    loadedScene.clear();
    return false;
}

} // namespace classic
