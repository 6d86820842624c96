// Reading a strategy file and drawing from its weights: pure functions of the text, so they build
// without the rest of the controller.
#include "reels3/rtp_strategy_controller.h"

#include "engine/assets/json_reader.h"
#include "engine/core/wide_amounts.h"

namespace reels3 {

namespace {

std::vector<int> intArray(const nlohmann::json& value) {
    std::vector<int> out;
    if (!value.is_array()) return out;
    for (const auto& entry : value)
        if (const auto n = engine::intFrom(entry)) out.push_back(*n);
    return out;
}

} // namespace

std::optional<std::vector<strategie>> RTPStrategyController::parseStrategies(std::string_view text) {
    auto parsed = engine::parseJson(text);
    if (!parsed) return std::nullopt;
    const auto& root = *parsed;
    if (!root.is_object() || !root.contains("strategies") || !root["strategies"].is_array())
        return std::nullopt;
    std::vector<strategie> strategies;
    for (const auto& entry : root["strategies"]) {
        if (!entry.is_object()) continue;
        strategie one;
        if (entry.contains("days")) one.days = intArray(entry["days"]);
        if (entry.contains("probability") && entry["probability"].is_array())
            for (const auto& weight : entry["probability"])
                if (weight.is_number()) one.probability.push_back(weight.get<float>());
        if (entry.contains("report") && entry["report"].is_object()) {
            const auto& report = entry["report"];
            if (report.contains("dimension") && report["dimension"].is_number_integer())
                one.report.dimension = engine::intFrom(report["dimension"]).value_or(0);
            if (report.contains("value") && report["value"].is_string())
                one.report.value = report["value"].get<std::string>();
        }
        strategies.push_back(std::move(one));
    }
    // A file with no strategies would leave nothing to select; it counts as unusable.
    if (strategies.empty()) return std::nullopt;
    return strategies;
}

std::optional<int> RTPStrategyController::indexForDraw(const std::vector<float>& probability, int r) {
    // Wide and held at its limits, so that no weight of a file can wrap the running sum.
    std::int64_t sum = 0;
    for (std::size_t k = 0; k < probability.size(); ++k) {
        sum = engine::saturatingAdd(sum, engine::truncatedInt64(double(probability[k] * 1000.f)));
        if (r < sum) return static_cast<int>(k);
    }
    return std::nullopt;
}

} // namespace reels3
