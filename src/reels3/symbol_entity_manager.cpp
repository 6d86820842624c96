/*
 * Fills the machine's tables from JSON in one piece and puts one strip set in force.
 * readConfiguration tries the download and then the built-in file, and passes each through store,
 * which overwrites the common tables only after all checks have passed. selectSet then copies the
 * chosen wheel and map and expands the map's weights into stop lists, so it has to follow a
 * successful store.
 */
#include "reels3/symbol_entity_manager.h"

#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "frame/downloads/file_download_controller.h"
#include "platform/files.h"
#include "reels3/rtp_strategy_controller.h"

namespace reels3 {

SceneRoleTable<SymbolEntityManager>& SymbolEntityManager::themes() {
    static SceneRoleTable<SymbolEntityManager> table;
    return table;
}

engine::Ref<SymbolEntityManager> SymbolEntityManager::SymbolManagerForScene(std::string_view sceneName) {
    return themes().forScene(sceneName);
}

// A missing text and one that does not parse both come back as a null value, so a caller cannot
// tell them apart.
nlohmann::json SymbolEntityManager::builtInJsonForScene(std::string_view sceneName) {
    auto text = engine::resources(engine::World::current()).text("json/" + std::string(sceneName));
    if (!text) return nullptr;
    auto parsed = engine::parseJson(*text);
    return parsed ? std::move(*parsed) : nlohmann::json();
}

nlohmann::json SymbolEntityManager::getJsonNodeForScene(std::string_view sceneName) {
    // A download lives in the data folder under the scene name followed by "_online".
    const auto file = frame::FileDownloadController::savedLocation(std::string(sceneName) + "_online");
    // An empty or unparsable download falls through to the built-in file. Unlike
    // readConfiguration, this neither checks the contents nor deletes the file.
    if (auto text = platform::readFile(file); text && !text->empty())
        if (auto parsed = engine::parseJson(*text)) return std::move(*parsed);
    return builtInJsonForScene(sceneName);
}

// The record is a copy, so later changes to it do not reach this component. It carries all the
// sets but not which one is in force.
MachineConfig SymbolEntityManager::config() const {
    MachineConfig c;
    c.symbols = symbols;
    c.paylines = paylines;
    c.payways = payways;
    c.paybacks = paybacks;
    c.payways_multiply_wild_multiplier = payways_multiply_wild_multiplier;
    c.payway_ordered = payway_ordered;
    c.allWheels = allWheels;
    c.allMaps = allMaps;
    c.windowWidth = windowWidth;
    c.windowHeight = windowHeight;
    c.ghostIdx = ghostIdx;
    return c;
}

void SymbolEntityManager::selectSet(int index) {
    // Wheels and maps are paired by position, so with no sets or unequal counts the earlier
    // selection stays untouched.
    if (allWheels.empty() || allMaps.size() != allWheels.size()) return;
    // With three sets, index 2 is kept, while 3 or -1 falls back to 0.
    selectedSetIndex = index >= 0 && index < static_cast<int>(allWheels.size()) ? index : 0;
    selectedWheel = allWheels[static_cast<std::size_t>(selectedSetIndex)];
    selectedMap = allMaps[static_cast<std::size_t>(selectedSetIndex)];
    // The lists are rebuilt from nothing; without the clear, a second call would append its reels
    // after the old ones.
    wheelIndexLocateList.clear();
    for (const auto& weights : selectedMap.base_map)
        wheelIndexLocateList.push_back(stopListFor(weights));
}

int SymbolEntityManager::strategyIndex() {
    auto strategy = RTPStrategyController::Instance();
    return strategy ? strategy->wheelIndex() : 0;
}

// Works on a local copy until nothing can fail any more, so a rejected file leaves the common
// tables as they were.
engine::Result<void> SymbolEntityManager::store(const nlohmann::json& root, bool readOrdered) {
    auto read = readMachineConfig(root, readOrdered);
    if (!read) return read.failure();
    if (auto checked = checkMachineConfig(*read, stripShape()); !checked) return checked;
    // The theme's keys are read last of the checks. At that moment the members still hold the
    // previous tables, so an override has to take what it needs from `root`.
    if (auto theme = readThemeKeys(root); !theme) return theme;
    auto& c = *read;
    symbols = std::move(c.symbols);
    paylines = std::move(c.paylines);
    payways = std::move(c.payways);
    paybacks = std::move(c.paybacks);
    payways_multiply_wild_multiplier = std::move(c.payways_multiply_wild_multiplier);
    payway_ordered = std::move(c.payway_ordered);
    allWheels = std::move(c.allWheels);
    allMaps = std::move(c.allMaps);
    windowWidth = c.windowWidth;
    windowHeight = c.windowHeight;
    ghostIdx = c.ghostIdx;
    return {};
}

bool SymbolEntityManager::readConfiguration(std::string_view sceneName, bool readOrdered) {
    const auto download = frame::FileDownloadController::savedLocation(std::string(sceneName) + "_online");
    if (auto text = platform::readFile(download); text && !text->empty()) {
        auto parsed = engine::parseJson(*text);
        // A parse failure is turned into the same result type as a failed check, so one branch
        // below handles both.
        auto stored = parsed ? store(*parsed, readOrdered) : engine::Result<void>(parsed.failure());
        if (stored) {
            selectSet(strategyIndex());
            return true;
        }
        // The downloader fetches only missing files, so an unusable one goes and the next launch
        // fetches it again.
        engine::Log::warning(
            "the downloaded configuration of {} is not playable ({}); using the built-in one", sceneName,
            stored.error());
        (void)platform::removeFile(download);
    }
    if (auto stored = store(builtInJsonForScene(sceneName), readOrdered); !stored) {
        engine::Log::error("the built-in configuration of {} is not playable: {}", sceneName, stored.error());
        return false;
    }
    selectSet(strategyIndex());
    return true;
}

} // namespace reels3
