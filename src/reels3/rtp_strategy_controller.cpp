#include "reels3/rtp_strategy_controller.h"

#include "commerce/analytics/stastics_reporter.h"
#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "frame/downloads/file_download_controller.h"
#include "frame/gui_persistence_data.h"
#include "frame/player_data.h"
#include "platform/files.h"

#include <algorithm>

namespace reels3 {

namespace {

constexpr std::string_view builtInFile = "json/rtp_strategy";
constexpr std::string_view downloadedFile = "rtp_strategy_online";
constexpr std::string_view strategyKey = "selectedStrategieIndex";
constexpr std::string_view todayKey = "todaysWheelIndex";

std::string builtInText() {
    auto text = engine::resources(engine::World::current()).text(builtInFile);
    return text ? std::string(*text) : std::string();
}

std::vector<int> intArray(const nlohmann::json& value) {
    std::vector<int> out;
    if (!value.is_array()) return out;
    for (const auto& entry : value)
        if (entry.is_number()) out.push_back(entry.get<int>());
    return out;
}

void reportDimension(const StrategieReportInfo& report) {
    switch (report.dimension) {
    case 1:
        commerce::StasticsReporter::setDimension_1(report.value);
        break;
    case 2:
        commerce::StasticsReporter::setDimension_2(report.value);
        break;
    case 3:
        commerce::StasticsReporter::setDimension_3(report.value);
        break;
    default:
        break;
    }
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
                one.report.dimension = report["dimension"].get<int>();
            if (report.contains("value") && report["value"].is_string())
                one.report.value = report["value"].get<std::string>();
        }
        strategies.push_back(std::move(one));
    }
    // A file with no strategies would leave nothing to select; it counts as unusable.
    if (strategies.empty()) return std::nullopt;
    return strategies;
}

void RTPStrategyController::loadJSON() {
    auto downloaded = platform::readFile(frame::FileDownloadController::savedLocation(downloadedFile));
    if (downloaded && downloaded->size() > 2) {
        setupStrategie(*downloaded);
        return;
    }
    setupStrategie(builtInText());
}

void RTPStrategyController::setupStrategie(std::string_view ta) {
    auto strategies = parseStrategies(ta);
    if (!strategies) strategies = parseStrategies(builtInText());
    if (!strategies) {
        engine::Log::error("the built-in RTP strategy file is unreadable");
        allStrategies.assign(1, strategie{});
        selectedStrategieIndex = 0;
        selectedStrategie = allStrategies.front();
        return;
    }
    allStrategies = std::move(*strategies);
    const int count = static_cast<int>(allStrategies.size());
    if (frame::GUIPersistenceData::HasKey(strategyKey)) {
        // A stored index beyond a shorter new list takes the last strategy; a negative one the first.
        selectedStrategieIndex = std::clamp(frame::GUIPersistenceData::GetInt(strategyKey, 0), 0, count - 1);
        selectedStrategie = allStrategies[static_cast<std::size_t>(selectedStrategieIndex)];
        return;
    }
    selectedStrategieIndex = world().random().range(0, count);
    frame::GUIPersistenceData::SetInt(strategyKey, selectedStrategieIndex);
    selectedStrategie = allStrategies[static_cast<std::size_t>(selectedStrategieIndex)];
    reportDimension(selectedStrategie.report);
}

std::optional<int> RTPStrategyController::indexForDraw(const std::vector<float>& probability, int r) {
    int sum = 0;
    for (std::size_t k = 0; k < probability.size(); ++k) {
        sum += static_cast<int>(probability[k] * 1000.f);
        if (r < sum) return static_cast<int>(k);
    }
    return std::nullopt;
}

int RTPStrategyController::wheelIndex() {
    const int day = frame::PlayerData::Instance() ? frame::PlayerData::Instance()->LaunchDaysCnt() : 0;
    const auto& days = selectedStrategie.days;
    if (day < static_cast<int>(days.size())) return days[static_cast<std::size_t>(day)];
    if (frame::GUIPersistenceData::HasKey(todayKey)) return frame::GUIPersistenceData::GetInt(todayKey, 0);
    const int r = world().random().range(0, 1000);
    if (auto index = indexForDraw(selectedStrategie.probability, r)) {
        frame::GUIPersistenceData::SetInt(todayKey, *index);
        return *index;
    }
    return 0;
}

} // namespace reels3
