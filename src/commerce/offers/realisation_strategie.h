#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace commerce {

// The realisation strategy file as plain records: which offers follow a winning spin or the exit
// from a machine. A list the file leaves out (or gives as something other than an array) is held
// as no list, and an absent text as none.

struct RealisationCondition {
    std::optional<std::string> parament;
    std::optional<std::string> relation;
    // A number in the file reads as its text; an array goes to `valueArray` instead.
    std::optional<std::string> value;
    std::optional<std::vector<std::string>> valueArray;
};

struct RealisationAction {
    std::optional<std::string> type;
    std::optional<std::string> content;
};

struct RealisationSubSituation {
    std::optional<std::vector<RealisationCondition>> conditions;
    std::optional<std::vector<RealisationAction>> actions;
};

struct RealisationSituation {
    std::optional<std::vector<RealisationCondition>> conditions;
    std::optional<std::vector<RealisationSubSituation>> sub_situations;
};

struct RealisationOccasion {
    std::optional<std::string> occasion;
    std::optional<std::vector<RealisationSituation>> situations;
};

struct RealisationReportInfo {
    int dimension = 0;
    std::optional<std::string> value;
};

struct RealisationStrategie {
    std::optional<std::vector<RealisationOccasion>> occasions;
    std::optional<RealisationReportInfo> report;
};

// The strategies of a parsed file's "strategies" array, in file order; nothing when the key is
// missing or not an array (an empty array gives an empty list).
std::optional<std::vector<RealisationStrategie>> readRealisationStrategies(const nlohmann::json& file);

} // namespace commerce
