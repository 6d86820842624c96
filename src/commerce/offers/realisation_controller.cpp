/*
 * Loads the list of strategies and settles which one this player gets. The text comes from the
 * online file in the data folder when it can be read, otherwise from the built-in resource. The
 * choice is drawn at random once and its index stored in the preferences, so later starts select
 * by the same index.
 */
#include "commerce/offers/realisation_controller.h"

#include "commerce/analytics/stastics_reporter.h"
#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "platform/files.h"
#include "platform/services_bundle.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace commerce {

namespace {

void reportAssignment(const RealisationStrategie& strategie) {
    // A strategy without a report or a value sends nothing, nor does a dimension outside 1 to 3.
    if (!strategie.report || !strategie.report->value) return;
    auto& value = *strategie.report->value;
    switch (strategie.report->dimension) {
    case 1:
        StasticsReporter::setDimension_1(value);
        break;
    case 2:
        StasticsReporter::setDimension_2(value);
        break;
    case 3:
        StasticsReporter::setDimension_3(value);
        break;
    default:
        break;
    }
}

} // namespace

std::string RealisationController::strategyText() {
    auto file = platform::services().dataFolder / onlineFileName;
    std::error_code error;
    // The error code keeps exists from throwing; a failed check counts as no file.
    if (std::filesystem::exists(file, error))
        if (auto text = platform::readFile(file)) return text.value();
    return engine::resources(world()).text(builtinResource).value_or("");
}

void RealisationController::initRealisationJson() {
    std::optional<std::vector<RealisationStrategie>> strategies;
    if (auto parsed = engine::parseJson(strategyText()))
        strategies = readRealisationStrategies(parsed.value());
    // Covers an online text that does not parse or gives no list. A list that was read but is
    // empty does not come here.
    if (!strategies) {
        auto builtin = engine::parseJson(engine::resources(world()).text(builtinResource).value_or(""));
        if (builtin) strategies = readRealisationStrategies(builtin.value());
    }
    allStrategies = strategies.value_or(std::vector<RealisationStrategie>{});
    // Reset before the early return, so an empty list leaves no strategy from an earlier call.
    selectedStrategie.reset();
    selectedIndex = 0;
    if (allStrategies.empty()) return;

    auto& prefs = platform::services().preferences;
    const int count = int(allStrategies.size());
    // Only the first draw is reported; a player with a stored index is not reported again.
    if (!prefs.hasKey(selectedIndexKey)) {
        int drawn = world().random().range(0, count);
        prefs.setInt(selectedIndexKey, drawn);
        reportAssignment(allStrategies[std::size_t(drawn)]);
    }
    // A stored index from a longer list maps to the last strategy, a damaged negative one to the
    // first; the stored value itself stays as it is.
    selectedIndex = std::clamp(prefs.getInt(selectedIndexKey, 0), 0, count - 1);
    // With three strategies a stored 5 selects index 2 and a stored -1 selects index 0.
    selectedStrategie = allStrategies[std::size_t(selectedIndex)];
}

} // namespace commerce
