#pragma once

#include "reels3/machine_config.h"
#include "reels3/scene_role_factory.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace reels3 {

// The symbol table of the three-reel machine being played: its symbols, paylines, payways and pays,
// and the strip and stop-weight set in force today. One per machine scene, on "Canvas"; each theme
// has a subclass made through `SceneRoleFactory<Theme, SymbolEntityManager>` and added to `themes()`.
//
// A theme's `fetchSymbolDataForScene` calls `readConfiguration`, which finds the file (the download
// "<scene>_online.json" in the data folder, else the built-in "json/<scene>") and checks it. A
// download that does not parse or does not pass the check is deleted, so that it is fetched again,
// and the built-in file is read. The set is the RTP strategy's index of the day, read once; an index
// the file has no set for plays set 0.
class SymbolEntityManager : public engine::Component {
public:
    static constexpr const char* rootName = canvasRootName;

    // Win-level thresholds in multiples of the total bet; every theme sets {10, 20, 40, 65536}.
    std::vector<int> animationLevel{1, 3, 10, 30};
    int windowHeight = 0;
    int windowWidth = 0;
    std::vector<SymbolEntity> symbols;
    std::vector<std::vector<int>> payways;
    std::vector<float> paybacks;
    std::vector<std::vector<int>> paylines;
    std::vector<bool> payways_multiply_wild_multiplier;
    // Empty unless the theme reads ordered payways.
    std::vector<bool> payway_ordered;
    int ghostIdx = 0;
    // Scatters and free spins are evaluated (only the free-spin theme sets it).
    bool HaveFreeSpinFeature = false;
    std::vector<int> scatter_payback;
    std::vector<int> freespin_table;
    std::vector<int> freespin_table_freespin;
    int freespin_win_multiplier = 1;

    std::vector<WheelData> allWheels;
    std::vector<MapData> allMaps;
    WheelData selectedWheel;
    MapData selectedMap;
    // Per reel, every strip position repeated as often as its weight in `selectedMap`.
    std::vector<std::vector<int>> wheelIndexLocateList;
    // The set index in force.
    int selectedSetIndex = 0;

    // The theme's table for the scene name, or empty for a scene without a theme.
    static engine::Ref<SymbolEntityManager> SymbolManagerForScene(std::string_view sceneName);
    static SceneRoleTable<SymbolEntityManager>& themes();

    // The configuration text of the scene, parsed: the download when it parses, else the built-in
    // file. Null when neither parses.
    static nlohmann::json getJsonNodeForScene(std::string_view sceneName);
    // The built-in "json/<scene>" parsed, or null.
    static nlohmann::json builtInJsonForScene(std::string_view sceneName);

    // Reads the file of the scene (once per machine scene, after the RTP strategy is loaded).
    virtual void fetchSymbolDataForScene(std::string_view /*sceneName*/) {}
    // The anticipation count over the outcomes of the first two reels.
    virtual int specialSymbolCntBeforeLine(const std::vector<std::vector<int>>& /*lineOutCome*/) { return 0; }
    virtual bool symbolCanTriggerAnticipation(int /*symbolIdx*/) { return false; }
    // Scatters in the evaluated window, indexed by reel then row.
    virtual int ScatterCntForResult(const std::vector<std::vector<int>>& /*resultMatrix*/) { return 0; }

    // The machine's data as one record (what the evaluators and the odds tool take).
    MachineConfig config() const;
    // Makes `index` the set in force (set 0 when the file has no such set) and builds the stop lists.
    void selectSet(int index);

protected:
    // Reads, checks and stores the common keys and the theme's own, then selects the day's set.
    // False (logged) when neither the download nor the built-in file is playable.
    bool readConfiguration(std::string_view sceneName, bool readOrdered = false);
    // A theme reads and checks its own keys here; a failure rejects the whole file.
    virtual engine::Result<void> readThemeKeys(const nlohmann::json& /*root*/) { return {}; }
    // The strategy's index of the day; the RTP strategy controller's when it exists.
    virtual int strategyIndex();
    // How the theme's strips are laid out (stacked runs only for machines that draw them).
    virtual StripShape stripShape() const { return StripShape::Alternating; }

private:
    engine::Result<void> store(const nlohmann::json& root, bool readOrdered);
};

} // namespace reels3
