/*
 * Turns configuration tables and saved text into checked values and reports bad input through the
 * return value, so a caller must test that before using the data.
 */
#include "reels3_themes_bonus/bonus_tables.h"

#include "reels3/machine_config.h"

#include "frame/player_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace reels3 {

engine::Result<std::vector<std::vector<int>>> tablePerSet(const nlohmann::json& root, const char* key,
                                                          int setCount) {
    if (!root.contains(key)) return engine::failure(fmt::format("\"{}\" is missing", key));
    auto tables = intArray2D(root[key]);
    if (!tables) return tables.failure();
    if (int(tables->size()) != setCount)
        return engine::failure(fmt::format("\"{}\" needs one table per reel set ({})", key, setCount));
    return tables;
}

engine::Result<void> checkDrawWeights(const std::vector<int>& weights, const char* what, int set) {
    long long total = 0;
    for (int w : weights) {
        if (w < 0) return engine::failure(fmt::format("{} set {}: a negative weight", what, set));
        total += w;
    }
    // The long long sum does not wrap on large int weights before it meets the bound; weights 0,
    // 0, 0 total 0 and fail, since a draw would have nothing to land on.
    if (total <= 0 || total > maxReelWeight)
        return engine::failure(
            fmt::format("{} set {}: the weights must total 1 to {}", what, set, maxReelWeight));
    return {};
}

bool readHeldText(std::string_view text, const std::function<void(const nlohmann::json&)>& read) {
    // Parsing without exceptions gives a discarded value for malformed text, which the object test
    // then turns away.
    const auto state = nlohmann::json::parse(text, nullptr, false);
    if (!state.is_object()) return false;
    try {
        // Fields taken before one that throws stay written, so after false the caller's targets
        // may be partly filled.
        read(state);
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return true;
}

bool soundIsOn() {
    auto profile = frame::PlayerData::Instance();
    return profile && profile->SoundOn();
}

} // namespace reels3
