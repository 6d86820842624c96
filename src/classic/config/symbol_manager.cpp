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

struct Loaded {
    SymbolTables tables;
    SpinData set;
};

engine::Result<Loaded> load(std::string_view text, std::string_view sceneName, int strategyIndex) {
    auto document = engine::parseJson(text);
    if (!document) return document.failure();
    auto tables = readSymbolTables(*document, sceneName);
    if (!tables) return tables.failure();
    const int index = chosenSetIndex(strategyIndex, static_cast<int>(tables->allWheels.size()));
    auto set = tables->allWheels[static_cast<std::size_t>(index)];
    if (auto checked = checkChosenSet(*tables, set); !checked) return checked.failure();
    return Loaded{std::move(*tables), std::move(set)};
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
    if (!loaded) return false;
    tables = std::move(loaded->tables);
    selectedWheel = std::move(loaded->set);
    loadedScene = sceneName;
    return true;
}

bool SymbolManager::fetchSymbolDataForScene(std::string_view sceneName) {
    const int index = todaysSetIndex();
    const auto downloaded = frame::FileDownloadController::savedLocation(fmt::format("{}_online", sceneName));
    if (auto text = platform::readFile(downloaded); text && !text->empty()) {
        auto loaded = load(*text, sceneName, index);
        if (loaded) {
            tables = std::move(loaded->tables);
            selectedWheel = std::move(loaded->set);
            loadedScene = sceneName;
            return true;
        }
        engine::Log::warning("the downloaded \"{}\" is unusable ({}); using the built-in one", sceneName,
                             loaded.error());
        if (auto removed = platform::removeFile(downloaded); !removed)
            engine::Log::warning("could not remove {}: {}", downloaded.string(), removed.error());
    }

    const auto builtIn = engine::resources(engine::World::current()).text(fmt::format("json/{}", sceneName));
    if (builtIn && loadFromText(*builtIn, sceneName, index)) return true;
    engine::Log::error("the machine \"{}\" has no usable configuration", sceneName);
    tables = {};
    selectedWheel = {};
    loadedScene.clear();
    return false;
}

} // namespace classic
