#pragma once

#include "commerce/offers/realisation_strategie.h"
#include "frame/mono_singletion.h"

#include <optional>
#include <string>
#include <vector>

namespace commerce {

// Reads the realisation strategy file and keeps the player's strategy. A service on the root,
// added on first use.
//
// The file is the one the configuration download saved in the data folder, or else the built-in
// "json/realisation_strategy" (also when the saved one does not parse or has no "strategies").
// Each install is assigned one strategy at random, once, and reports it as an analytics custom
// dimension so that the strategies can be compared. An empty "strategies" list means no offers at
// all, and then nothing is assigned.
class RealisationController : public frame::MonoSingletion<RealisationController> {
public:
    static constexpr const char* selectedIndexKey = "RealisationStrategieSelectedIndex";
    static constexpr const char* onlineFileName = "realisation_strategy_online.json";
    static constexpr const char* builtinResource = "json/realisation_strategy";

    std::vector<RealisationStrategie> allStrategies;
    int selectedIndex = 0;
    // None when there are no strategies.
    std::optional<RealisationStrategie> selectedStrategie;

    // Reloads the file; run at every machine entry, so a file downloaded at launch counts from
    // the next one.
    void initRealisationJson();

private:
    std::string strategyText();
};

} // namespace commerce
