/*
 * Picks the strategy text, assigns the player one strategy and answers which reel set it names for
 * today. The assignment and the daily draw are kept in persistent data, and the analytics report
 * goes out only when an assignment is drawn. loadJSON or setupStrategie has to run before
 * wheelIndex, which works from selectedStrategie.
 */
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
        // One empty strategy keeps the selection valid. The stored index is left alone, so an
        // earlier assignment returns once a readable file loads.
        allStrategies.assign(1, strategie{});
        selectedStrategieIndex = 0;
        selectedStrategie = allStrategies.front();
        return;
    }
    allStrategies = std::move(*strategies);
    const int count = static_cast<int>(allStrategies.size());
    // The clamped index is not written back: a stored 4 plays strategy 2 of a list of three, and
    // strategy 4 again once the list is long enough.
    if (frame::GUIPersistenceData::HasKey(strategyKey)) {
        // A stored index beyond a shorter new list takes the last strategy; a negative one the first.
        selectedStrategieIndex = std::clamp(frame::GUIPersistenceData::GetInt(strategyKey, 0), 0, count - 1);
        selectedStrategie = allStrategies[static_cast<std::size_t>(selectedStrategieIndex)];
        return;
    }
    selectedStrategieIndex = world().random().range(0, count);
    // Saved at once, so later loads take the branch above and neither draw nor report again.
    frame::GUIPersistenceData::SetInt(strategyKey, selectedStrategieIndex);
    selectedStrategie = allStrategies[static_cast<std::size_t>(selectedStrategieIndex)];
    reportDimension(selectedStrategie.report);
}

int RTPStrategyController::wheelIndex() {
    const int day = frame::PlayerData::Instance() ? frame::PlayerData::Instance()->LaunchDaysCnt() : 0;
    const auto& days = selectedStrategie.days;
    // Fixed days come before any stored draw: with days [2, 0], launch day 1 gives set 0 and
    // launch day 2 is the first to go past this line.
    if (day < static_cast<int>(days.size())) return days[static_cast<std::size_t>(day)];
    if (frame::GUIPersistenceData::HasKey(todayKey)) return frame::GUIPersistenceData::GetInt(todayKey, 0);
    const int r = world().random().range(0, 1000);
    // Weights 0.5 and 0.25 cover 0 to 499 and 500 to 749, so r = 600 gives set 1. A draw of 800
    // gives none; the 0 returned then is not stored, and the next call draws again.
    if (auto index = indexForDraw(selectedStrategie.probability, r)) {
        frame::GUIPersistenceData::SetInt(todayKey, *index);
        return *index;
    }
    return 0;
}

} // namespace reels3
