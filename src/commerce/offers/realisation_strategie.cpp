/*
 * Turns the parsed strategy JSON into the plain records of the header, leniently: a field of the
 * wrong type reads as absent instead of failing the file. readRealisationStrategies walks the top
 * array, and each reader below it hands its nested arrays to list together with the reader of the
 * next level down, from occasions to single conditions and actions. Nothing is kept between calls.
 */
#include "commerce/offers/realisation_strategie.h"

#include "engine/assets/json_reader.h"

#include <nlohmann/json.hpp>

namespace commerce {

namespace {

using Json = nlohmann::json;

std::optional<std::string> text(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// A list of records read by `read`; none when missing, not an array or empty.
template <class T, class F>
std::optional<std::vector<T>> list(const Json& object, const char* key, F read) {
    // An empty array counts as no list, so an empty "conditions" puts no limit on its situation.
    // An entry that is not an object keeps its place as a blank record; a blank condition has no
    // parament and so fails the group it stands in.
    auto it = object.find(key);
    if (it == object.end() || !it->is_array() || it->empty()) return std::nullopt;
    std::vector<T> out;
    for (auto& entry : *it)
        out.push_back(entry.is_object() ? read(entry) : T{});
    return out;
}

RealisationCondition condition(const Json& json) {
    RealisationCondition c{text(json, "parament"), text(json, "relation"), {}, {}};
    // The number 20 becomes "20" and 1.5 becomes "1.5". A bare true or false leaves no value at
    // all, so a paid_user condition needs its value as a string.
    if (auto it = json.find("value"); it != json.end()) {
        if (it->is_string())
            c.value = it->get<std::string>();
        else if (it->is_number())
            c.value = it->dump();
        if ((!c.value || c.value->empty()) && it->is_array()) {
            c.value = std::string();
            std::vector<std::string> entries;
            for (auto& entry : *it)
                entries.push_back(entry.is_string() ? entry.get<std::string>() : entry.dump());
            c.valueArray = std::move(entries);
        }
    }
    return c;
}

RealisationAction action(const Json& json) {
    return {text(json, "type"), text(json, "content")};
}

RealisationSubSituation subSituation(const Json& json) {
    return {list<RealisationCondition>(json, "conditions", condition),
            list<RealisationAction>(json, "actions", action)};
}

RealisationSituation situation(const Json& json) {
    return {list<RealisationCondition>(json, "conditions", condition),
            list<RealisationSubSituation>(json, "sub_situations", subSituation)};
}

RealisationOccasion occasion(const Json& json) {
    return {text(json, "occasion"), list<RealisationSituation>(json, "situations", situation)};
}

RealisationStrategie strategie(const Json& json) {
    RealisationStrategie s{list<RealisationOccasion>(json, "occasions", occasion), {}};
    // An object under "report" gives a report even when it is empty: the dimension then stays 0
    // and the value absent.
    if (auto it = json.find("report"); it != json.end() && it->is_object()) {
        RealisationReportInfo report;
        if (auto d = it->find("dimension"); d != it->end() && d->is_number_integer())
            report.dimension = engine::intFrom(*d).value_or(0);
        report.value = text(*it, "value");
        s.report = report;
    }
    return s;
}

} // namespace

std::optional<std::vector<RealisationStrategie>> readRealisationStrategies(const nlohmann::json& file) {
    if (!file.is_object()) return std::nullopt;
    auto it = file.find("strategies");
    if (it == file.end() || !it->is_array()) return std::nullopt;
    // Entries that are not objects become blank strategies, so positions here match those in the
    // file's array.
    std::vector<RealisationStrategie> out;
    for (auto& entry : *it)
        out.push_back(entry.is_object() ? strategie(entry) : RealisationStrategie{});
    return out;
}

} // namespace commerce
